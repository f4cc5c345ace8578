#pragma once

#include "game/core/services/IBattleProgression.h"

// The reward services as the battle asks for them; a manager that is not loaded is skipped.
class ProgressionBattleRules : public IBattleProgression {
public:
    void ChestRewardCollected() override;
    void SetPrevLevelCollectedStars(int stars) override;
};
