/*
 * Stands in for the game flow, home screen, game modes, battle tally and second gun that
 * progression code looks up through GameServices. A test sets the public fields to choose the
 * answers, runs the code, and reads recorded calls and stored values back from the same objects.
 * ProgressionFakes holds one of each and ties their registration to its own lifetime, so it has to
 * exist before the code under test asks for a service.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IHomeScreen.h"
#include "game/progression/services/IBattleTally.h"
#include "game/progression/services/IProgressionFlow.h"
#include "game/progression/services/IProgressionModes.h"
#include "game/progression/services/ISecondGunSource.h"

// Stand-ins for what progression asks of the layers around it, registered for a test's lifetime.

// The flow and the home screen: the map's battle start, the boss gold, the end screen's way home.
struct FakeFlow final : IProgressionFlow, IHomeScreen {
    int homeOpenings = 0;
    std::vector<GameplayType> battlesStarted;
    int bossGold = 0;
    // Keeps every number asked for, in order, so a test can check how often the question came as
    // well as what it was.
    std::vector<int> bossGoldAsked;
    bool debugMode = false;

    void HideUnstablePopups() override {}
    void OpenHomeAfterBattle() override { ++homeOpenings; }
    void StartBattle(GameplayType gameplayType) override { battlesStarted.push_back(gameplayType); }
    int GetGoldAmountWithBossNumber(int bossLevelNumber) override {
        bossGoldAsked.push_back(bossLevelNumber);
        return bossGold;
    }
    bool DebugMode() const override { return debugMode; }
};

struct FakeModes final : IProgressionModes {
    ActorManager::ProfileData player;
    ActorManager::ProfileData opponent;
    int kills = 0;
    float revengeMultiplier = 2.0f;
    // Holds copies of the names, so the entries can still be read after the panel is destroyed.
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
        // A kind that the test did not set counts as zero, and looking it up adds no entry to the
        // map.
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
    // A gun is present by default; a test that needs none resets the optional.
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
        // One object answers for both the flow and the home screen, so battles started and returns
        // home are recorded in the same place.
        GameServices::Register<IProgressionFlow>(flow);
        GameServices::Register<IHomeScreen>(flow);
        GameServices::Register<IProgressionModes>(modes);
        GameServices::Register<IBattleTally>(tally);
        GameServices::Register<ISecondGunSource>(secondGun);
    }
    ~ProgressionFakes() {
        GameServices::Unregister<IProgressionFlow>(flow);
        GameServices::Unregister<IHomeScreen>(flow);
        GameServices::Unregister<IProgressionModes>(modes);
        GameServices::Unregister<IBattleTally>(tally);
        GameServices::Unregister<ISecondGunSource>(secondGun);
    }
    // A copy would hold fakes that were never registered, yet its destructor would try to
    // unregister them.
    ProgressionFakes(const ProgressionFakes&) = delete;
    ProgressionFakes& operator=(const ProgressionFakes&) = delete;
};
