#pragma once

#include "game/battle/support/DroneRocketLauncher.h"

// One rocket per attack with the whole damage.
class DroneSingleRocketLauncher : public DroneRocketLauncher {
public:
    // Authored
    float totalDamage = 1.0f; // of one attack, before the card's damage value

    static constexpr auto Fields() {
        return engine::JsonFields<DroneSingleRocketLauncher>(
            "DroneSingleRocketLauncher",
            engine::Field("totalDamage", &DroneSingleRocketLauncher::totalDamage));
    }

    int RocketsPerAttack() const override { return 1; }

protected:
    void StartRocketLaunch(engine::Transform& target) override { LaunchRocket(target, totalDamage); }
};
