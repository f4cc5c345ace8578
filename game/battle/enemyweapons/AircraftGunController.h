#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class Transform;
}

class AircraftBulletController;
class AircraftController;

// A unit's plain gun with a magazine: while its unit is in a look area of its path it fires
// bursts at the turret, gunShootInterval apart, with a reload pause after each magazine.
//
//   magazine := U(ammoAmount) truncated; wait U(delayTime);
//   shoot; magazine - 1; just 0: wait U(reloadTime), refill, wait gunShootInterval; else wait
//   gunShootInterval; shoot ...
//
// A magazine rolled as 0 never empties exactly: the gun then fires without reloads. Each shot
// sends a bullet of its pool at the turret's position with bulletDamage and bulletForwardNoise.
class AircraftGunController : public engine::Component {
public:
    enum class ShootingType : int {
        TriggeredShooting = 0, // fires inside the look area
        AlwaysShooting = 1,    // fires from the start, regardless of the look area
    };

    // Authored
    std::string aircraftBulletController; // bullet template, naming the pool its bullets come from
    float gunShootInterval = 0.2f;        // seconds between shots of a burst
    engine::Vector2 delayTime{0.5f, 1.0f};
    engine::Vector2 reloadTime{1.5f, 3.0f};
    engine::Vector2 ammoAmount{3.0f, 6.0f};
    float bulletDamage = 1.0f;
    float bulletForwardNoise = 0.03f;

    static constexpr auto Fields() {
        using G = AircraftGunController;
        return engine::JsonFields<G>(
            "AircraftGunController", engine::Field("aircraftBulletController", &G::aircraftBulletController),
            engine::Field("gunShootInterval", &G::gunShootInterval),
            engine::Field("delayTime", &G::delayTime), engine::Field("reloadTime", &G::reloadTime),
            engine::Field("ammoAmount", &G::ammoAmount), engine::Field("bulletDamage", &G::bulletDamage),
            engine::Field("bulletForwardNoise", &G::bulletForwardNoise));
    }

    // Set by the builder
    engine::Handle<AircraftController> aircraftController;

    // Run time
    engine::Handle<engine::Transform> playerTransform; // taken when the look area is entered
    engine::RoutineHandle GunRoutineC;

    bool IsFiring() const { return GunRoutineC.IsRunning(); }
    int ShotsFired() const { return shotsFired; }

protected:
    void Awake() override;

private:
    void StartGunRoutine();
    void StopGunRoutine();
    engine::Routine GunRoutine();
    void Shoot();

    engine::SubscriptionSet listeners;
    EnemyFire::BulletPool bulletPool;
    bool stopped = false; // its unit died
    int shotsFired = 0;
};
