/*
 * Clears the previous duel's result; at 0 to 0, PLayerWins is false.
 */
#include "game/modes/DuelBattleOrganizer.h"

void DuelBattleOrganizer::Init() {
    playerKills = 0;
    opponentKills = 0;
    _battleEnded = false;
}
