#pragma once

#include "game/core/base/MonoManager.h"

// The running duel's rules in the battle scene.
//
// FIXME: progress records, kill counting from the battle, the time or kill limit and the HUD
// timer come with the duel match rules.
class DuelBattleOrganizer : public MonoManager<DuelBattleOrganizer> {
public:
    int playerKills = 0;
    int opponentKills = 0;
    // The match is over; the turret ignores the fire button and stops aiming once it is set.
    bool _battleEnded = false;

    // Starts the duel's rules at the end of the battle's initialisation.
    void Init();
    // A tie counts as a loss.
    bool PLayerWins() const { return playerKills > opponentKills; }
};
