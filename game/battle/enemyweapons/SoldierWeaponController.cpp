/*
 * Turns each point announced by a soldier's signal into one shot through EnemyFire, counting only
 * the shots that report success.
 */
#include "game/battle/enemyweapons/SoldierWeaponController.h"

#include "engine/scene/Transform.h"
#include "game/battle/enemyweapons/AircraftGunController.h"

void SoldierWeaponController::Listen(engine::Signal<engine::Vector3>& onShoot) {
    // The callback holds a handle, not `this`, so a signal after the rifle is gone does nothing.
    const engine::Handle<SoldierWeaponController> self(this);
    shootListener = onShoot.Subscribe([self](engine::Vector3 endPos) {
        if (SoldierWeaponController* rifle = self.Get()) rifle->ShootBullet(endPos);
    });
}

void SoldierWeaponController::ShootBullet(engine::Vector3 endPos) {
    if (EnemyFire::FireBullet(_aircraftBulletController, bulletPool, GetTransform().Position(), endPos,
                              bulletDamage, bulletForwardNoise))
        ++shotsFired;
}
