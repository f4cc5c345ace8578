/*
 * Loads a whole battle scene through the fixture, advances it frame by frame and checks how
 * BattleManager starts a battle, ends it and hands control back to the surrounding flow.
 * LoadBattle runs the start-up, Step and StepUntil move time on at 60 frames a second, and the
 * results are read from fixture state such as scenesStarted, homeRequests and endings, and from
 * the saved game data. Anything that shapes the start, such as event subscriptions, changed assets
 * or a removed scene object, has to be in place before LoadBattle. An ending may be reported once
 * per battle, so several tests try to end it a second time.
 */
#include "game/battle/BattleManager.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/records/ArmoryRecords.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

using BattleSession = BattleTest;

} // namespace

TEST_F(BattleSession, TheSceneSetsUpTheOnboardingLevelStartsItAndTellsTheFlow) {
    LoadBattle();
    EXPECT_EQ(scenesStarted, 1);
    EXPECT_TRUE(Battle().IsGameStarted());
    EXPECT_FALSE(Battle().BattleEnded());
    EXPECT_TRUE(Battle().AreHapticsAvailable());
    EXPECT_EQ(Level().currentLevelConfig.name, "Onboarding_1");
    EXPECT_EQ(Level().WaveCount(), 2);
    EXPECT_TRUE(logCapture.Contains("BattleLevelManager - level Onboarding_1 has 2 waves"));
    const BattleGameView& view = *BattleGameView::Instance();
    EXPECT_TRUE(view.defenceContainer->ActiveSelf());
    EXPECT_FALSE(view.attackContainer->ActiveSelf());
    EXPECT_FALSE(view.duelContainer->ActiveSelf());
    EXPECT_FALSE(view.coinsContainer->ActiveSelf());
    // The turret carries the default gun card's model, its weapons bound to the turret.
    ASSERT_NE(Turret().SystemWeaponWrapper(), nullptr);
    for (const auto& weapon : Turret().SystemWeaponWrapper()->WrappedWeapons())
        EXPECT_EQ(weapon->WarriorBelonged(), &Turret());
    EXPECT_TRUE(Turret().IsAlive());
    // The session is counted when the battle starts, not when it ends: both counters are already 1
    // here, while a battle that fails to start leaves the total at 0.
    EXPECT_EQ(data->GameData().totalNumberOfDefenceGameModeSessions, 1);
    EXPECT_EQ(data->GameData().armoryData.ciws_data.numberOfBattlesPlayed, 1);
    EXPECT_EQ(&WeaponServices::PlayerTurret(), &Turret());
}

TEST_F(BattleSession, AWonLevelEndsOnceThreeSecondsAfterTheLastKill) {
    std::vector<std::pair<int, int>> started;
    std::vector<std::pair<int, int>> cleared;
    // These static events are subscribed to before the scene loads so that the first wave cannot
    // be missed; OnGameCompleted belongs to the manager, which exists only after LoadBattle.
    subscriptions += BattleEvents::WaveStarted().Subscribe([&](int w, int n) { started.emplace_back(w, n); });
    subscriptions += BattleEvents::WaveCleared().Subscribe([&](int w, int n) { cleared.emplace_back(w, n); });
    int completed = 0;
    LoadBattle();
    const engine::Subscription done = Battle().OnGameCompleted.Subscribe([&] { ++completed; });
    ASSERT_TRUE(StepUntil([&] { return started.size() == 1; })); // 1 s after the start
    KillCurrentWave();
    EXPECT_EQ(cleared.size(), 1u);
    // The next wave's units start 3 s after the last kill: 1 s, the banner, 1 s, then their start.
    Step(60);
    EXPECT_EQ(BattleGameView::Instance()->newWaveMessageText->DisplayedText(), "NEW WAVE\n2 of 2");
    EXPECT_TRUE(engine::Tweens::IsTweening(BattleGameView::Instance()->newWaveMessage.Get()));
    // Of the 180 frames between the last kill and the next wave 60 have passed, so the limit of
    // 200 covers the remaining 120 with some slack.
    ASSERT_TRUE(StepUntil([&] { return started.size() == 2; }, 200));
    // The index counts from 0 while the events count from 1, so the second wave is index 1 here
    // and arrives as (2, 2) in the events.
    EXPECT_EQ(Level().currentWaveIndex, 1);
    KillCurrentWave();
    Step(60);
    EXPECT_TRUE(BattleGameView::Instance()->finishSuccessTextContainer->ActiveSelf());
    EXPECT_FALSE(BattleGameView::Instance()->finishFailureTextContainer->ActiveSelf());
    // One second after the last kill the success text is already up, but the ending is held back
    // until the full three seconds have passed.
    EXPECT_TRUE(endings.empty());
    ASSERT_TRUE(StepUntil([&] { return !endings.empty(); }, 200));
    EXPECT_EQ(endings.front().type, GameplayType::Defence);
    EXPECT_EQ(endings.front().result, BattleResult::Won);
    EXPECT_FALSE(Battle().IsGameStarted());
    EXPECT_FALSE(BattleGameView::Instance()->Owner().ActiveSelf());
    EXPECT_EQ(completed, 1);

    // A second end of either kind does nothing.
    Battle().LevelCompleted(GameplayType::Defence);
    // A failure after a win must not add a Lost ending, so both kinds of ending have to share one
    // guard.
    Battle().LevelFailed(GameplayType::Defence);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_EQ(completed, 1);
    const std::vector<std::pair<int, int>> expectedStarts = {{1, 2}, {2, 2}};
    EXPECT_EQ(started, expectedStarts);
    EXPECT_EQ(cleared, expectedStarts);
    // The onboarding's five units, each counted with no killer.
    EXPECT_EQ(battleData->currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount, 4);
    EXPECT_EQ(battleData->currentBattleGameData.destroyedUnitsData.balloons.destroyedUnitsAmount, 1);
}

