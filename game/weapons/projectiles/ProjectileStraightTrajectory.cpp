/*
 * Moves a projectile along its current forward direction, with no state of its own between steps.
 * A surface hit can redirect the flight by rewriting that direction, which the next step then
 * follows.
 */
#include "game/weapons/projectiles/ProjectileStraightTrajectory.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/templates/AuthoredValues.h"

void ProjectileStraightTrajectory::OnHitSurface(bool& hasTrajectoryPlan) {
    // Set before the early return, so the caller gets an answer even when there is no projectile
    // to turn.
    hasTrajectoryPlan = isSurfaceReflective;
    if (!isSurfaceReflective || ParentProjectile == nullptr) return;
    engine::Transform& transform = ParentProjectile->GetTransform();
    const float jitter = engine::Random::Range(-0.2f, 0.2f);
    // The bounce ignores the incoming angle and heads for world up; with a level right axis, a
    // jitter of 0.2 tilts it about 11 degrees.
    transform.SetForward((engine::Vector3::Up() + transform.Right() * jitter).Normalized());
}

void ProjectileStraightTrajectory::EvaluateTrajectory(engine::Rigidbody* rigidbody) {
    if (ParentProjectile == nullptr) return;
    const engine::Transform& transform = ParentProjectile->GetTransform();
    MoveTo(rigidbody, transform.Position() + transform.Forward() * (ParentProjectile->CurrentSpeedGetter() *
                                                                    engine::Time::DeltaTime()));
}

void ProjectileStraightTrajectory::ApplyAuthored(const engine::Json& json, const char* assetName) {
    AuthoredValues::Apply<ProjectileTrajectory>(json, *this, assetName);
    AuthoredValues::Apply<ProjectileStraightTrajectory>(json, *this, assetName);
}
