/*
 * Throws the rigid bodies of a wreck apart once, in Start, from the speed that SetVelocity left in
 * _velocity; a speed given later has no effect. Each body gets its own spin draw, while the
 * forward speed is the same for all of them.
 */
#include "game/battle/enemies/crash/CarDebrisController.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void CarDebrisController::Start() {
    const engine::Transform& debris = GetTransform();
    const engine::Transform* center = _center.Get();
    for (engine::Rigidbody* body : Owner().GetComponentsInChildren<engine::Rigidbody>()) {
        // With _velocity 20 and a multiplier of 0.5, each body leaves at 10 along the debris'
        // forward axis.
        body->SetVelocity(debris.Forward() * (_velocity * _maintainVelocityMultiplier));
        const float a = engine::Random::Range(minCrashTorqueForce.x, maxCrashTorqueForce.x);
        const float b = engine::Random::Range(minCrashTorqueForce.y, maxCrashTorqueForce.y);
        const float c = engine::Random::Range(minCrashTorqueForce.z, maxCrashTorqueForce.z);
        body->SetAngularVelocity(debris.Right() * a + debris.Up() * b + debris.Forward() * c);
        const engine::Vector3 from = center != nullptr ? center->Position() : debris.Position();
        const engine::Vector3 away = body->Position() - from;
        const float distance = away.Magnitude();
        // Normalised, so the blast is equally strong at any distance; a body on the centre gets
        // none, which avoids dividing by zero.
        const engine::Vector3 direction =
            distance < ShortBlastDistance ? engine::Vector3::Zero() : away * (1.0f / distance);
        body->AddForce(direction * _explosionForce, engine::ForceMode::Force);
    }
}
