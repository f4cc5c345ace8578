#pragma once

#include "engine/scene/Component.h"
#include "game/progression/services/IProgressionFlow.h"
#include "game/progression/services/IProgressionModes.h"

// What the results screens and the mission map ask of the game flow and of the attack and duel
// modes, answered from the home scene: registered in GameServices while it lives. A manager that
// is not loaded is skipped (and answers the null default).
class ProgressionHostBridge : public engine::Component, public IProgressionFlow, public IProgressionModes {
public:
    // IProgressionFlow
    void StartBattle(GameplayType gameplayType) override;
    int GetGoldAmountWithBossNumber(int bossLevelNumber) override;
    bool DebugMode() const override;

    // IProgressionModes
    ActorManager::ProfileData DuelPlayerProfile() const override;
    ActorManager::ProfileData DuelOpponentProfile() const override;
    int DuelPlayerKills() const override;
    float RevengeBattlesRewardMultiplier() const override;
    void ShowProfile(engine::SceneObject& panel, const ActorManager::ProfileData& profile) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
