/*
 * Turns a unit's signals into shots at the turret. Departure starts one endless fire routine, the
 * look area signals only flip a flag that the routine reads after each wait, and the
 * bullet-destroy signal stops it. The aircraftController handle must be set before Awake, which
 * otherwise subscribes to nothing.
 */
#include "game/battle/standins/EnemyGunStandIn.h"

#include "engine/core/Random.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/player/BattleGunSystemManager.h"

void EnemyGunStandIn::Awake() {
    ReserveRoutines(1); // its fire routine starts mid-battle
    AircraftController* unit = aircraftController.Get();
    if (unit == nullptr) return;
    const engine::Handle<EnemyGunStandIn> self(this);
    listeners += unit->OnStartAircraft.Subscribe([self] {
        EnemyGunStandIn* gun = self.Get();
        if (gun == nullptr) return;
        // Without this, a second departure would leave two fire routines running and double the
        // rate of fire.
        gun->StopFiring();
        gun->firing = gun->StartRoutine(gun->Fire());
    });
    listeners += unit->OnLookPlayerAreaEntered.Subscribe([self] {
        if (EnemyGunStandIn* gun = self.Get()) gun->inLookArea = true;
    });
    listeners += unit->OnLookPlayerAreaExit.Subscribe([self] {
        if (EnemyGunStandIn* gun = self.Get()) gun->inLookArea = false;
    });
    listeners += unit->OnAircraftBulletDestroy.Subscribe([self](float) {
        if (EnemyGunStandIn* gun = self.Get()) gun->StopFiring();
    });
}

void EnemyGunStandIn::StopFiring() {
    inLookArea = false;
    if (!firing.IsEmpty()) StopRoutine(firing);
}

engine::Routine EnemyGunStandIn::Fire() {
    for (;;) {
        co_await engine::WaitSeconds(interval);
        // The interval runs on outside the areas too, so the first shot after entering one comes
        // up to a full interval later.
        if (!inLookArea) continue;
        BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
        if (turret == nullptr || !turret->IsAlive()) continue;
        if (engine::Random::Value() < hitChance)
            turret->BulletHit(damage);
        else
            turret->BulletPassedBy();
    }
}
