/*
 * Supplies the launch noise and the movement step that the concrete trajectories share.
 */
#include "game/weapons/projectiles/ProjectileTrajectory.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/weapons/projectiles/Projectile.h"

void ProjectileTrajectory::TrajectoryStarted() {
    if (!hasForwardNoise || ParentProjectile == nullptr) return;
    engine::Transform& transform = ParentProjectile->GetTransform();
    const float a = engine::Random::Range(-forwardNoise, forwardNoise);
    const float b = engine::Random::Range(-forwardNoise, forwardNoise);
    // The two offsets are drawn separately: with forwardNoise 0.1 the direction strays at most
    // about 8 degrees, when both reach their limit.
    const engine::Vector3 forward = transform.Forward() + transform.Right() * a + transform.Up() * b;
    transform.SetForward(forward);
}

void ProjectileTrajectory::MoveTo(engine::Rigidbody* rigidbody, engine::Vector3 position) const {
    // A rigid body takes precedence; the transform is written directly only when there is none.
    if (rigidbody != nullptr) {
        rigidbody->MovePosition(position);
    } else if (ParentProjectile != nullptr) {
        ParentProjectile->GetTransform().SetPosition(position);
    }
}
