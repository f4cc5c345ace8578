#pragma once

#include "game/core/GameTypes.h"

// The game flow as progression reaches it beyond IGameFlow: the map's battle start, the boss
// gold of the map's badges and the debug switch read at start-up. The home layer registers its implementation
// in GameServices; the null flow does nothing and answers 0. (The end screen's way home is IHomeScreen's.)
class IProgressionFlow {
public:
    virtual ~IProgressionFlow() = default;

    // Starts a battle of that mode.
    virtual void StartBattle(GameplayType gameplayType) = 0;
    // Gold bars of a boss level; the same boss level number always gives the same amount.
    virtual int GetGoldAmountWithBossNumber(int bossLevelNumber) = 0;
    // The saved debug switch as the game read it at start-up.
    virtual bool DebugMode() const { return false; }
};
