#pragma once

#include "game/core/GameTypes.h"

// The game flow as progression reaches it: the end screen's way home, the map's battle start
// and the boss gold of the map's badges. The home layer registers its implementation in
// ProgressionServices; the null flow does nothing and answers 0.
class IProgressionFlow {
public:
    virtual ~IProgressionFlow() = default;

    // The way home from a battle's end screen (blur off, home UI camera, then the flow's way home).
    virtual void OpenHomeAfterBattle() = 0;
    // Starts a battle of that mode.
    virtual void StartBattle(GameplayType gameplayType) = 0;
    // Gold bars of a boss level; the same boss level number always gives the same amount.
    virtual int GetGoldAmountWithBossNumber(int bossLevelNumber) = 0;
};
