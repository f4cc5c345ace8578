#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "game/battle/enemyweapons/EnemyFire.h"

// A soldier's rifle: each shot its soldier fires (the soldier's OnShoot with the target point)
// sends one bullet of its pool from the rifle at that point.
class SoldierWeaponController : public engine::Component {
public:
    // Authored
    std::string _aircraftBulletController; // bullet template, naming the pool
    float bulletDamage = 1.0f;
    float bulletForwardNoise = 0.03f;

    static constexpr auto Fields() {
        using S = SoldierWeaponController;
        return engine::JsonFields<S>(
            "SoldierWeaponController",
            engine::Field("_aircraftBulletController", &S::_aircraftBulletController),
            engine::Field("bulletDamage", &S::bulletDamage),
            engine::Field("bulletForwardNoise", &S::bulletForwardNoise));
    }

    // Fires at every point the soldier's shot event names, for as long as the rifle exists.
    void Listen(engine::Signal<engine::Vector3>& onShoot);
    void ShootBullet(engine::Vector3 endPos);
    int ShotsFired() const { return shotsFired; }

private:
    engine::Subscription shootListener;
    EnemyFire::BulletPool bulletPool;
    int shotsFired = 0;
};
