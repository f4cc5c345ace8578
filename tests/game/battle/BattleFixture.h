#pragma once
// A battle built as the game builds it, on a copy of the bundled assets that a test may add to:
// the long-lived managers of the home scene (DataManager with a loaded save, the battle record),
// a physics world and an input system, then "BattleScene" loaded additively with the battle's
// builder. The game's services and remote settings are reset around each test (GameTest), the
// weapons' services too.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/services/IBattleProgression.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/startup/Preload.h"
#include "game/records/GameData.h"
#include "game/weapons/services/WeaponServices.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/TempDir.h"

namespace battle_test {

inline constexpr const char* TestBattleScene = "TestBattle";

// Battle services of a test: records what the battle asks of the modes, the flow and the
// reward services, and answers as the test sets it.
struct FakeModes : IBattleModes {
    bool baseSystemActive = false;
    bool duelPlayerWins = false;
    bool attackPlayerWins = false;
    bool revenge = false;
    bool duelEnded = false;
    int duelStars = 0;
    int attackStars = 0;
    int duelWins = 0;
    int duelLosses = 0;
    int duelInits = 0;
    int homeBaseDestroyed = 0;
    bool IsBaseSystemActive() const override { return baseSystemActive; }
    bool DuelPlayerWins() const override { return duelPlayerWins; }
    bool AttackPlayerWins() const override { return attackPlayerWins; }
    bool IsInRevengeBattle() const override { return revenge; }
    float RevengeBattlesRewardMultiplier() const override { return 1.5f; }
    int DuelEarnedStars() const override { return duelStars; }
    int AttackEarnedStars() const override { return attackStars; }
    bool IsDuelBattleEnded() const override { return duelEnded; }
    void DuelWin() override { ++duelWins; }
    void DuelLose() override { ++duelLosses; }
    void InitDuel() override { ++duelInits; }
    void DestroyHomeBase() override { ++homeBaseDestroyed; }
};

struct FakeFlow : IGameFlow {
    bool onboarding = false;
    int bossGold = 0;
    bool IsOnboardingLevel() const override { return onboarding; }
    int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return bossGold; }
    GameplayType LastGameplayType() const override { return GameplayType::Defence; }
    void OpenHome() override {}
    void OpenHomeAfterBattle() override {}
    void SetRenderingGameplayMode() override {}
    void BattleSceneReady() override {}
};

struct FakeProgression : IBattleProgression {
    int chests = 0;
    int stars = -1;
    void ChestRewardCollected() override { ++chests; }
    void SetPrevLevelCollectedStars(int value) override { stars = value; }
};

class BattleTest : public GameTest {
protected:
    BattleTest() {
        std::filesystem::copy(FLAK_ASSETS_DIR, assets.Path(), std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(assets.Path());
        GameServices::Register<IBattleModes>(modes);
        GameServices::Register<IGameFlow>(flow);
        GameServices::Register<IBattleProgression>(progression);

        data = &TestScene().Spawn<DataManager>("DataManager");
        data->LoadGameData();
        // The start scene's manager, found but never run (its object is inactive).
        engine::SceneObject& preload = TestScene().CreateObject("Preload");
        preload.SetActive(false);
        preload.AddComponent<Preload>();
        battleData = &TestScene().Spawn<BattleGameDataManager>("BattleGameDataManager");
        subscriptions +=
            BattleEvents::BattleEnded().Subscribe([this](GameplayType type, BattleResult result) {
                endings.push_back({type, result});
            });
        subscriptions += BattleEvents::SceneStarted().Subscribe([this] { ++scenesStarted; });
        subscriptions += BattleEvents::HomeRequested().Subscribe([this] { ++homeRequests; });
    }

    ~BattleTest() override {
        subscriptions.Clear();
        engine::Resources::Reset();
        GameServices::Unregister<IBattleModes>(modes);
        GameServices::Unregister<IGameFlow>(flow);
        GameServices::Unregister<IBattleProgression>(progression);
        WeaponServices::Reset();
        engine::RenderSettings::Reset();
    }

    // Writes (or replaces) a JSON asset of the test's assets folder: "battle/waves/T_Wave".
    void WriteAsset(const std::string& name, const std::string& json) {
        const std::filesystem::path file = assets.Path() / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
        engine::Resources::ClearCache();
    }

    // The saved mission counters of the player.
    void SetLevel(int levelNumber, int totalLevelNumber) {
        data->GameData().levelNumber = levelNumber;
        data->GameData().totalLevelNumber = totalLevelNumber;
    }

    // Loads the battle scene with its builder (as the game does) for a battle of that type and
    // steps until the battle manager has run its start.
    void LoadBattle(GameplayType type = GameplayType::Defence) {
        battleData->InitializeUpcomingLevelData(type);
        battleData->BattleGameStarted();
        const auto loaded = BattleSceneBuilder::LoadValues();
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        const SceneAsset values = loaded.Value();
        sceneManager.RegisterScene(
            TestBattleScene, [values](engine::Scene& scene) { BattleSceneBuilder::Build(scene, values); });
        sceneManager.LoadScene(TestBattleScene, engine::LoadSceneMode::Additive);
        Step(2);
    }

    // Steps one frame at a time until the condition holds; false after `limit` frames.
    template <class Condition> bool StepUntil(Condition condition, int limit = 3600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Step(1);
        }
        return condition();
    }

    BattleManager& Battle() { return *BattleManager::Instance(); }
    BattleLevelManager& Level() { return *BattleLevelManager::Instance(); }
    BattleGunSystemManager& Turret() { return *BattleGunSystemManager::Instance(); }
    WaveController& Wave() { return *Level().CurrentWave(); }
    // The current wave's units, alive or not.
    std::vector<AircraftController*> Units() {
        std::vector<AircraftController*> units;
        for (const auto& handle : Wave().aircraftControllers)
            if (AircraftController* unit = handle.Get()) units.push_back(unit);
        return units;
    }
    // Departs and kills every unit of the current wave, with no killer.
    void KillCurrentWave() {
        for (AircraftController* unit : Units())
            unit->ForceKill();
    }

    struct Ending {
        GameplayType type;
        BattleResult result;
    };

    TempDir assets;
    FakeModes modes;
    FakeFlow flow;
    FakeProgression progression;
    engine::PhysicsWorld physics{frameLoop};
    engine::Input input;
    DataManager* data = nullptr;
    BattleGameDataManager* battleData = nullptr;
    std::vector<Ending> endings;
    int scenesStarted = 0;
    int homeRequests = 0;
    engine::SubscriptionSet subscriptions;
};

} // namespace battle_test
