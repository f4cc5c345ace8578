#pragma once

#include "game/core/services/IBattleModes.h"

// The duel, attack and home-base rules as the battle asks for them. Each call resolves the
// manager concerned; a manager that is not loaded answers as no rule would.
class ModesBattleRules : public IBattleModes {
public:
    // Duel
    void InitDuel() override;
    bool IsDuelBattleEnded() const override;
    bool DuelPlayerWins() const override;
    int DuelEarnedStars() const override;
    void DuelWin() override;
    void DuelLose() override;

    // Attack
    void GenerateAttackBaseLevel() override;
    float AttackWaveHeightIncrement() const override;
    bool AttackPlayerWins() const override;
    int AttackEarnedStars() const override;
    bool IsInRevengeBattle() const override;
    float RevengeBattlesRewardMultiplier() const override;
    void DestroyHomeBase() override;

    // Base building
    bool IsBaseSystemActive() const override;
};
