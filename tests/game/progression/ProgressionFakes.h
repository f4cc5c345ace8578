#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/progression/services/IBattleTally.h"
#include "game/progression/services/IProgressionFlow.h"
#include "game/progression/services/IProgressionModes.h"
#include "game/progression/services/ISecondGunSource.h"
#include "game/progression/services/ProgressionServices.h"

// Stand-ins for what progression asks of the layers around it, registered for a test's lifetime.

struct FakeFlow final : IProgressionFlow {
    int homeOpenings = 0;
    std::vector<GameplayType> battlesStarted;
    int bossGold = 0;
    std::vector<int> bossGoldAsked;

    void OpenHomeAfterBattle() override { ++homeOpenings; }
    void StartBattle(GameplayType gameplayType) override { battlesStarted.push_back(gameplayType); }
    int GetGoldAmountWithBossNumber(int bossLevelNumber) override {
        bossGoldAsked.push_back(bossLevelNumber);
        return bossGold;
    }
};

struct FakeModes final : IProgressionModes {
    ActorManager::ProfileData player;
    ActorManager::ProfileData opponent;
    int kills = 0;
    float revengeMultiplier = 2.0f;
    std::vector<std::pair<std::string, std::string>> shown; // panel object name, profile name

    ActorManager::ProfileData DuelPlayerProfile() const override { return player; }
    ActorManager::ProfileData DuelOpponentProfile() const override { return opponent; }
    int DuelPlayerKills() const override { return kills; }
    float RevengeBattlesRewardMultiplier() const override { return revengeMultiplier; }
    void ShowProfile(engine::SceneObject& panel, const ActorManager::ProfileData& profile) override {
        shown.emplace_back(panel.Name(), profile.Name);
    }
};

struct FakeTally final : IBattleTally {
    std::map<EnemyTypes, int> destroyed;
    int coins = 0;
    int loot = 0;
    std::optional<SpeedupCounts> speedups;

    int DestroyedUnitsAmount(EnemyTypes kind) const override {
        const auto found = destroyed.find(kind);
        return found != destroyed.end() ? found->second : 0;
    }
    int TotalCoinsForDestroyedUnits() const override { return coins; }
    void SetTotalCoinsForDestroyedUnits(int value) override { coins = value; }
    int TotalLootForDestroyedUnits() const override { return loot; }
    void SetTotalLootForDestroyedUnits(int value) override { loot = value; }
    std::optional<SpeedupCounts> CollectedSpeedups() const override { return speedups; }
};

struct FakeSecondGun final : ISecondGunSource {
    std::optional<SecondGunInfo> gun = SecondGunInfo{"gun_2", "Twin Cannon", false, 10};

    std::optional<SecondGunInfo> SecondGun() const override { return gun; }
};

// Every fake registered for as long as it lives.
struct ProgressionFakes {
    FakeFlow flow;
    FakeModes modes;
    FakeTally tally;
    FakeSecondGun secondGun;

    ProgressionFakes() {
        ProgressionServices::Reset();
        ProgressionServices::Register<IProgressionFlow>(flow);
        ProgressionServices::Register<IProgressionModes>(modes);
        ProgressionServices::Register<IBattleTally>(tally);
        ProgressionServices::Register<ISecondGunSource>(secondGun);
    }
    ~ProgressionFakes() { ProgressionServices::Reset(); }
    ProgressionFakes(const ProgressionFakes&) = delete;
    ProgressionFakes& operator=(const ProgressionFakes&) = delete;
};
