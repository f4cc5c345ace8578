/*
 * Drives the home game manager through startup, battle starts and battle endings, and reads the
 * results back from the save, the loaded scenes, the log and the frame rate cap. The first group
 * boots from Preload or opens MainScene directly, and the stepped frames let the scene change and
 * the manager's start happen. The second group begins with BootAtLevel, which must run before the
 * fixture's Game, Data and Record are used. There the test plays the battle scene's part, calling
 * BattleSceneLoaded or BattleCompleted itself. Between steps no game time passes, so frame counts
 * stand for durations.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/startup/Preload.h"
#include "game/home/flow/GameManager.h"
#include "game/modes/DuelBattleManager.h"
#include "tests/game/home/flow/FlowFixture.h"
#include "tests/game/home/scenes/StartupTestSupport.h"

using Modules::Home::Scripts::Managers::GameManager;

namespace {

using GameManagerStart = StartupTest;

} // namespace

TEST_F(GameManagerStart, MainSceneOpenedDirectlyStartsAgainThroughPreloadWithoutLoadingTheSave) {
    BenchmarkDone();
    sceneManager.LoadScene("MainScene", engine::LoadSceneMode::Single);
    EXPECT_EQ(sceneManager.GetSceneByName("MainScene"), nullptr);
    ASSERT_NE(sceneManager.GetSceneByName("Preload"), nullptr);
    // The missing key shows that the direct opening wrote no save; the same key is there one frame
    // later, once the manager has started from Preload.
    EXPECT_FALSE(prefs.HasKey("game_data"));

    Step(1);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsStarted());
    EXPECT_TRUE(prefs.HasKey("game_data"));
    // With no game_data stored beforehand, the coins must equal the amount a first save is given.
    EXPECT_EQ(DataManager::Instance()->GetCoinsAmount(), DataManager::FirstSaveCoins);
    EXPECT_EQ(sceneManager.ActiveScene()->Name(), "MainScene");
}

TEST_F(GameManagerStart, StartLoadsTheSaveCopiesTheDebugSwitchAndOpensHomeAtMostAtThirtyFrames) {
    BenchmarkDone();
    // Both texts have to be stored before Boot, because the start reads them. The level is 3, so
    // this player does not count as onboarding.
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
    // The changed tier takes effect when home is opened again. The lower limit wins: 24 against
    // the home screen's 30 gives 24. Entry 2 must be the tier in use for this to show.
    game->OpenHome();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 24);
}

TEST_F(GameManagerStart, ANewPlayerIsAnOnboardingPlayer) {
    BenchmarkDone();
    Boot();
    Step(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->isOnboardingLevel);
}

TEST_F(GameManagerStart, DeveloperLevelJumpOpensHome) {
    BenchmarkDone();
    Boot();
    Step(2);
    // Booting opens home as well, so the log is emptied first. Otherwise the line from startup
    // would satisfy the check without the level jump doing anything.
    logCapture.Clear();
    DataManager::Instance()->ForceSetLevelNumber(4);
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Info, "GameManager - OpenHome"));
}

TEST_F(GameManagerStart, FeatureManagersStartOnlyWhenTheirRemoteSwitchIsOn) {
    // Both passes share one fixture, so each one finishes the benchmark, loads its own remote text
    // and registers MainScene again before it boots.
    for (bool duels : {false, true}) {
        SCOPED_TRACE(duels);
        BenchmarkDone();
        ASSERT_TRUE(
            sdk.LoadRemoteConfigText(engine::Str(R"({"LevelRemoteSettings": {"duelBattlesAvailable": )",
                                                 duels ? "true" : "false", "}}"))
                .Ok());
        int refreshed = 0;
        engine::Subscription duelInit;
        // The duel manager is spawned by hand ahead of the usual scene content, so that the
        // subscription exists before the manager can start and raise its first refresh.
        // Subscribing after Boot would miss it.
        sceneManager.RegisterScene("MainScene", [&](engine::Scene& scene) {
            DuelBattleManager& duel = scene.Spawn<DuelBattleManager>("DuelBattleManager");
            duelInit = duel.OnPlayerProfileDataRefreshed.Subscribe([&](const auto&) { ++refreshed; });
            StartupScenes::BuildMainScene(scene);
        });
        Boot();
        Step(1);
        ASSERT_NE(GameManager::Instance(), nullptr);
        EXPECT_EQ(refreshed, duels ? 1 : 0);
    }
}

namespace {

using GameManagerFlow = flow_test::FlowTest;

} // namespace

TEST_F(GameManagerFlow, AGameplayTypeOutsideTheThreeIsRefusedAndChangesNothing) {
    BootAtLevel(3);
    const auto bogus = static_cast<GameplayType>(7);
    int finished = 0;
    const engine::Subscription notice = Game().OnBattleFinished.Subscribe([&] { ++finished; });
    // Caught by hand instead of with EXPECT_THROW, because the message is compared too. If nothing
    // is thrown, the ADD_FAILURE line reports it.
    try {
        Game().StartBattle(bogus);
        ADD_FAILURE() << "StartBattle took a gameplay type outside the three";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "gameplayType");
    }
    // The refusal has to come before any state is written: no battle flag, the last type and the
    // record still Defence, and no loader left open.
    EXPECT_FALSE(Game().IsBattling());
    EXPECT_EQ(Game().LastGameplayType(), GameplayType::Defence);
    EXPECT_EQ(Record().gameplayType, GameplayType::Defence);
    EXPECT_FALSE(IsLoaderOpen());

    // Completing with the bad type must throw before the notice goes out and before the level
    // moves on from 3.
    EXPECT_THROW(Game().BattleCompleted(bogus), std::out_of_range);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Data().GetTotalLevelNumber(), 3);
}

TEST_F(GameManagerFlow, BossGoldIsTheSameForTheSameBossLevelWithinTheAuthoredBounds) {
    BootAtLevel(3);
    const engine::Vector2 bounds = Game().bossGoldEarnInterval;
    for (int boss = 0; boss < 30; ++boss) {
        SCOPED_TRACE(boss);
        const int gold = Game().GetGoldAmountWithBossNumber(boss);
        // Asking twice in a row shows that the amount depends on the boss number and not on how
        // far the generator has advanced.
        EXPECT_EQ(Game().GetGoldAmountWithBossNumber(boss), gold);
        // The bounds are floats cut down to whole gold, and both ends are allowed.
        EXPECT_GE(gold, static_cast<int>(bounds.x));
        EXPECT_LE(gold, static_cast<int>(bounds.y));
    }
    // The generator is reseeded from the clock afterwards, not left on the boss number's sequence.
    (void)Game().GetGoldAmountWithBossNumber(3);
    const float afterThree = engine::Random::Value();
    (void)Game().GetGoldAmountWithBossNumber(11);
    // No frame is stepped between the two calls, so both reseeds read the same clock and the next
    // values agree. A generator left on the sequence of boss 3 or boss 11 would give two different
    // values here. The check depends on the clock standing still in between.
    EXPECT_FLOAT_EQ(engine::Random::Value(), afterThree);
}

TEST_F(GameManagerFlow, TheDeveloperEndScreenModeCompletesItsDefenceBattleFourSecondsAfterTheLoad) {
    BootAtLevel(3);
    int finished = 0;
    const engine::Subscription notice = Game().OnBattleFinished.Subscribe([&] { ++finished; });
    // This call starts the Defence battle by itself, so no StartBattle comes before it.
    Game().DebugLevelEndScreen();
    EXPECT_TRUE(Game().IsDebugEndScreenMode());
    EXPECT_EQ(Game().LastGameplayType(), GameplayType::Defence);
    ASSERT_TRUE(StepUntil([this] { return IsBattleLoaded(); }));
    Game().BattleSceneLoaded();
    // 230 frames at 60 a second, just short of the four seconds.
    Step(3 * 60 + 50); // 3.83 s
    EXPECT_EQ(finished, 0);
    // Now 250 frames, about 4.17 s, so the completion due at frame 240 has happened exactly once.
    Step(20);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(IsEndScreenOpen());
    EXPECT_FALSE(Game().IsDebugEndScreenMode());
    EXPECT_EQ(Data().GetTotalLevelNumber(), 4);
}
