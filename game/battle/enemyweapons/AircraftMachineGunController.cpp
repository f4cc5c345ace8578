/*
 * Fires a steady stream whose aim slides from a far point onto the turret. GunRoutine waits out
 * the first delay, lets SetUpBurst fix both points and the start time, then fires at the point
 * AimAt gives for the current time until it is stopped. The points stay as they were at set-up, so
 * a burst does not follow a turret that moves.
 */
#include "game/battle/enemyweapons/AircraftMachineGunController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/EnemyFire.h"

void AircraftMachineGunController::Awake() {
    ReserveRoutines(1);
    AircraftController* unit = aircraftController.Get();
    if (unit == nullptr) return;
    const engine::Handle<AircraftMachineGunController> self(this);
    if (shootingType == ShootingType::TriggeredShooting) {
        listeners += unit->OnLookPlayerAreaEntered.Subscribe([self] {
            AircraftMachineGunController* gun = self.Get();
            if (gun == nullptr) return;
            gun->playerTransform = EnemyFire::TurretTransform();
            // For a grouped gun, entering the area only stores the turret's transform; its turn to
            // fire comes from the group.
            if (!gun->isInsideGroup) gun->StartGunRoutine();
        });
        listeners += unit->OnLookPlayerAreaExit.Subscribe([self] {
            if (AircraftMachineGunController* gun = self.Get()) gun->StopGunRoutine();
        });
    } else {
        listeners += unit->OnStartAircraft.Subscribe([self] {
            if (AircraftMachineGunController* gun = self.Get()) gun->StartGunRoutine();
        });
    }
    listeners += unit->OnAircraftBulletDestroy.Subscribe([self](float) {
        AircraftMachineGunController* gun = self.Get();
        if (gun == nullptr) return;
        gun->isInsideGroup = false;
        // The group asks for this flag before each turn and passes over a gun that has it cleared.
        gun->isGunActive = false;
        gun->StopGunRoutine();
    });
}

void AircraftMachineGunController::OnDestroy() {
    listeners.Clear();
    StopGunRoutine();
}

void AircraftMachineGunController::StartGunRoutine() {
    StopGunRoutine();
    GunRoutineC = StartRoutine(GunRoutine());
}

void AircraftMachineGunController::StopGunRoutine() {
    if (!GunRoutineC.IsEmpty()) StopRoutine(GunRoutineC);
}

bool AircraftMachineGunController::SetUpBurst() {
    const engine::Transform* player = playerTransform.Get();
    if (player == nullptr) player = EnemyFire::TurretTransform();
    if (player == nullptr) return false;
    const engine::Vector3 p = player->Position();
    const engine::Vector3 g = GetTransform().Position();
    const engine::Vector3 h{p.x - g.x, 0.0f, p.z - g.z};
    const float a = h.Magnitude();
    // A gun right above the turret has no horizontal direction; the zero vector avoids dividing by
    // nearly nothing and leaves only the drop and the side shift.
    const engine::Vector3 u = a <= EnemyFire::ShortDistance ? engine::Vector3::Zero() : h * (1.0f / a);
    const int k = engine::Random::Range(FarPointSideMin, FarPointSideMax);
    // With the gun at (0, 50, 0) and the turret at (100, 0, 0), a is 100 and u is (1, 0, 0), so
    // the far point is (150, -20, 0) plus k units along the turret's right.
    farPoint = p + u * (a / 2.0f) + engine::Vector3{0.0f, -FarPointDrop, 0.0f} +
               player->Right() * static_cast<float>(k);
    turretPoint = p;
    burstStart = engine::Time::TimeSinceStart();
    return true;
}

engine::Vector3 AircraftMachineGunController::AimAt(float time) const {
    // With a duration of 2, a shot 0.5 s into the burst has t = 0.25 and aims a quarter of the
    // way; from 2 s on t stays 1. A duration of 0 skips the division and aims at the turret at
    // once.
    const float t = durationUntilShootingPlayer > 0.0f
                        ? std::clamp((time - burstStart) / durationUntilShootingPlayer, 0.0f, 1.0f)
                        : 1.0f;
    const engine::Vector3 start = shootDirectlyAtPlayer ? turretPoint : farPoint;
    return start + (turretPoint - start) * t;
}

engine::Routine AircraftMachineGunController::GunRoutine() {
    const AircraftController* unit = aircraftController.Get();
    if (unit == nullptr || !unit->IsAlive()) {
        GunRoutineC = {};
        co_return;
    }
    co_await engine::WaitSeconds(EnemyFire::Draw(delayTime));
    // Comes after the delay, so the slide of the aim is timed from the first shot and not from the
    // start of the wait.
    if (!SetUpBurst()) co_return;
    for (;;) {
        if (EnemyFire::FireBullet(aircraftBulletController, bulletPool, GetTransform().Position(),
                                  AimAt(engine::Time::TimeSinceStart()), bulletDamage, bulletForwardNoise))
            ++shotsFired;
        co_await engine::WaitSeconds(gunShootInterval);
    }
}
