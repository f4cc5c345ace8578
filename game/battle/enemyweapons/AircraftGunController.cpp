/*
 * Fires a unit's gun in bursts through one coroutine. Awake ties it to the unit's signals:
 * entering a look area starts the routine, leaving it stops the routine, and the unit's
 * destruction stops it for good. GunRoutine counts down the magazine and Shoot sends each bullet.
 */
#include "game/battle/enemyweapons/AircraftGunController.h"

#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/EnemyFire.h"

void AircraftGunController::Awake() {
    ReserveRoutines(1);
    AircraftController* unit = aircraftController.Get();
    if (unit == nullptr) return;
    // The listeners hold a handle and look it up at each signal, so one that arrives after the gun
    // is gone does nothing.
    const engine::Handle<AircraftGunController> self(this);
    listeners += unit->OnLookPlayerAreaEntered.Subscribe([self] {
        AircraftGunController* gun = self.Get();
        if (gun == nullptr || gun->stopped) return;
        gun->playerTransform = EnemyFire::TurretTransform();
        gun->StartGunRoutine();
    });
    listeners += unit->OnLookPlayerAreaExit.Subscribe([self] {
        if (AircraftGunController* gun = self.Get()) gun->StopGunRoutine();
    });
    listeners += unit->OnAircraftBulletDestroy.Subscribe([self](float) {
        AircraftGunController* gun = self.Get();
        if (gun == nullptr) return;
        gun->stopped = true; // a falling wreck may still cross a look area
        gun->StopGunRoutine();
    });
}

void AircraftGunController::StartGunRoutine() {
    StopGunRoutine();
    GunRoutineC = StartRoutine(GunRoutine());
}

void AircraftGunController::StopGunRoutine() {
    if (!GunRoutineC.IsEmpty()) StopRoutine(GunRoutineC);
}

engine::Routine AircraftGunController::GunRoutine() {
    // The cast drops the fraction: the default range of 3 to 6 gives 3, 4 or 5 shots, and 6 only
    // for a draw of exactly 6.0.
    int magazine = static_cast<int>(EnemyFire::Draw(ammoAmount));
    co_await engine::WaitSeconds(EnemyFire::Draw(delayTime));
    for (;;) {
        Shoot();
        --magazine;
        if (magazine == 0) {
            co_await engine::WaitSeconds(EnemyFire::Draw(reloadTime));
            magazine = static_cast<int>(EnemyFire::Draw(ammoAmount));
        }
        co_await engine::WaitSeconds(gunShootInterval);
    }
}

void AircraftGunController::Shoot() {
    const engine::Transform* player = playerTransform.Get();
    if (player == nullptr) player = EnemyFire::TurretTransform();
    if (player == nullptr) return;
    // Only launched bullets are counted here, while GunRoutine takes a round from the magazine
    // either way.
    if (EnemyFire::FireBullet(aircraftBulletController, bulletPool, GetTransform().Position(),
                              player->Position(), bulletDamage, bulletForwardNoise))
        ++shotsFired;
}
