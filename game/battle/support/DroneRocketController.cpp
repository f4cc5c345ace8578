/*
 * Flies a pooled rocket from launch to burst. The pool wakes the copy with OnGet, StartRocket then
 * stores the target and starts MovementRoutine, and that loop moves the rocket once per physics
 * step until it arrives or the target is gone. Both endings go through RocketReached, which spawns
 * the burst effect and releases the rocket. The flying flag ties these together: StartRocket sets
 * it, and RocketReached and OnReleased clear it.
 */
#include "game/battle/support/DroneRocketController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/core/pools/Pooler.h"

void DroneRocketController::Awake() {
    // A rocket flies several steps per frame at most; one frame of its routine is kept ready.
    ReserveRoutines(1);
}

// Pool

void DroneRocketController::OnCreated() {
    Owner().SetActive(false);
}

void DroneRocketController::OnGet() {
    Owner().SetActive(true);
    // The copy may have been moved while pooled, so old trail points are dropped before emission
    // resumes.
    if (engine::TrailRenderer* smoke = trail.Get()) {
        smoke->Clear();
        smoke->SetEmitting(true);
    }
}

void DroneRocketController::OnReleased() {
    StopRoutine(MovementRoutineC);
    flying = false;
    // A pooled copy must not hold on to the target of its last flight.
    targetTransform = {};
    if (engine::TrailRenderer* smoke = trail.Get()) smoke->SetEmitting(false);
    Owner().SetActive(false);
}

void DroneRocketController::Notify() {
    if (Pooler* pooler = Pooler::instance()) pooler->ReturnAsChild(Owner());
}

// Flight

void DroneRocketController::StartRocket(engine::Transform& target, float rocketDamage) {
    targetTransform = engine::Handle<engine::Transform>(&target);
    flying = true;
    // Restarting a flight replaces the loop; two loops would both move the rocket in the same
    // step.
    StopRoutine(MovementRoutineC);
    MovementRoutineC = StartRoutine(MovementRoutine());
    SetDamage(rocketDamage);
}

engine::Routine DroneRocketController::MovementRoutine() {
    engine::Transform& self = GetTransform();
    const engine::Vector3 startDirection = self.Forward();
    const float endSpeed = speed;
    const float startSpeed = StartSpeedFactor * speed;
    const float startTime = engine::Time::FixedTime();
    // Range leaves out its upper bound, hence the + 1: whole offsets from -3 to 4 can be drawn.
    aimOffset = {0.0f, static_cast<float>(engine::Random::Range(LowestAimOffset, HighestAimOffset + 1)),
                 0.0f};
    if (const engine::Transform* target = targetTransform.Get())
        if (const AircraftController* unit = target->Owner().GetComponent<AircraftController>();
            unit != nullptr && unit->enemyType == EnemyTypes::Warship)
            aimOffset.y += WarshipAimRise;
    // The largest float keeps the arrival test from passing before a distance has been measured.
    float lastDistance = std::numeric_limits<float>::max();
    for (;;) {
        // The handle is resolved again every step, since the target can disappear between steps.
        const engine::Transform* target = targetTransform.Get();
        if (target == nullptr || lastDistance <= ArrivalDistance) {
            // Emptied first because RocketReached calls StopRoutine on this handle while the
            // routine is still running.
            MovementRoutineC = {}; // ends here, not stopped from inside
            RocketReached();
            co_return;
        }
        const engine::Vector3 toAim = target->Position() + aimOffset - self.Position();
        lastDistance = toAim.Magnitude();
        const float t = std::clamp((engine::Time::FixedTime() - startTime) / TurnSeconds, 0.0f, 1.0f);
        // At zero distance the division has no result, so the start direction stands in.
        const engine::Vector3 aimDirection = lastDistance > 0.0f ? toAim / lastDistance : startDirection;
        // Blended, not normalised again: the rocket slows a little through the turn.
        const engine::Vector3 direction = startDirection + (aimDirection - startDirection) * t;
        // The speed ramp runs twice as fast as the turn. With speed 120 it starts at 96, is 108
        // after 0.5 s (t = 0.25) and 120 from 1 s on (t = 0.5).
        const float currentSpeed = startSpeed + std::clamp(2.0f * t, 0.0f, 1.0f) * (endSpeed - startSpeed);
        const engine::Vector3 next =
            self.Position() + direction * (currentSpeed * engine::Time::FixedDeltaTime());
        // A target straight behind cancels the blend to zero at t = 0.5, which leaves no direction
        // to look along.
        const bool turns = direction.SqrMagnitude() > 0.0f;
        if (engine::Rigidbody* body = rb.Get()) {
            if (turns) body->MoveRotation(engine::Quaternion::LookRotation(direction));
            body->MovePosition(next);
        } else {
            if (turns) self.SetRotation(engine::Quaternion::LookRotation(direction));
            self.SetPosition(next);
        }
        co_await engine::NextFixedStep();
    }
}

void DroneRocketController::RocketReached() {
    // An arrival and a hit can both report the same flight; the first one clears flying, so there
    // is one burst and one release.
    if (!flying) return;
    flying = false;
    StopRoutine(MovementRoutineC);
    const engine::Transform& self = GetTransform();
    if (!reachedParticlePrefab.empty())
        if (Pooler* pooler = Pooler::instance())
            if (IPoolable* burst = pooler->GetPoolable(reachedParticlePrefab)) {
                // IPoolable has no transform of its own, so the burst is placed through its
                // Component side.
                if (auto* component = dynamic_cast<engine::Component*>(burst))
                    component->GetTransform().SetPositionAndRotation(self.Position(), self.Rotation());
                burst->ReleaseToPool(BurstSeconds);
            }
    ReleaseToPool(0.0f);
}
