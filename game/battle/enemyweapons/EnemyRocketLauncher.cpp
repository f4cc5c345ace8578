/*
 * Fires rockets on a timer for as long as the unit's signals allow it. Awake subscribes to the
 * parent unit, whose look-area signals start and stop GunRoutine for a triggered launcher, while
 * Start begins it for an always-shooting one. Each turn of the routine calls LaunchRocket, which
 * takes a rocket from the pool, launches it and then announces it.
 */
#include "game/battle/enemyweapons/EnemyRocketLauncher.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/battle/enemyweapons/EnemyRocketController.h"
#include "game/battle/enemyweapons/EnemyRocketPool.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"

void EnemyRocketLauncher::Awake() {
    ReserveRoutines(1);
    aircraftController = Owner().GetComponentInParent<AircraftController>();
    AircraftController* unit = aircraftController.Get();
    // Without a unit there are no signals: a triggered launcher stays idle, while an
    // always-shooting one still starts.
    if (unit == nullptr) return;
    // The callbacks hold a handle, not a bare pointer, so a signal raised after the launcher is
    // gone does nothing.
    const engine::Handle<EnemyRocketLauncher> self(this);
    if (shootingType == ShootingType::TriggeredShooting) {
        listeners += unit->OnLookPlayerAreaEntered.Subscribe([self] {
            EnemyRocketLauncher* launcher = self.Get();
            if (launcher == nullptr) return;
            launcher->playerTransform = EnemyFire::TurretTransform();
            launcher->StartGunRoutine();
        });
        listeners += unit->OnLookPlayerAreaExit.Subscribe([self] {
            if (EnemyRocketLauncher* launcher = self.Get()) launcher->StopGunRoutine();
        });
    }
    listeners += unit->OnAircraftBulletDestroy.Subscribe([self](float) {
        EnemyRocketLauncher* launcher = self.Get();
        if (launcher == nullptr) return;
        launcher->stopped = true;
        launcher->StopGunRoutine();
    });
}

void EnemyRocketLauncher::Start() {
    if (shootingType == ShootingType::AlwaysShooting && !stopped) StartGunRoutine();
}

void EnemyRocketLauncher::StartGunRoutine() {
    if (stopped) return;
    // Ends a running routine first, so entering the area twice leaves one firing loop, with its
    // delay drawn anew.
    StopGunRoutine();
    GunRoutineC = StartRoutine(GunRoutine());
}

void EnemyRocketLauncher::StopGunRoutine() {
    if (!GunRoutineC.IsEmpty()) StopRoutine(GunRoutineC);
}

engine::Routine EnemyRocketLauncher::GunRoutine() {
    // With draws of 1.4 s and then 5 s, rockets leave at 1.4 s and 6.4 s. A launch that yields no
    // rocket does not end the loop.
    co_await engine::WaitSeconds(EnemyFire::Draw(delayTime));
    for (;;) {
        LaunchRocket();
        co_await engine::WaitSeconds(EnemyFire::Draw(reloadTime));
    }
}

EnemyRocketController* EnemyRocketLauncher::LaunchRocket() {
    EnemyRocketPool* pool = EnemyRocketPool::Instance();
    if (pool == nullptr) return nullptr;
    BattleLevelController* level = BattleLevelManager::CurrentLevelContainer();
    EnemyRocketController* rocket = pool->Take(enemyRocketPrefab, GetTransform().Position(),
                                               level != nullptr ? &level->Owner() : nullptr);
    if (rocket == nullptr) return nullptr;
    // Launch resets the rocket's state, so it comes before the lists and the event that make the
    // rocket known to others.
    rocket->Launch();
    if (TargetsContainer* targets = TargetsContainer::Instance()) targets->AddTargetable(*rocket);
    if (BattleLevelManager* manager = BattleLevelManager::Instance()) manager->EnemyRocketSpawned(*rocket);
    ++rocketsLaunched;
    BattleEvents::EnemyRocketLaunched().Emit();
    return rocket;
}
