#pragma once

#include "game/core/GameTypes.h"

// The record of the upcoming or running battle, made new when the home screen opens and again
// when a battle starts; not saved.
// FIXME: the per-kind tally of destroyed units and the speedup cards found come with the battle.
struct BattleGameData {
    BattleOpponentType opponentType = BattleOpponentType::Bot; // Bot or Boss; Bot for attack battles
    GameplayType gameplayType = GameplayType::Defence;
    bool isRevenge = false;         // an attack battle started from the revenge list
    int collectedRewardsAmount = 0; // card packs picked up in the battle
    int collectedStarsAmount = 0;   // stars won in a duel or attack battle
    int collectedGoldsAmount = 0;   // gold bars paid for the battle
};
