#pragma once

#include "game/battle/BattleServices.h"

// The reward services as the battle asks for them; a manager that is not loaded is skipped.
class ProgressionBattleRules : public IBattleProgression {
public:
    void ChestRewardCollected() override;
    void SetPrevLevelCollectedStars(int stars) override;
};
