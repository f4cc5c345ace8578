/*
 * Runs the game's startup and checks the state GameManager ends in: save loaded, home open, frame
 * rate capped and optional features started. Tests prepare preferences, remote configuration or
 * scenes first, because startup reads them, then boot and step until the manager exists.
 */
#include <gtest/gtest.h>

#include "game/core/flow/GameManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/startup/Preload.h"
#include "game/modes/DuelBattleManager.h"
#include "tests/game/core/startup/StartupTestSupport.h"

using Modules::Home::Scripts::Managers::GameManager;

namespace {

using GameManagerStart = StartupTest;

} // namespace

TEST_F(GameManagerStart, MainSceneOpenedDirectlyStartsAgainThroughPreloadWithoutLoadingTheSave) {
    BenchmarkDone();
    sceneManager.LoadScene("MainScene", engine::LoadSceneMode::Single);
    EXPECT_EQ(sceneManager.GetSceneByName("MainScene"), nullptr);
    ASSERT_NE(sceneManager.GetSceneByName("Preload"), nullptr);
    // Being sent back to Preload must happen before the save is touched; the key appears after the
    // step below.
    EXPECT_FALSE(prefs.HasKey("game_data"));

    Step(1);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsStarted());
    EXPECT_TRUE(prefs.HasKey("game_data"));
    EXPECT_EQ(DataManager::Instance()->GetCoinsAmount(), DataManager::FirstSaveCoins);
    EXPECT_EQ(sceneManager.ActiveScene()->Name(), "MainScene");
}

TEST_F(GameManagerStart, StartLoadsTheSaveCopiesTheDebugSwitchAndOpensHomeAtMostAtThirtyFrames) {
    BenchmarkDone();
    // Both entries must be stored before Boot, as startup reads them.
    ASSERT_TRUE(prefs.SetString("debug_data", R"({"DebugMode":true})").Ok());
    ASSERT_TRUE(prefs.SetString("game_data", R"({"coinsAmount":42,"levelNumber":3})").Ok());
    Boot();
    Step(2);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->DebugMode());
    EXPECT_FALSE(game->IsBattling());
    EXPECT_EQ(game->LastGameplayType(), GameplayType::Defence);
    EXPECT_FALSE(game->isOnboardingLevel);
    EXPECT_EQ(DataManager::Instance()->GetCoinsAmount(), 42);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);

    // A tier capped below 30 caps the home screen too.
    QualityManager::Instance()->qualityTiers[2].TargetFPS = 24;
    // Opening home again applies the changed tier: the lower of 30 and 24 is used.
    game->OpenHome();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 24);
}

TEST_F(GameManagerStart, ANewPlayerIsAnOnboardingPlayer) {
    BenchmarkDone();
    Boot();
    Step(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
    // No save was stored beforehand, unlike the test above, where a save at level 3 gives false.
    EXPECT_TRUE(GameManager::Instance()->isOnboardingLevel);
}

TEST_F(GameManagerStart, DeveloperLevelJumpOpensHome) {
    BenchmarkDone();
    Boot();
    Step(2);
    // Drops the startup messages, so the one found below comes from the level jump.
    logCapture.Clear();
    DataManager::Instance()->ForceSetLevelNumber(4);
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Info, "GameManager - OpenHome"));
}

TEST_F(GameManagerStart, FeatureManagersStartOnlyWhenTheirRemoteSwitchIsOn) {
    for (bool duels : {false, true}) {
        SCOPED_TRACE(duels);
        BenchmarkDone();
        // Joins the pieces into one JSON object whose switch is false on the first pass and true
        // on the second.
        ASSERT_TRUE(
            sdk.LoadRemoteConfigText(engine::Str(R"({"LevelRemoteSettings": {"duelBattlesAvailable": )",
                                                 duels ? "true" : "false", "}}"))
                .Ok());
        int refreshed = 0;
        engine::Subscription duelInit;
        // Replaces the main scene with one that has the duel manager. The subscription is made
        // before the rest of the scene is built, so a refresh during startup is counted.
        sceneManager.RegisterScene("MainScene", [&](engine::Scene& scene) {
            DuelBattleManager& duel = scene.Spawn<DuelBattleManager>("DuelBattleManager");
            duelInit = duel.OnPlayerProfileDataRefreshed.Subscribe([&](const auto&) { ++refreshed; });
            StartupScenes::BuildMainScene(scene);
        });
        Boot();
        Step(1);
        ASSERT_NE(GameManager::Instance(), nullptr);
        // Exactly one refresh when switched on, which also rules out a double start.
        EXPECT_EQ(refreshed, duels ? 1 : 0);
    }
}
