#pragma once

#include "game/core/services/IGameFlow.h"

// A game flow that answers Defence and does nothing; registered (GameServices) where a class
// only needs a flow to be there.
class StubGameFlow final : public IGameFlow {
public:
    GameplayType LastGameplayType() const override { return GameplayType::Defence; }
    void OpenHome() override {}
    void OpenHomeAfterBattle() override {}
    void SetRenderingGameplayMode() override {}
    void BattleSceneReady() override {}
    bool IsOnboardingLevel() const override { return false; }
    int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return 0; }
    // Raises OnBattleFinished, as the flow does at a battle's end.
    void FinishBattle() { RaiseBattleFinished(); }
};
