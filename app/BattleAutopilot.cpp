/*
 * Each call of Step plays one frame of a battle by feeding touches into the input system, never by
 * calling the turret. The support autopilot goes first and can claim the frame; otherwise the fire
 * finger is pressed once and held, and the aim finger is dragged in proportion to the aim error.
 * Aiming takes a rocket before a unit, keeps its choice while that lives, and estimates its speed
 * from the last two positions. Those positions are shared by both pickers, which clear the flag
 * when the choice changes. Battle events are only printed, apart from the result, which is also
 * stored.
 */
#include "app/BattleAutopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/EnemyRocketController.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/battle/player/BattleFireButton.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/player/BattleGunSystemMovement.h"
#include "game/battle/support/DroneRocketLauncher.h"
#include "game/battle/support/HelperSystemManager.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"

using engine::Str;
using engine::Vector3;

namespace {

// Degrees about the vertical axis, 0 along +z and growing toward +x: (1, 0, 0) gives 90 and (0, 0,
// -1) gives 180.
float Yaw(Vector3 v) {
    return std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg;
}

// Degrees above the horizontal plane, within -90 to 90. The clamp keeps rounding in the division
// from pushing asin out of its domain, which would yield NaN, and a zero vector counts as level.
float Elevation(Vector3 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? std::asin(std::clamp(v.y / length, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg : 0.0f;
}

// Brings a difference of two yaws into -180 to 180, so the turret takes the short way round: from
// -170 to 170 the raw difference is 340, which becomes -20.
float WrapDegrees(float angle) {
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
    return angle;
}

// Where the turret's shells leave from: its pitch container.
Vector3 GunPosition(const BattleGunSystemManager& turret) {
    // The first rotating body with a live pitch container decides; without one the turret's own
    // gun position is used.
    if (const WeaponXYRotationWrapper* model = turret.SystemWeaponWrapper())
        for (const RotationBodyWeapon& body : model->RotationBodyWeapons())
            if (body.HasOwnRotationBodies)
                if (const engine::Transform* pitch = body.xRotContainer.Get()) return pitch->Position();
    return turret.GetGunPosition();
}

} // namespace

// The support autopilot is built from the members input and print by its default initializer, so
// both must stay declared before it. Each handler captures this, which is why the subscriptions
// are kept in the events member and the class cannot be copied.
BattleAutopilot::BattleAutopilot(engine::Input& playerInput, Print printer)
    : input(playerInput), print(std::move(printer)) {
    events += BattleEvents::WaveStarted().Subscribe(
        [this](int wave, int count) { print(Str("autoplay: wave ", wave, "/", count, " started")); });
    events += BattleEvents::WaveCleared().Subscribe(
        [this](int wave, int count) { print(Str("autoplay: wave ", wave, "/", count, " cleared")); });
    events += BattleEvents::UnitKilled().Subscribe([this](EnemyTypes kind, KillerSide side) {
        print(Str("autoplay: kill ", EnemyTypesName(kind), " by ", KillerSideName(side)));
    });
    FollowSupport();
    SubscribeEnemyFire();
    // Subscribed after the game flow, so the tally is done when this runs.
    events += BattleEvents::BattleEnded().Subscribe([this](GameplayType type, BattleResult result) {
        // Stored before the game data is looked up, so the result is known even when there are no
        // rewards to print.
        won = result == BattleResult::Won;
        const BattleGameDataManager* battleData = BattleGameDataManager::Instance();
        if (battleData == nullptr) {
            print(Str("autoplay: ", GameplayTypeName(type), " battle ", *won ? "won" : "lost"));
            return;
        }
        const BattleGameData& record = battleData->currentBattleGameData;
        print(Str("autoplay: ", GameplayTypeName(type), " battle ", *won ? "won" : "lost", ": coins ",
                  record.destroyedUnitsData.totalCoinsForDestroyedUnits, ", loot ",
                  record.destroyedUnitsData.totalLootForDestroyedUnits, ", stars ",
                  record.collectedStarsAmount, ", gold ", record.collectedGoldsAmount));
    });
}

void BattleAutopilot::SubscribeEnemyFire() {
    events +=
        BattleEvents::EnemyRocketLaunched().Subscribe([this] { print("autoplay: enemy rocket launched"); });
    events +=
        BattleEvents::EnemyRocketShotDown().Subscribe([this] { print("autoplay: enemy rocket shot down"); });
    events += BattleEvents::TurretHit().Subscribe([this](float damage, float health) {
        print(Str("autoplay: turret hit for ", damage, ", health ", health));
    });
}

// Without this a battle dropped halfway would leave both touches held down in the input, which
// outlives this object.
BattleAutopilot::~BattleAutopilot() {
    ReleaseFingers();
}

// Also returns false before the battle has started, so a caller should create this object only
// once the game runs. Fingers are lifted on that path, and a later call with a running battle
// would press them again.
bool BattleAutopilot::Step() {
    const BattleManager* battle = BattleManager::Instance();
    if (battle == nullptr || !battle->IsGameStarted()) {
        ReleaseFingers();
        return false;
    }
    // While the booster offer is up the fingers on the fire button and the view wait.
    if (support.Step()) return true;
    PressFire();
    Aim();
    return true;
}

// Presses once and then holds. While the button is missing or has no screen point nothing is
// marked as pressed, so the search is repeated on the next frame.
void BattleAutopilot::PressFire() {
    if (firePressed) return;
    BattleFireButton* button = nullptr;
    if (engine::SceneManager* scenes = engine::SceneManager::TryCurrent())
        button = scenes->FindObjectOfType<BattleFireButton>();
    if (button == nullptr) return;
    const std::optional<engine::Vector2> point = input.WidgetScreenPoint(*button);
    if (!point) return;
    // Kept because the release must be sent at the same point as the press.
    firePoint = *point;
    input.InjectTouchDown(FireFinger, firePoint);
    firePressed = true;
}

// Steers by feedback: each frame compares the current look direction with the wanted one and sets
// how far the finger stands from the start of its drag. The first call only puts the finger down;
// moves come with later calls.
void BattleAutopilot::Aim() {
    BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    if (turret == nullptr || !turret->IsAlive()) return;
    const BattleGunSystemMovement* movement = turret->battleGunSystemMovement.Get();
    if (movement == nullptr) return;
    const Vector3 gun = GunPosition(*turret);
    const Vector3 look = turret->GetLookDirection();

    if (!aimPressed) {
        // The drag starts in the middle of the screen, well away from the buttons.
        aimStart = {static_cast<float>(engine::Screen::Width()) * 0.4f,
                    static_cast<float>(engine::Screen::Height()) * 0.5f};
        aimAt = aimStart;
        input.InjectTouchDown(AimFinger, aimStart);
        aimPressed = true;
        return;
    }

    // The unit is looked up only when there is no rocket, so the unit chosen earlier stays stored
    // while a rocket is being shot at.
    const engine::Transform* aimed = PickRocket(gun);
    if (aimed == nullptr)
        if (AircraftController* unit = PickTarget(gun, look)) aimed = &unit->GetTransform();
    engine::Vector2 offset{0.0f, 0.0f};
    if (aimed != nullptr) {
        const Vector3 position = aimed->Position();
        // The floor avoids dividing by zero on a frame in which game time stands still.
        const float dt = std::max(engine::Time::DeltaTime(), 1e-4f);
        // On the first frame of a new choice there is no earlier position to compare with, so the
        // speed is taken as zero and the shot is not led.
        const Vector3 velocity =
            hasLastPosition ? (position - lastTargetPosition) * (1.0f / dt) : Vector3::Zero();
        lastTargetPosition = position;
        hasLastPosition = true;
        // Lead the unit by the shell's flight time, twice refined.
        Vector3 aimPoint = position;
        // Each pass takes the flight time to the previous estimate. For a target 580 units off,
        // crossing at 58 units per second, the first pass gives 1 s and a lead of 58; the second
        // measures about 582.9 units and leads by about 58.3.
        for (int i = 0; i < 2; ++i)
            aimPoint = position + velocity * ((aimPoint - gun).Magnitude() / ShotSpeed);
        const Vector3 wanted = aimPoint - gun;
        // Only yaw needs wrapping: both elevations lie within -90 to 90, so their difference has
        // no shorter way round.
        const float yawError = WrapDegrees(Yaw(wanted) - Yaw(look));
        const float pitchError = Elevation(wanted) - Elevation(look);
        const float frameRate = static_cast<float>(engine::FrameLoop::Current().EffectiveTargetFrameRate());
        // Treats finger offset times sensitivity as degrees per second. With an error of 10
        // degrees, a gain of 0.4, 60 frames per second and a sensitivity of 1, the offset is 10 *
        // 0.4 * 60 = 240 pixels, which stands for 4 degrees in a frame. The floor guards against a
        // sensitivity of zero.
        const float toPixels = frameRate / std::max(movement->touchSensitivity, 1e-4f);
        offset = {std::clamp(yawError * TurnGain * toPixels, -MaxPointerOffset, MaxPointerOffset),
                  std::clamp(pitchError * TurnGain * toPixels, -MaxPointerOffset, MaxPointerOffset)};
    }
    // The first move must pass the drag threshold for the drag to begin.
    const float threshold = input.DragThreshold() + 1.0f;
    // Applies only while the finger stands exactly where it was put down; once it has left that
    // point, small offsets pass unchanged.
    if (std::abs(offset.x) < threshold && std::abs(offset.y) < threshold && aimAt.x == aimStart.x &&
        aimAt.y == aimStart.y)
        offset.x = threshold;
    // A finger rests on whole steps of a few pixels; it moves only when the wanted step changes.
    const auto step = [](float pixels) { return std::round(pixels / FingerStep) * FingerStep; };
    const engine::Vector2 next{aimStart.x + step(offset.x), aimStart.y + step(offset.y)};
    // Counts frames without a move too, so after a long rest the next change is sent at once,
    // while quick changes are held back until four frames have passed.
    ++framesSinceMove;
    if ((next.x != aimAt.x || next.y != aimAt.y) && framesSinceMove >= MoveEveryFrames) {
        aimAt = next;
        framesSinceMove = 0;
        input.InjectTouchMove(AimFinger, aimAt);
    }
}

// Stays with the current rocket while it lives, even if another comes closer, so that the aim does
// not jump between two.
const engine::Transform* BattleAutopilot::PickRocket(Vector3 gun) {
    // An enemy rocket flying at the turret is shot at first, the nearest one, once it can be
    // shot down (a shell explodes it only after its first seconds of flight).
    if (const EnemyRocketController* current = rocket.Get(); current != nullptr && current->IsAlive())
        return &current->GetTransform();
    if (rocket) hasLastPosition = false;
    rocket = {};
    const TargetsContainer* targets = TargetsContainer::Instance();
    if (targets == nullptr) return nullptr;
    EnemyRocketController* best = nullptr;
    for (Modules::Common::Scripts::ITargetable* targetable : targets->Targetables()) {
        // The container holds targets of several kinds through one interface; the cast leaves only
        // the rockets.
        auto* candidate = dynamic_cast<EnemyRocketController*>(targetable);
        if (candidate == nullptr || !candidate->IsAlive()) continue;
        if (best == nullptr || (candidate->GetTransform().Position() - gun).Magnitude() <
                                   (best->GetTransform().Position() - gun).Magnitude())
            best = candidate;
    }
    if (best == nullptr) return nullptr;
    rocket = best;
    // The stored position belongs to whatever was aimed at before; measuring speed from it would
    // give a huge false lead.
    hasLastPosition = false;
    return &best->GetTransform();
}

// Keeps the current unit until it dies, even when it leaves the view. Only then are the units of
// the current wave ranked again, and null is returned when there is no wave or it has no living
// unit.
AircraftController* BattleAutopilot::PickTarget(Vector3 gun, Vector3 look) {
    if (AircraftController* current = target.Get(); current != nullptr && current->IsAlive()) return current;
    target = {};
    hasLastPosition = false;
    BattleLevelManager* level = BattleLevelManager::Instance();
    WaveController* wave = level != nullptr ? level->CurrentWave() : nullptr;
    if (wave == nullptr) return nullptr;
    const BattleCameraController* cameras = BattleCameraController::Instance();
    const engine::Camera* camera = cameras != nullptr ? cameras->cam.Get() : nullptr;
    AircraftController* best = nullptr;
    bool bestInView = false;
    float bestDistance = 0.0f;
    for (AircraftController* unit : wave->GetAliveAircrafts()) {
        const Vector3 position = unit->GetTransform().Position();
        // Without a camera, being within 50 degrees of the look direction stands in for being in
        // view.
        const bool inView = camera != nullptr ? camera->IsPointInFrustum(position)
                                              : Vector3::Angle(look, position - gun) < 50.0f;
        const float distance = (position - gun).Magnitude();
        // View outranks distance: a visible unit at 900 beats a hidden one at 200. Between two
        // visible or two hidden units the nearer wins, and a tie keeps the earlier one.
        if (best == nullptr || (inView && !bestInView) || (inView == bestInView && distance < bestDistance)) {
            best = unit;
            bestInView = inView;
            bestDistance = distance;
        }
    }
    target = best;
    return best;
}

// Can be called repeatedly, since the flags let each touch be lifted only once. The aim finger is
// lifted where it last moved to, not where the drag began.
void BattleAutopilot::ReleaseFingers() {
    if (aimPressed) input.InjectTouchUp(AimFinger, aimAt);
    if (firePressed) input.InjectTouchUp(FireFinger, firePoint);
    aimPressed = false;
    firePressed = false;
}

void BattleAutopilot::FollowSupport() {
    events += DroneRocketLauncher::OnDroneAttack().Subscribe([this](EnemyTypes kind, int rockets) {
        print(Str("autoplay: drone attack on ", EnemyTypesName(kind), ", ", rockets,
                  rockets == 1 ? " rocket" : " rockets"));
    });
    events += HelperSystemManager::OnHelperKill().Subscribe(
        [this](EnemyTypes kind) { print(Str("autoplay: helper kill ", EnemyTypesName(kind))); });
}
