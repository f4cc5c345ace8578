/*
 * Converts a finger's offset from its starting point into a turn per frame and applies it to the
 * gun's yaw and pitch containers. The pointer methods only write currentDrag; the aiming routine
 * reads it once at the end of each frame, so a still finger keeps turning the gun. InitMovement
 * must supply the model's rotation bodies before StartMovement has anything to turn.
 */
#include "game/battle/player/BattleGunSystemMovement.h"

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/BattleManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/services/IGameFlow.h"

namespace {

constexpr float SameRotationDot = 0.999999f;
constexpr float ShortVectors = 1e-15f;

// The angle of a rotation from the identity; 0 for rotations all but equal to it.
float AngleFromIdentity(const engine::Quaternion& rotation) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::abs(engine::Quaternion::Dot(engine::Quaternion::Identity(), rotation));
    if (dot > SameRotationDot) return 0.0f;
    return engine::Quaternion::Angle(engine::Quaternion::Identity(), rotation);
}

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    // A vector of almost no length has no direction to measure, so the angle is given as 0.
    if (std::sqrt(a.SqrMagnitude() * b.SqrMagnitude()) < ShortVectors) return 0.0f;
    return engine::Vector3::Angle(a, b);
}

} // namespace

void BattleGunSystemMovement::InitMovement(WeaponXYRotationWrapper& model) {
    // Aiming stops before the bodies are exchanged, so a leftover drag cannot turn the new model.
    StopMovement();
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    weaponXYRotationWrapper = model;
    rotationBodyWeapons = model.RotationBodyWeapons();
    for (const RotationBodyWeapon& body : rotationBodyWeapons) {
        if (!body.HasOwnRotationBodies) continue;
        if (engine::Transform* yaw = body.yRotContainer.Get())
            yaw->SetLocalRotation(engine::Quaternion::Identity());
        if (engine::Transform* pitch = body.xRotContainer.Get())
            pitch->SetLocalRotation(engine::Quaternion::LookRotation(engine::Vector3::Forward()));
    }
    touchSensitivity = defaultTouchSensitivity;
}

void BattleGunSystemMovement::StartMovement() {
    // A running routine is stopped first; two at once would apply the drag twice per frame.
    if (!aimingRoutine.IsEmpty()) StopRoutine(aimingRoutine);
    aimingRoutine = StartRoutine(AimingRoutine());
}

void BattleGunSystemMovement::StopMovement() {
    currentDrag = engine::Vector3::Zero();
    if (!aimingRoutine.IsEmpty()) StopRoutine(aimingRoutine);
}

// Touch

void BattleGunSystemMovement::PointerDown(engine::Vector2 position) {
    touchStartPos = {position.x, position.y, 0.0f};
    currentDrag = engine::Vector3::Zero();
}

void BattleGunSystemMovement::PointerDrag(engine::Vector2 position) {
    const float frameRate = static_cast<float>(engine::FrameLoop::Current().EffectiveTargetFrameRate());
    const engine::Vector3 pointer{position.x, position.y, 0.0f};
    // Dividing by the frame rate makes the turn a speed: 100 pixels at sensitivity 0.02 and 60
    // frames give 0.033 degrees per frame, about 2 degrees per second.
    currentDrag = (pointer - touchStartPos) * touchSensitivity / frameRate;
}

void BattleGunSystemMovement::PointerUp() {
    currentDrag = engine::Vector3::Zero();
}

// Aiming

engine::Routine BattleGunSystemMovement::AimingRoutine() {
    // The limit and the battle type are read once, when aiming starts; -1 means free yaw.
    const float yawLimit =
        GameServices::Get<IGameFlow>().IsOnboardingLevel() ? onboardingHorizontalControlLimit : -1.0f;
    const bool duel = BattleManager::CurrentGameplayType() == GameplayType::Duel;
    for (;;) {
        co_await engine::EndOfFrame();
        if (duel && GameServices::Get<IBattleModes>().IsDuelBattleEnded()) co_return;
        AimStep(yawLimit);
    }
}

void BattleGunSystemMovement::AimStep(float yawLimit) {
    // Right cross forward is (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
    const engine::Vector3 down = engine::Vector3::Cross(engine::Vector3::Right(), engine::Vector3::Forward());
    for (const RotationBodyWeapon& body : rotationBodyWeapons) {
        if (!body.HasOwnRotationBodies) continue;
        if (engine::Transform* yaw = body.yRotContainer.Get()) {
            const engine::Quaternion turned =
                yaw->LocalRotation() * engine::Quaternion::AngleAxis(currentDrag.x, engine::Vector3::Up());
            // The angle has no sign, so the limit holds equally to the left and right of the
            // start.
            if (yawLimit < 0.0f || AngleFromIdentity(turned) < yawLimit) yaw->SetLocalRotation(turned);
        }
        if (engine::Transform* pitch = body.xRotContainer.Get()) {
            const engine::Quaternion turned =
                pitch->LocalRotation() *
                engine::Quaternion::AngleAxis(-currentDrag.y, engine::Vector3::Right());
            const engine::Transform* parent = pitch->Parent();
            const engine::Quaternion world = parent != nullptr ? parent->Rotation() * turned : turned;
            // Measured in world space, so a tilted parent counts too. A level barrel is at 90
            // degrees, and bounds of 20 and 175 allow 70 below level and 85 above.
            const float fromDown = AngleBetween(world * engine::Vector3::Forward(), down);
            // A turn that would cross a bound is skipped whole for this frame.
            if (fromDown > verticalControlLimits.x && fromDown < verticalControlLimits.y)
                pitch->SetLocalRotation(turned);
        }
    }
}