TEST_F(BattleSession, ATurretAtZeroHealthLosesTheBattleTwoSecondsLater) {
    LoadBattle();
    Turret().BulletHit(100.0f);
    EXPECT_TRUE(Turret().IsAlive());
    // The view gets a fraction, not points: 150 maximum health less 100 damage leaves 50, about
    // 0.33.
    EXPECT_FLOAT_EQ(BattleGameView::Instance()->HealthValue(), 50.0f / 150.0f);
    Turret().BulletHit(50.0f); // exactly 0 counts as death
    EXPECT_FALSE(Turret().IsAlive());
    Turret().BulletHit(10.0f); // a dead turret takes no more hits
    EXPECT_FLOAT_EQ(Turret().CurrentHealth(), 0.0f);
    for (const auto& weapon : Turret().SystemWeaponWrapper()->WrappedWeapons()) {
        weapon->StartShooting(); // refused while the turret is dead
        EXPECT_FALSE(weapon->IsFireLoopRunning());
    }
    // Two seconds are 120 frames. After 115 nothing may have ended, and after 125 the loss must be
    // there, so the delay is pinned to within a few frames on either side.
    Step(115);
    EXPECT_TRUE(endings.empty());
    Step(10);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings.front().result, BattleResult::Lost);
    Battle().LevelFailed(GameplayType::Defence);
    EXPECT_EQ(endings.size(), 1u);
}

TEST_F(BattleSession, ADuelTurretTakesNoDamageAndTheDuelRulesEndIt) {
    LoadBattle(GameplayType::Duel);
    EXPECT_EQ(modes.duelInits, 1);
    // Far more than the 150 health a defence turret has, so survival shows that the hit was
    // ignored and not merely absorbed.
    Turret().BulletHit(500.0f);
    EXPECT_TRUE(Turret().IsAlive());
    Battle().LevelCompleted(GameplayType::Duel);
    EXPECT_EQ(modes.duelWins, 1);
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning,
                                    "No any analytics for Level completed for GameplayType.Duel"));
    // No frame is stepped after LevelCompleted: a duel's ending is expected within the call
    // itself, unlike a defence battle's delayed one.
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings.front().type, GameplayType::Duel);
}

TEST_F(BattleSession, EndingsOutsideTheThreeGameplayTypesAreRefused) {
    LoadBattle();
    // The values 7 and -1 lie beyond either end of the valid types, so both bounds are tested. The
    // type must be checked before any state changes, because the battle has to be still running
    // after both throws.
    EXPECT_THROW(Battle().LevelCompleted(static_cast<GameplayType>(7)), std::out_of_range);
    EXPECT_THROW(Battle().LevelFailed(static_cast<GameplayType>(-1)), std::out_of_range);
    EXPECT_TRUE(Battle().IsGameStarted());
    EXPECT_TRUE(endings.empty());
}

