/*
 * Steers a projectile by choosing a target, turning the nose part of the way towards it and then
 * moving along the forward direction. Launch records the starting speed, which later steps use as
 * the base for speeding up and slowing down. The target is either chosen again on each step or
 * held from one assignment, depending on chaseOnlyOneTarget. Without a living target to follow,
 * the projectile keeps its heading.
 */
#include "game/weapons/projectiles/ProjectileHomingTrajectory.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/combat/IDamageable.h"
#include "game/weapons/core/ViewPortTargetsChecker.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/templates/AuthoredValues.h"

using Modules::Common::Scripts::IDamageable;
using Modules::Common::Scripts::ITargetable;
using Modules::Common::Scripts::IWarrior;

ITargetable* ProjectileHomingTrajectory::PickerTarget() const {
    if (ParentProjectile == nullptr) return nullptr;
    IWarrior* warrior = ParentProjectile->WarriorBelonged();
    if (warrior == nullptr) return nullptr;
    ViewPortTargetsChecker* checker = warrior->GetWarriorItemOfType<ViewPortTargetsChecker>();
    return checker != nullptr ? checker->GetFirstTarget() : nullptr;
}

void ProjectileHomingTrajectory::TrajectoryStarted() {
    ProjectileTrajectory::TrajectoryStarted();
    // Cleared on each launch together with the target, so an assignment from an earlier flight
    // cannot block a new one.
    _alreadyHasAssignmentRecord = false;
    _projectileStartSpeed = ParentProjectile != nullptr ? ParentProjectile->CurrentSpeedGetter() : 0.0f;
    _projectileTarget.Reset();
    if (chaseOnlyOneTarget) {
        _projectileTarget = TargetRef(PickerTarget());
        if (_projectileTarget.Get() != nullptr) _alreadyHasAssignmentRecord = true;
    }
}

void ProjectileHomingTrajectory::EvaluateTrajectory(engine::Rigidbody* rigidbody) {
    if (ParentProjectile == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    if (!chaseOnlyOneTarget) {
        _projectileTarget = TargetRef(PickerTarget());
    } else if (!_alreadyHasAssignmentRecord && hasChanceToAssignTargetIfNotFoundYet &&
               _projectileTarget.Get() == nullptr) {
        _projectileTarget = TargetRef(PickerTarget());
        if (_projectileTarget.Get() != nullptr) _alreadyHasAssignmentRecord = true;
    }

    engine::Transform& transform = ParentProjectile->GetTransform();
    const engine::Vector3 forward = transform.Forward();
    // Clamped to 1 so that a long frame reaches the wanted speed without overshooting it.
    const float blend = std::clamp(speedUpFactor * dt, 0.0f, 1.0f);
    bool followed = false;
    engine::Vector3 toTarget;
    if (ITargetable* target = _projectileTarget.Get()) {
        // A target that is not also an IDamageable, or is no longer alive, is not followed.
        auto* damageable = dynamic_cast<IDamageable*>(target);
        if (damageable != nullptr && damageable->IsAlive()) {
            toTarget = target->Mono()->GetTransform().Position() - transform.Position();
            // Tested afresh on each step, so a passed target is followed again if it comes back
            // within 90 degrees.
            const bool passed = shouldByPassTarget && engine::Vector3::Angle(forward, toTarget) > 90.0f;
            followed = !passed;
        }
    }
    float speed = ParentProjectile->CurrentSpeedGetter();
    if (followed) {
        // With a start speed of 20, a multiplier of 2 and a blend of 0.1, speed goes from 20 to
        // 22, then to 23.8, closing in on 40.
        if (speedsUpWhenHoming) speed += (_projectileStartSpeed * speedUpMultiplier - speed) * blend;
        const float distance = toTarget.Magnitude();
        // Avoids dividing by a distance near zero; with a turn of 0.2 the zero direction only
        // shortens forward to 0.8 of its length, which keeps the heading.
        const engine::Vector3 direction = distance < 0.00001f ? engine::Vector3::Zero() : toTarget / distance;
        const float turn = std::clamp(homingSensitivity * dt, 0.0f, 1.0f);
        const engine::Quaternion rotation =
            engine::Quaternion::LookRotation(forward + (direction - forward) * turn);
        if (rigidbody != nullptr) {
            rigidbody->MoveRotation(rotation);
        } else {
            transform.SetRotation(rotation);
        }
    } else if (speedsUpWhenHoming) {
        speed += (_projectileStartSpeed - speed) * blend;
    }
    ParentProjectile->SetSpeed(speed);
    // Forward is read again here, so a rotation set directly on the transform already steers this
    // step.
    MoveTo(rigidbody, transform.Position() + transform.Forward() * (speed * dt));
}

void ProjectileHomingTrajectory::ApplyAuthored(const engine::Json& json, const char* assetName) {
    AuthoredValues::Apply<ProjectileTrajectory>(json, *this, assetName);
    AuthoredValues::Apply<ProjectileHomingTrajectory>(json, *this, assetName);
}
