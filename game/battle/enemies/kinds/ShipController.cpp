/*
 * Steers the ship along its path while it lives, then moves it by a routine of its own after death
 * and removes the unit when that routine ends.
 */
#include "game/battle/enemies/kinds/ShipController.h"

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

void ShipController::Awake() {
    EnemyKindController::Awake();
    ReserveRoutines(1);
}

void ShipController::OnStartAircraft() {
    SetSplineFollowSpeed(speed);
}

void ShipController::OnMovementUpdate(const engine::SplineSample& sample) {
    if (lookAtPlayerAlways) {
        Face(TurretPosition() - GetTransform().Position(), sample.up);
        return;
    }
    Face(sample.forward, sample.up);
    if (engine::Transform* tilt = xRotTransform.Get()) tilt->SetLocalEulerAngles({sample.tilt, 0.0f, 0.0f});
}

void ShipController::OnAircraftBulletDestroy(float /*speedAtDeath*/) {
    if (!sinking.IsEmpty()) StopRoutine(sinking);
    sinking = StartRoutine(Sink());
}

engine::Routine ShipController::Sink() {
    float sunk = 0.0f;
    // At the default 2 units per second for 10 s the ship goes down about 20 units; a duration of
    // 0 removes it without a wait.
    while (sunk < sinkDuration) {
        co_await engine::EndOfFrame();
        const float dt = engine::Time::DeltaTime();
        engine::Transform& transform = GetTransform();
        // A ship pitched by 60 degrees has a level part of 0.5, so at speed 8 it drifts on at 4
        // units per second.
        const engine::Vector3 forward = transform.Forward();
        // The level part of its heading, not made unit length again.
        transform.SetPosition(transform.Position() +
                              engine::Vector3{forward.x, 0.0f, forward.z} * (speed * dt) +
                              engine::Vector3::Down() * (sinkSpeed * dt));
        sunk += dt;
    }
    RemoveUnit();
}
