#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/battle/enemyweapons/AircraftGunController.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class Transform;
}

class AircraftController;
class EnemyRocketController;

// Launches enemy rockets at the turret: after U(delayTime), one rocket every U(reloadTime). A
// triggered launcher fires while its unit is in a look area; an always-shooting one from its
// first frame, whether or not its unit has departed. Its unit's death stops it for good.
//
// A launch puts a rocket of enemyRocketPrefab at the launcher with no rotation under the level
// container, lists it among the extra targets (TargetsContainer) and reports it to the level
// manager, which raises the rocket warning for the first rocket in flight.
class EnemyRocketLauncher : public engine::Component {
public:
    using ShootingType = AircraftGunController::ShootingType;

    // Authored
    std::string enemyRocketPrefab = "EnemyRocket"; // rocket template
    engine::Vector2 delayTime{1.0f, 2.0f};
    engine::Vector2 reloadTime{4.0f, 6.0f};
    ShootingType shootingType = ShootingType::TriggeredShooting;

    static constexpr auto Fields() {
        using L = EnemyRocketLauncher;
        return engine::JsonFields<L>(
            "EnemyRocketLauncher", engine::Field("enemyRocketPrefab", &L::enemyRocketPrefab),
            engine::Field("delayTime", &L::delayTime), engine::Field("reloadTime", &L::reloadTime),
            engine::Field("shootingType", &L::shootingType));
    }

    // Run time
    engine::Handle<AircraftController> aircraftController; // found among the parents when created
    engine::Handle<engine::Transform> playerTransform;
    engine::RoutineHandle GunRoutineC;

    bool IsFiring() const { return GunRoutineC.IsRunning(); }
    int RocketsLaunched() const { return rocketsLaunched; }
    // One launch now; the rocket, or nullptr when none could be made.
    EnemyRocketController* LaunchRocket();

protected:
    void Awake() override;
    void Start() override;

private:
    void StartGunRoutine();
    void StopGunRoutine();
    engine::Routine GunRoutine();

    engine::SubscriptionSet listeners;
    bool stopped = false; // its unit died
    int rocketsLaunched = 0;
};
