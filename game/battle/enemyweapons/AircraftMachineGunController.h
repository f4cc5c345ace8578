#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/battle/enemyweapons/AircraftGunController.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class Transform;
}

class AircraftController;

// A unit's machine gun, without a magazine: each burst starts aimed at a far point beyond the
// turret (half the horizontal gun-to-turret distance past it, 20 units below it and up to 50 to
// its side) and walks onto the turret over durationUntilShootingPlayer, then stays on it; with
// shootDirectlyAtPlayer every shot goes at the turret. A triggered gun fires while its unit is
// in a look area, an always-shooting one from its unit's departure; a gun of a firing group
// (AircraftQueueShootingGroup) is started and stopped by the group. After its unit's death the
// gun never fires again.
//
// Without the turret's transform from a look area (an always-shooting or grouped gun), the gun
// aims at the battle's turret.
class AircraftMachineGunController : public engine::Component {
public:
    using ShootingType = AircraftGunController::ShootingType;
    static constexpr float FarPointDrop = 20.0f; // units below the turret
    static constexpr int FarPointSideMin = -50;  // units to the turret's side, a random integer...
    static constexpr int FarPointSideMax = 50;   // ...below this

    // Authored
    std::string aircraftBulletController;  // bullet template, naming the pool
    float gunShootInterval = 0.1f;         // seconds between two shots
    engine::Vector2 delayTime{0.2f, 0.6f}; // before the first shot of a burst
    bool shootDirectlyAtPlayer = false;
    float bulletDamage = 1.0f;
    float bulletForwardNoise = 0.03f;
    float durationUntilShootingPlayer = 2.0f; // seconds for the aim to reach the turret
    ShootingType shootingType = ShootingType::TriggeredShooting;

    static constexpr auto Fields() {
        using G = AircraftMachineGunController;
        return engine::JsonFields<G>(
            "AircraftMachineGunController",
            engine::Field("aircraftBulletController", &G::aircraftBulletController),
            engine::Field("gunShootInterval", &G::gunShootInterval),
            engine::Field("delayTime", &G::delayTime),
            engine::Field("shootDirectlyAtPlayer", &G::shootDirectlyAtPlayer),
            engine::Field("bulletDamage", &G::bulletDamage),
            engine::Field("bulletForwardNoise", &G::bulletForwardNoise),
            engine::Field("durationUntilShootingPlayer", &G::durationUntilShootingPlayer),
            engine::Field("shootingType", &G::shootingType));
    }

    // Set by the builder
    engine::Handle<AircraftController> aircraftController;

    // Run time
    engine::Handle<engine::Transform> playerTransform;
    bool isInsideGroup = false;
    bool isGunActive = true; // false once its unit has died
    engine::RoutineHandle GunRoutineC;

    void AddToGroup() { isInsideGroup = true; }
    bool IsGunActive() const { return isGunActive; }
    // Starting stops a running burst first; every start makes a new burst set-up.
    void StartGunRoutine();
    void StopGunRoutine();
    bool IsFiring() const { return GunRoutineC.IsRunning(); }

    // The burst being fired: its far point, the turret point kept at its start and the aim of
    // the shot at `time` (seconds of game time).
    engine::Vector3 FarPoint() const { return farPoint; }
    engine::Vector3 TurretPoint() const { return turretPoint; }
    float BurstStart() const { return burstStart; }
    engine::Vector3 AimAt(float time) const;
    int ShotsFired() const { return shotsFired; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine GunRoutine();
    bool SetUpBurst();

    engine::SubscriptionSet listeners;
    EnemyFire::BulletPool bulletPool;
    engine::Vector3 farPoint;
    engine::Vector3 turretPoint;
    float burstStart = 0.0f;
    int shotsFired = 0;
};