TEST_F(BattleSession, TheHomeButtonAsksForAnInterstitialAndGoesHomeWithoutEndingTheBattle) {
    LoadBattle();
    // Set before the click so that an advertisement is ready when the button asks for one; the way
    // home then waits for the SDK's answer.
    sdk.SetInterstitialReady(true);
    Battle().HomeBtnClick();
    EXPECT_EQ(homeRequests, 0); // the SDK answers on its next tick
    Step(2);
    EXPECT_EQ(homeRequests, 1);
    EXPECT_FALSE(sdk.AdRequests().empty());
    EXPECT_TRUE(Battle().IsGameStarted());
    EXPECT_TRUE(endings.empty());
}

TEST_F(BattleSession, ABrokenOrMissingLevelAssetKeepsTheBattleFromStartingAndSendsThePlayerHome) {
    // One asset to damage per case. The file is given relative to the asset folder and without its
    // extension, because the same text must also turn up in the start error. For "missing wave"
    // the level itself is intact, yet the error has to name battle/waves/W_Onb_Helis, the nested
    // asset that failed.
    struct Case {
        const char* name;
        const char* file;
        const char* text; // nullptr: the file is removed
    };
    const Case cases[] = {
        {"broken level", "LevelConfigs/Onboarding_1", "{\"waveControllers\": [\"W_Onb_Helis\""},
        {"missing level", "LevelConfigs/Onboarding_1", nullptr},
        {"level without waves", "LevelConfigs/Onboarding_1", "{\"waveControllers\": []}"},
        {"missing wave", "battle/waves/W_Onb_Helis", nullptr},
        {"broken enemy", "battle/enemies/Helicopter",
         "{\"enemyType\": \"Helicopter\", \"AircraftController\": {\"maxHealth\": \"lots\"}}"},
        {"unknown enemy kind", "battle/enemies/Helicopter", "{\"enemyType\": \"Submarine\"}"},
        {"path of one point", "battle/paths/heli_north", "{\"points\": [[0, 10, 100]]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = assets.Path() / (std::string(c.file) + ".json");
        std::string original;
        {
            // The text is read before the asset is touched, and the inner block closes the stream
            // before the file is removed or rewritten.
            std::ifstream in(file);
            original.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (c.text == nullptr)
            std::filesystem::remove(file);
        else
            WriteAsset(c.file, c.text);
        // The fixture lives through all the cases, so its counters are reset before each load;
        // otherwise the second case would start with the first one's request home.
        homeRequests = 0;
        scenesStarted = 0;
        LoadBattle();
        // The manager must still exist after a failed start, since it carries the error that the
        // next checks read.
        ASSERT_NE(BattleManager::Instance(), nullptr);
        EXPECT_TRUE(Battle().StartFailed());
        EXPECT_NE(Battle().StartError().find(c.file), std::string::npos) << Battle().StartError();
        EXPECT_TRUE(
            logCapture.Contains(engine::LogLevel::Error, "BattleManager - the battle cannot start: "));
        EXPECT_FALSE(Battle().IsGameStarted());
        EXPECT_EQ(scenesStarted, 0);
        Step(1);
        EXPECT_EQ(homeRequests, 1);
        EXPECT_EQ(data->GameData().totalNumberOfDefenceGameModeSessions, 0);
        // Put back for the next case, with a fresh battle scene.
        WriteAsset(c.file, original);
        // Unloading is asynchronous, so two frames pass before the next case loads the same scene
        // again. The log is cleared as well, or this case's error line would satisfy the next
        // case's check.
        sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
        logCapture.Clear();
    }
}

TEST_F(BattleSession, WithoutTheStartSceneTheBattleSceneStartsTheGameAgainThroughIt) {
    int preloads = 0;
    sceneManager.RegisterScene(BattleManager::StartSceneName, [&](engine::Scene&) { ++preloads; });
    // The missing Preload object stands for a battle scene opened directly. Destruction gets a
    // frame to take effect before the load, and the battle scene must then give way to the start
    // scene without counting as started.
    TestScene().Find("Preload")->Destroy();
    Step(1);
    LoadBattle();
    EXPECT_EQ(preloads, 1);
    EXPECT_NE(sceneManager.GetSceneByName(BattleManager::StartSceneName), nullptr);
    EXPECT_EQ(sceneManager.GetSceneByName(TestBattleScene), nullptr);
    EXPECT_EQ(scenesStarted, 0);
}
