// The battle in the game flow: the real "BattleScene" reports its start and its end to
// GameManager, which tallies and goes home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/resources/Resources.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/home/scenes/StartupScenes.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/autopilot/ResultsAutopilot.h"
#include "tests/game/home/flow/FlowFixture.h"
#include "tests/support/TempDir.h"

using namespace flow_test;

namespace {

class BattleInTheFlow : public FlowTest {
protected:
    BattleInTheFlow() {
        std::filesystem::copy(FLAK_ASSETS_DIR, assets.Path(), std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(assets.Path());
        // The battle scene as the game registers it, battle and all.
        const auto home = MainSceneAssets::Load();
        sceneManager.RegisterScene(
            BattleSceneName, [](engine::Scene& scene) { StartupScenes::BuildBattleScene(scene); },
            home ? home.Value().layout.battleScene.asyncLoadFrames : 3);
    }
    ~BattleInTheFlow() override { engine::Resources::Reset(); }

    void KillEveryWave() {
        while (BattleManager::Instance() != nullptr && BattleManager::Instance()->IsGameStarted()) {
            BattleLevelManager* level = BattleLevelManager::Instance();
            if (WaveController* wave = level->CurrentWave())
                for (const auto& unit : wave->aircraftControllers)
                    if (AircraftController* alive = unit.Get(); alive != nullptr && alive->IsAlive())
                        alive->ForceKill();
            Step(10);
        }
    }

    TempDir assets;
};

} // namespace

TEST_F(BattleInTheFlow, AWonBattleIsTalliedByTheFlowWhichRaisesTheMissionAndComesHome) {
    BootAtLevel(3);
    int finished = 0;
    int home = 0;
    const engine::Subscription a = Game().OnBattleFinished.Subscribe([&] { ++finished; });
    const engine::Subscription b = Game().OnOpenHomeAfterBattle.Subscribe([&] { ++home; });
    const int coins = Data().GetCoinsAmount();
    Game().StartBattle(GameplayType::Defence);
    ASSERT_TRUE(StepUntil(
        [&] { return BattleManager::Instance() != nullptr && BattleManager::Instance()->IsGameStarted(); }));
    EXPECT_FALSE(IsMenuShown()); // the flow took the battle scene's start
    KillEveryWave();
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
    EXPECT_TRUE(IsEndScreenOpen());
    EXPECT_EQ(Data().GetLevelNumber(), 4);
    // Level_1's ten units, every one of them counted (no killer: the player's count).
    const int paid = Record().destroyedUnitsData.totalCoinsForDestroyedUnits;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Data().GetCoinsAmount(), coins + paid);
    // The results screen counts the record's coins up and lists the kinds destroyed.
    ASSERT_TRUE(StepUntil([] { return ResultsAutopilot::ContinueButton() != nullptr; }));
    const OldBattleEndView& view = *OldBattleEndView::Instance();
    EXPECT_EQ(WidgetSteps::WholeNumberOf(view.coinAmountText), paid);
    EXPECT_FALSE(view.destroyedEnemiesContainer->Children().empty());
    Step(60);
    TapContinue();
    ASSERT_TRUE(StepUntil([&] {
        TapUnlockRevealContinue(); // the cards the win unlocked are revealed on the way home
        return home == 1;
    }));
    EXPECT_FALSE(IsBattleSceneThere());
    EXPECT_TRUE(IsMenuShown());
    EXPECT_EQ(finished, 1);
}

TEST_F(BattleInTheFlow, ABattleThatCannotStartSendsThePlayerHomeAndChangesNothing) {
    BootAtLevel(3);
    std::ofstream(assets / "LevelConfigs/Level_1.json") << "{ \"waveControllers\": [";
    engine::Resources::ClearCache();
    int finished = 0;
    int home = 0;
    const engine::Subscription a = Game().OnBattleFinished.Subscribe([&] { ++finished; });
    const engine::Subscription b = Game().OnOpenHomeAfterBattle.Subscribe([&] { ++home; });
    const int coins = Data().GetCoinsAmount();
    Game().StartBattle(GameplayType::Defence);
    ASSERT_TRUE(StepUntil([&] { return home == 1; }, 1200));
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "LevelConfigs/Level_1"));
    EXPECT_FALSE(IsBattleSceneThere());
    EXPECT_TRUE(IsMenuShown());
    EXPECT_FALSE(IsLoaderOpen());
    EXPECT_FALSE(Game().IsBattling());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Data().GetLevelNumber(), 3);
    EXPECT_EQ(Data().GetCoinsAmount(), coins);
}

TEST_F(BattleInTheFlow, TheDeveloperEndScreenModeEndsTheRunningBattleOnceThroughTheBattle) {
    BootAtLevel(3);
    int finished = 0;
    const engine::Subscription a = Game().OnBattleFinished.Subscribe([&] { ++finished; });
    Game().DebugLevelEndScreen();
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 600));
    EXPECT_FALSE(BattleManager::Instance()->IsGameStarted()); // the battle itself has ended
    EXPECT_EQ(Record().destroyedUnitsData.helicoptersData.destroyedUnitsAmount, 5); // the developer values
    KillEveryWave();
    Step(600);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Data().GetLevelNumber(), 4);
}

TEST_F(BattleInTheFlow, NothingOfTheBattleOutlivesItsScene) {
    BootAtLevel(3);
    int home = 0;
    const engine::Subscription b = Game().OnOpenHomeAfterBattle.Subscribe([&] { ++home; });
    // The results screen's destroyed-unit lines belong to the home scene: they stay until the next
    // results screen replaces them, and are counted apart.
    const std::function<std::size_t(const engine::Transform&)> subtree = [&](const engine::Transform& root) {
        std::size_t objects = 1;
        for (const engine::Transform* child : root.Children())
            objects += subtree(*child);
        return objects;
    };
    const auto lineObjects = [&] {
        const engine::RectTransform* container =
            OldBattleEndView::Instance()->destroyedEnemiesContainer.Get();
        return container != nullptr ? subtree(*container) - 1 : 0;
    };
    const auto count = [&] {
        std::size_t objects = 0;
        for (engine::Scene* scene : sceneManager.AllScenes())
            if (scene->Name() != BattleSceneName) objects += scene->ObjectCount();
        return objects - lineObjects();
    };
    const std::size_t before = count();
    Game().StartBattle(GameplayType::Defence);
    ASSERT_TRUE(StepUntil(
        [&] { return BattleManager::Instance() != nullptr && BattleManager::Instance()->IsGameStarted(); }));
    // The turret fires for a while: shells, hit effects and muzzle flashes come from the pools.
    BattleGunSystemManager::Instance()->PropagateShootCommand();
    Step(300);
    KillEveryWave();
    ASSERT_TRUE(StepUntil([&] { return IsEndScreenOpen(); }));
    Step(60);
    TapContinue();
    ASSERT_TRUE(StepUntil([&] {
        TapUnlockRevealContinue(); // the cards the win unlocked are revealed on the way home
        return home == 1;
    }));
    Step(30); // the reveal's 0.2 s fade-out ends and its copy of the card goes with it
    EXPECT_EQ(count(), before);
    EXPECT_GT(lineObjects(), 0u); // the kills were counted on the results screen
}
