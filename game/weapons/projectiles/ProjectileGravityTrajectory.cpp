/*
 * Adds a fall to forward flight by integrating a vertical velocity step by step. Launch clears
 * that velocity, so no shot inherits the fall of the one before it, and each step then moves the
 * projectile by the fall and by its current speed.
 */
#include "game/weapons/projectiles/ProjectileGravityTrajectory.h"

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/templates/AuthoredValues.h"

void ProjectileGravityTrajectory::TrajectoryStarted() {
    ProjectileTrajectory::TrajectoryStarted();
    _downSpeed = engine::Vector3::Zero();
}

void ProjectileGravityTrajectory::EvaluateTrajectory(engine::Rigidbody* rigidbody) {
    if (ParentProjectile == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    // Velocity grows before it is used: with gravityFactor -10 and dt 0.1, the first step drops
    // the projectile 0.1 and the second 0.2.
    _downSpeed = _downSpeed + engine::Vector3::Up() * (gravityFactor * dt);
    const engine::Transform& transform = ParentProjectile->GetTransform();
    MoveTo(rigidbody, transform.Position() + _downSpeed * dt +
                          transform.Forward() * (ParentProjectile->CurrentSpeedGetter() * dt));
}

void ProjectileGravityTrajectory::ApplyAuthored(const engine::Json& json, const char* assetName) {
    AuthoredValues::Apply<ProjectileTrajectory>(json, *this, assetName);
    AuthoredValues::Apply<ProjectileGravityTrajectory>(json, *this, assetName);
}
