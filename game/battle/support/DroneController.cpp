/*
 * Equips the drone with a card model and runs its search for targets. Initialize has to come
 * before StartDrone, since it supplies the launcher and measures the path; from then on a routine
 * draws a target at each interval and passes it to the launcher.
 */
#include "game/battle/support/DroneController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/support/DroneMovementController.h"
#include "game/battle/support/DroneRocketLauncher.h"
#include "game/core/base/GameExceptions.h"

namespace {

constexpr std::size_t ReservedTargets = 64;

} // namespace

void DroneController::Awake() {
    targetsInSight.reserve(ReservedTargets);
    ReserveRoutines(1);
}

void DroneController::Initialize(const std::string& cardModel, float damageUpgrade) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    // Checked before the previous model is removed, so an unknown name leaves the current launcher
    // in place.
    if (!scenes.HasTemplate(cardModel))
        throw InspectorInitializationException(
            engine::Str("DroneController: the drone model ", cardModel, " is not a template"));
    if (DroneRocketLauncher* previous = droneRocketLauncher.Get()) previous->Owner().Destroy();
    engine::SceneObject& model =
        scenes.Instantiate(cardModel, GetTransform().Position(), GetTransform().Rotation(), &Owner());
    DroneRocketLauncher* launcher = model.GetComponentInChildren<DroneRocketLauncher>();
    if (launcher == nullptr) {
        model.Destroy();
        throw InspectorInitializationException(
            engine::Str("DroneController: the drone model ", cardModel, " has no DroneRocketLauncher"));
    }
    droneRocketLauncher = engine::Handle<DroneRocketLauncher>(launcher);
    launcher->Initialize(damageUpgrade);
    // The movement routine reads the path length once, as it begins, so the length must be known
    // before the flight starts.
    if (DroneMovementController* movement = droneMovementController.Get()) movement->ComputeLength();
}

void DroneController::StartDrone() {
    if (DroneMovementController* movement = droneMovementController.Get()) movement->StartMovement();
    // A repeated start replaces the running search; two of them would launch twice per interval.
    StopRoutine(DroneLogicRoutineC);
    DroneLogicRoutineC = StartRoutine(DroneLogicRoutine());
}

engine::Routine DroneController::DroneLogicRoutine() {
    for (;;) {
        if (engine::Transform* target = FindTargetInSight())
            if (DroneRocketLauncher* launcher = droneRocketLauncher.Get()) launcher->TryRocketLaunch(*target);
        co_await engine::WaitSeconds(SearchInterval);
    }
}

bool DroneController::IsInSight(engine::Vector3 position) const {
    engine::Vector3 forward = GetTransform().Forward();
    engine::Vector3 toTarget = position - GetTransform().Position();
    // Height is dropped before measuring. With forward (0, 0, 1), a target offset by (3, 50, 4) is
    // about 37 degrees off and in sight, however far above it flies.
    forward.y = 0.0f;
    toTarget.y = 0.0f;
    if (forward.SqrMagnitude() == 0.0f || toTarget.SqrMagnitude() == 0.0f) return true;
    return engine::Vector3::Angle(forward, toTarget) < SightAngle;
}

engine::Transform* DroneController::FindTargetInSight() {
    // Emptied before the early returns, so no pointers from an earlier search remain. The reserved
    // capacity is kept for reuse.
    targetsInSight.clear();
    const BattleLevelManager* level = BattleLevelManager::Instance();
    WaveController* wave = level != nullptr ? level->currentWaveController.Get() : nullptr;
    if (wave == nullptr) return nullptr;
    for (engine::Transform* target : wave->GetAliveTargets())
        if (IsInSight(target->Position())) targetsInSight.push_back(target);
    if (targetsInSight.empty()) return nullptr;
    // The index is used unchecked, which relies on Range leaving out its upper bound: three
    // targets must give 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(targetsInSight.size()));
    return targetsInSight[static_cast<std::size_t>(index)];
}
