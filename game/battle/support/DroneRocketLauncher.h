#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"

namespace engine {
class Transform;
}

// The launcher on a drone card's model: an attack at a target fires the kind's rockets from
// the launch positions, at most once per delayBetweenLaunches seconds. The kinds decide how
// many rockets an attack fires and how its damage is split.
class DroneRocketLauncher : public engine::Component {
public:
    static constexpr float SpreadSeconds = 0.1f; // between the rockets of one spread attack

    // Authored
    std::string droneRocketPrefab;     // pooled DroneRocketController template
    float delayBetweenLaunches = 1.0f; // seconds between attacks, at least

    static constexpr auto Fields() {
        using L = DroneRocketLauncher;
        return engine::JsonFields<L>("DroneRocketLauncher",
                                     engine::Field("droneRocketPrefab", &L::droneRocketPrefab),
                                     engine::Field("delayBetweenLaunches", &L::delayBetweenLaunches));
    }

    // Template references: where rockets start (the launcher's own place when there is none).
    std::vector<engine::Handle<engine::Transform>> launchPositions;

    // Every drone attack of the battle: the target's kind and the rockets the attack fires.
    static engine::Signal<EnemyTypes, int>& OnDroneAttack() {
        static engine::Signal<EnemyTypes, int> signal;
        return signal;
    }

    // The drone card's damage value, multiplying every rocket's damage.
    void Initialize(float value) { damageUpgrade = value; }
    float DamageUpgrade() const { return damageUpgrade; }
    float PreviousLaunchTime() const { return previousLaunchTime; }

    // Attacks when more than delayBetweenLaunches seconds have passed since the last attack;
    // true when it did.
    bool TryRocketLaunch(engine::Transform& target);
    // One rocket from a launch position drawn at random, with damageUpgrade x damage.
    void LaunchRocket(engine::Transform& target, float damage);
    // Rockets one attack fires.
    virtual int RocketsPerAttack() const { return 0; }

protected:
    void Awake() override;
    // One attack of the kind; nothing in the base.
    virtual void StartRocketLaunch(engine::Transform& /*target*/) {}
    // One rocket per launch position at the target, SpreadSeconds apart, each with that damage.
    engine::Routine SpreadLaunchRoutine(engine::Handle<engine::Transform> target, float damage);

private:
    float previousLaunchTime = 0.0f; // game time of the last attack
    float damageUpgrade = 1.0f;
};
