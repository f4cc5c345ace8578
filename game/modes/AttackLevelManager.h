#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

class AircraftController;
class AttackBaseLevelController;

// Builds the enemy base of an attack battle and hands the player the first aircraft.
//
// FIXME: base generation, the destroyed-bases bar, the player's aircraft and the attack camera
// come with the attack battle.
class AttackLevelManager : public MonoManager<AttackLevelManager> {
public:
    engine::Handle<AttackBaseLevelController> currentAttackBaseLevelController;

    void GenerateAttackBaseLevel();
    void StartFirstAircraft(AircraftController& aircraft);
    // The aircraft the player currently flies is alive; false while the player flies none.
    bool PlayerWins() const { return false; }
};
