#include "game/modes/AttackLevelManager.h"

#include "game/modes/AttackBaseLevelController.h"

void AttackLevelManager::GenerateAttackBaseLevel() {
    // FIXME: a random base layout matching the battle's environment, at its attack position.
}

void AttackLevelManager::StartFirstAircraft(AircraftController& /*aircraft*/) {
    // FIXME: makes the unit the player's aircraft and starts the attack camera on it.
}
