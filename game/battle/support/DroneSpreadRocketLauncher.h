#pragma once

#include "game/battle/support/DroneRocketLauncher.h"

// One rocket per launch position at the same target, 0.1 s apart, sharing the damage; a new
// attack replaces a running one. The triple and quadruple launchers are this with their own
// authored names (Self::FieldsName).
template <class Self> class DroneSpreadRocketLauncher : public DroneRocketLauncher {
public:
    // Authored
    float totalDamage = 1.0f; // of one attack, before the card's damage value

    static constexpr auto Fields() {
        return engine::JsonFields<Self>(Self::FieldsName,
                                        engine::Field<Self, float>("totalDamage", &Self::totalDamage));
    }

    int RocketsPerAttack() const override { return static_cast<int>(launchPositions.size()); }

protected:
    void StartRocketLaunch(engine::Transform& target) override {
        StopRoutine(LaunchRoutineC);
        const float each =
            launchPositions.empty() ? 0.0f : totalDamage / static_cast<float>(launchPositions.size());
        LaunchRoutineC = StartRoutine(SpreadLaunchRoutine(engine::Handle<engine::Transform>(&target), each));
    }

private:
    engine::RoutineHandle LaunchRoutineC;
};
