/*
 * Runs whole battles on a small generated level to check the booster offer shown before the level,
 * the in-battle booster buttons and the effects they launch. The fixture writes its assets on
 * construction, Offer() sets the switch and the player's level and loads the battle, and the tests
 * then advance it frame by frame with Step or StepUntil. TakeOffer() bypasses the reels to pick a
 * given booster, while SpinAndTake() waits for the reels and clicks one. Asset overrides must be
 * written before Offer(), because the load builds the battle from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/effects/LightningBoltEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Button.h"
#include "game/battle/boosters/BombRainLauncher.h"
#include "game/battle/boosters/BoosterButtonsPanel.h"
#include "game/battle/boosters/BoosterUIExecuteButton.h"
#include "game/battle/boosters/LevelBoosterItemUI.h"
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/battle/boosters/LevelBoosterScroll.h"
#include "game/battle/boosters/LevelBoosterUI.h"
#include "game/battle/boosters/LightningController.h"
#include "game/battle/boosters/ShockWaveController.h"
#include "game/battle/services/ILevelBoosters.h"
#include "game/core/pools/Pooler.h"
#include "game/core/settings/BoostersRemoteSettings.h"
#include "game/weapons/missiles/SelfGuidedRocketController.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;
using BoosterType = LevelBoosterConfig::BoosterType;

namespace {

// A one-wave level: a tough helicopter hovering 200 ahead of the turret (in every cone) and one
// far to the side (in none), neither firing.
class LevelBoosters : public BattleTest {
protected:
    LevelBoosters() {
        // A speed of 0.001 on paths one unit long keeps both units practically in place, and 1000
        // health leaves room to tell a hit from a kill.
        WriteAsset("battle/enemies/T_Unit",
                   R"({"enemyType": "Helicopter", "speed": 0.001, "colliderRadius": 6,
            "AircraftController": {"maxHealth": 1000, "startDelay": 0.0}})");
        WriteAsset("battle/paths/T_Ahead", R"({"points": [[0, 30, 200], [0, 30, 199]], "type": "Linear"})");
        WriteAsset("battle/paths/T_Side", R"({"points": [[400, 30, 20], [400, 30, 19]], "type": "Linear"})");
        // The side unit has to come first: Aside() takes the front of the unit list and Ahead()
        // takes the back.
        WriteAsset("battle/waves/T_Wave", R"({"units": [{"enemy": "T_Unit", "path": "T_Side"},
            {"enemy": "T_Unit", "path": "T_Ahead"}]})");
        WriteAsset("LevelConfigs/T_Level", R"({"waveControllers": ["T_Wave"]})");
        // Both level lists name the same level, so the wave does not depend on which list the
        // level number leads to.
        WriteAsset("battle/BattleScene", R"({"BattleLevelManager": {"onboardingLevelsRes": ["T_Level"],
            "levelsRes": ["T_Level"]},
            "BattleEnvironmentManager": {"environmentInterval": 5, "environments": ["Arctic"]},
            "BattleGunSystemManager": {"maxHealth": 100}})");
    }

    // The switch and the level are set before the load because the tests expect the offer to be
    // decided once it returns. The default total of 4 stays below the 9 at which the reels speed
    // up.
    void Offer(bool available, int levelNumber, int totalLevels = 4) {
        Brevanta::Armory::BoostersRemoteSettings::config.boostersAvailable = available;
        SetLevel(levelNumber, totalLevels);
        LoadBattle();
    }
    LevelBoosterManager& Boosters() { return *LevelBoosterManager::Instance(); }
    LevelBoosterUI& Ui() { return *Boosters().levelBoosterUI.Get(); }
    BoosterButtonsPanel& Slots() { return *Boosters().boosterButtons.Get(); }
    // The pointers are borrowed from the scene through its handles, so they must not be kept
    // beyond the loaded battle.
    std::vector<LevelBoosterScroll*> Reels() {
        std::vector<LevelBoosterScroll*> reels;
        for (const auto& handle : Ui().levelBoosterScrolls)
            reels.push_back(handle.Get());
        return reels;
    }
    // A unit of the first wave departed.
    bool LevelStarted() {
        // Without a current wave the answer is no, and the unit list is not read at all.
        if (Level().CurrentWave() == nullptr) return false;
        for (AircraftController* unit : Units())
            if (unit->isAircraftStarted) return true;
        return false;
    }
    // Calling back() on an empty list is undefined, so callers first wait until the wave has its
    // units. The same holds for Aside().
    AircraftController& Ahead() { return *Units().back(); }
    AircraftController& Aside() { return *Units().front(); }
    // Hands the manager a config with nothing but the type set, so a test gets the booster it
    // names instead of whatever the reels landed on. It returns void because the ASSERT macros
    // need that.
    void TakeOffer(BoosterType type) {
        ASSERT_TRUE(Ui().Owner().ActiveSelf());
        LevelBoosterConfig config;
        config.boosterType = type;
        Boosters().OnBoosterClick(config);
        // LevelStarted() is tested first: it is true only when a unit exists, which makes the call
        // to Ahead() after it valid.
        ASSERT_TRUE(StepUntil([&] { return LevelStarted() && Ahead().isAircraftStarted; }));
        Step(10);
    }
    // Opens the offer for a player of `total` levels, lets the reels stop and takes the last one.
    void SpinAndTake(int total) {
        Offer(true, 4, total);
        const std::vector<LevelBoosterScroll*> reels = Reels();
        ASSERT_EQ(reels.size(), 3u);
        // The set drops duplicates, so a size of 3 further down proves that no two reels stop on
        // the same booster type.
        std::set<int> kinds;
        for (std::size_t i = 0; i < reels.size(); ++i) {
            // Each later reel passes four more items before its target: 10, 14 and 18. That
            // difference is what staggers their stops.
            EXPECT_EQ(reels[i]->ItemCountBeforeTargetItem(), 10 + 4 * static_cast<int>(i));
            EXPECT_FLOAT_EQ(reels[i]->AnimationSpeedMultiplier(), total >= 9 ? 1.6f : 1.0f);
            ASSERT_NE(reels[i]->TargetBoosterItem(), nullptr);
            kinds.insert(static_cast<int>(reels[i]->TargetBoosterItem()->boosterConfig.boosterType));
            EXPECT_FALSE(reels[i]->buttonsContainer->ActiveSelf());
        }
        EXPECT_EQ(kinds.size(), 3u);
        // Each reel stops after the one before it.
        std::vector<int> stoppedAt(3, -1);
        for (int frame = 0; frame < 300; ++frame) {
            // Keeps the first frame at which each reel is seen stopped, with -1 meaning not yet.
            // The check runs before the step, so 0 would mean stopped before this loop advanced
            // anything.
            for (std::size_t i = 0; i < reels.size(); ++i)
                if (stoppedAt[i] < 0 && reels[i]->IsStopped()) stoppedAt[i] = frame;
            Step(1);
        }
        // A reel that never stops keeps -1 and breaks the chain: {40, 70, -1} fails the last
        // comparison. The line therefore also proves that all three stopped within the 300 frames.
        EXPECT_TRUE(stoppedAt[0] >= 0 && stoppedAt[0] < stoppedAt[1] && stoppedAt[1] < stoppedAt[2]);
        EXPECT_TRUE(reels[2]->buttonsContainer->ActiveSelf());

        // Taking the last reel's booster shows its button and starts the level.
        const BoosterType taken = reels[2]->TargetBoosterItem()->boosterConfig.boosterType;
        reels[2]->OnClick();
        reels[0]->OnClick(); // a second take during the close is ignored
        EXPECT_TRUE(StepUntil([&] { return LevelStarted(); }));
        ASSERT_NE(Boosters().CurrentBoosterConfig(), nullptr);
        // Reel 0 holds a different booster type, so this fails if its later click replaced the
        // first choice.
        EXPECT_EQ(Boosters().CurrentBoosterConfig()->boosterType, taken);
        ASSERT_NE(Slots().ShownButton(), nullptr);
        EXPECT_EQ(Slots().ShownButton()->boosterType, taken);
        EXPECT_FALSE(GameServices::Get<ILevelBoosters>().DidPlayerWatchedBoosterRV());
    }
    // Leaves inactive objects out, so an effect stops counting once it is deactivated as well as
    // once it is destroyed.
    template <class T> std::vector<T*> All() {
        return sceneManager.FindObjectsOfType<T>(engine::IncludeInactive::No);
    }
};

TEST_F(LevelBoosters, TheOfferComesOnlyWhenSwitchedOnAndPastTheThirdLevel) {
    Offer(false, 6);
    EXPECT_FALSE(Boosters().AreBoostersShown());
    EXPECT_FALSE(Ui().Owner().ActiveSelf());
    EXPECT_TRUE(StepUntil([&] { return LevelStarted(); }, 120)); // the level starts at once
    struct Case {
        bool available;
        int level;
        bool offered;
    };
    // Levels 3 and 4 sit on either side of the threshold, level 6 shows that the switch alone can
    // refuse, and level 40 that a high level is still offered boosters.
    constexpr Case cases[] = {{true, 3, false}, {false, 6, false}, {true, 4, true}, {true, 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "available " << c.available << " level " << c.level);
        // The battle is not reloaded between cases: CanShowBoosters() has to read the current
        // setting and level on each call.
        Brevanta::Armory::BoostersRemoteSettings::config.boostersAvailable = c.available;
        SetLevel(c.level, c.level);
        EXPECT_EQ(Boosters().CanShowBoosters(), c.offered);
    }
}

TEST_F(LevelBoosters, TheOfferHoldsTheLevelUntilSkippedAndASkipGivesNoButton) {
    Offer(true, 4);
    EXPECT_TRUE(Boosters().AreBoostersShown());
    EXPECT_TRUE(Ui().Owner().ActiveSelf());
    // These are the same 120 frames within which a level without an offer is expected to have
    // started, so the wait shows that the offer is what holds it.
    Step(120);
    EXPECT_FALSE(LevelStarted());
    EXPECT_EQ(Slots().ShownButton(), nullptr);
    Ui().SkipButtonClicked();
    Ui().SkipButtonClicked(); // during the fade: the level starts once
    EXPECT_TRUE(StepUntil([&] { return LevelStarted(); }));
    Step(30);
    EXPECT_FALSE(Ui().Owner().ActiveSelf());
    EXPECT_EQ(Slots().ShownButton(), nullptr);
    // A null config is what tells a skip from a bullet booster, which also shows no button but
    // does leave its config set.
    EXPECT_EQ(Boosters().CurrentBoosterConfig(), nullptr);
}

TEST_F(LevelBoosters, ThreeReelsStopOneAfterAnotherOnThreeDifferentBoostersAndTheTakenOneGetsItsButton) {
    SpinAndTake(4);
}

TEST_F(LevelBoosters, ForAPlayerOfNineLevelsOrMoreTheReelsRunFaster) {
    SpinAndTake(9);
}

TEST_F(LevelBoosters, ABulletBoosterIsTakenAndStartsTheLevelWithoutAnInBattleButton) {
    Offer(true, 4);
    LevelBoosterConfig tracing;
    tracing.boosterType = BoosterType::tracingBullet;
    Boosters().OnBoosterClick(tracing);
    EXPECT_TRUE(StepUntil([&] { return LevelStarted(); }));
    ASSERT_NE(Boosters().CurrentBoosterConfig(), nullptr);
    EXPECT_EQ(Boosters().CurrentBoosterConfig()->boosterType, BoosterType::tracingBullet);
    EXPECT_EQ(Slots().ShownButton(), nullptr);
}

TEST_F(LevelBoosters, FewerBoostersThanReelsLeaveTheOtherReelsHidden) {
    // One booster is configured for three reels. The asset is written before Offer() so that the
    // load picks it up.
    WriteAsset("battle/BattleSupport", R"({"LevelBoosterManager": {"boosterConfigs": [{"boosterType": 4,
        "title": "L"}], "lightningControllerPrefab": "LightningBooster"}, "reels": 3})");
    Offer(true, 5);
    EXPECT_EQ(Ui().ReelsInUse(), 1);
    EXPECT_TRUE(Reels()[0]->Owner().ActiveSelf());
    EXPECT_FALSE(Reels()[1]->Owner().ActiveSelf());
    EXPECT_FALSE(Reels()[2]->Owner().ActiveSelf());
    EXPECT_EQ(Reels()[0]->TargetBoosterItem()->boosterConfig.boosterType, BoosterType::lightning);
}

TEST_F(LevelBoosters, AnInBattleButtonFiresItsEffectOncePerCooldown) {
    Offer(true, 5);
    TakeOffer(BoosterType::shockWave);
    BoosterUIExecuteButton& button = *Slots().ShownButton();
    ASSERT_EQ(button.boosterType, BoosterType::shockWave);
    std::vector<BoosterType> executed;
    engine::Subscription onExecuted =
        Boosters().OnBoosterExecuted.Subscribe([&](BoosterType type) { executed.push_back(type); });
    EXPECT_TRUE(button.IsReady());
    // Goes through the button's own click signal, which checks the wiring as well as the handler
    // that is called directly further down.
    button.button->OnClick().Emit();
    Step(1);
    EXPECT_EQ(All<ShockWaveController>().size(), 1u);
    EXPECT_FALSE(button.IsReady());
    button.button->OnClick().Emit(); // during the cooldown
    // Calling the handler directly is refused too, so the cooldown is enforced in the handler and
    // not just by the button's state.
    button.OnShockwaveBtnClicked();
    EXPECT_EQ(executed.size(), 1u);
    // Turns the cooldown from seconds into frames at 60 a second, with one second to spare: a
    // cooldown of 5 would allow 360 frames.
    ASSERT_TRUE(StepUntil([&] { return button.IsReady(); }, static_cast<int>(60 * (button.cooldown + 1))));
    button.OnShockwaveBtnClicked();
    EXPECT_EQ(executed, (std::vector<BoosterType>{BoosterType::shockWave, BoosterType::shockWave}));
}

TEST_F(LevelBoosters, AShockWaveDamagesWhatItTouchesMarksASurvivorAndRemovesItselfAtItsFullSize) {
    Offer(true, 5);
    TakeOffer(BoosterType::shockWave);
    AircraftController& ahead = Ahead();
    const float full = ahead.currentHealth;
    Boosters().ExecuteShockwaveBooster();
    Step(1);
    ASSERT_EQ(All<ShockWaveController>().size(), 1u);
    ShockWaveController& wave = *All<ShockWaveController>().front();
    // The damage is copied now because the wave removes itself before the last check, when the
    // reference can no longer be used.
    const float damage = wave.damage;
    ASSERT_TRUE(StepUntil([&] { return ahead.currentHealth < full; }, 300));
    EXPECT_FLOAT_EQ(ahead.currentHealth, full - damage);
    EXPECT_TRUE(ahead.IsAlive());
    EXPECT_EQ(Pooler::instance()->TimedCount(), 1u); // its hit mark, pooled
    EXPECT_TRUE(StepUntil([&] { return All<ShockWaveController>().empty(); }, 600));
    // Checked again after the wave has gone: a wave that hit on every frame of contact would have
    // taken the damage several times over.
    EXPECT_FLOAT_EQ(ahead.currentHealth, full - damage); // one contact, one hit
}

TEST_F(LevelBoosters, LightningStrikesTheUnitInItsConeOnceAndTheGroundWhenNoneIsThere) {
    Offer(true, 5);
    TakeOffer(BoosterType::lightning);
    AircraftController& ahead = Ahead();
    int deaths = 0;
    // Counts the deaths, so that a strike on a unit already dead would show up as a second one.
    engine::Subscription died = ahead.OnAircraftDestroyed.Subscribe([&](AircraftController&) { ++deaths; });
    Boosters().ExecuteLighningBooster();
    Step(2);
    ASSERT_EQ(All<LightningController>().size(), 1u);
    EXPECT_EQ(All<LightningController>().front()->Target(), &ahead);
    // The unit dies another way before the strike: it dies once.
    ahead.ForceKill();
    Step(30);
    EXPECT_EQ(deaths, 1);
    // The bolt still fires once although its target died before the strike.
    EXPECT_TRUE(All<LightningController>().front()->lightningBoltScript->TriggerCount() == 1);

    // Nothing in the cone now (the other unit is far to the side): a bolt into the ground ahead.
    AircraftController& aside = Aside();
    Boosters().ExecuteLighningBooster();
    Step(30);
    EXPECT_TRUE(aside.IsAlive());
    const std::vector<LightningController*> bolts = All<LightningController>();
    ASSERT_EQ(bolts.size(), 2u);
    // Picks the bolt without a target instead of relying on the order in which the scene returns
    // them. If both had one, the next check would fail.
    LightningController* miss = bolts[0]->Target() == nullptr ? bolts[0] : bolts[1];
    EXPECT_EQ(miss->Target(), nullptr);
    const engine::Vector3 end = miss->lightningBoltScript->EndPosition();
    // The height is dropped, so this measures the distance along the ground from the world origin,
    // with one unit of tolerance.
    EXPECT_NEAR(engine::Vector3(end.x, 0, end.z).Magnitude(), LightningController::MissDistance, 1.0f);
}

TEST_F(LevelBoosters, BombRainDestroysTheUnitInItsConeIfStillAliveAndDropsNoMoreBombsThanCells) {
    // The grid has 3 x 3 = 9 cells for 50 requested bombs, so the cells set the limit. Nine bombs
    // of 10 damage add up to 90, far below the unit's 1000 health, so its death has to come from
    // the strike itself.
    WriteAsset("battle/BattleSupport", R"({"LevelBoosterManager": {"boosterConfigs": [
            {"boosterType": 3, "title": "B"}], "bombRainLauncherPrefab": "T_Rain"},
        "effects": {"T_Rain": {"kind": "BombRain", "BombRainLauncher": {"bombsAmount": 50, "gridCellSize": 20,
            "gridCellSideAmount": 3, "minDistanceFromPlayer": 100, "spawnHeight": 150, "rainBombPrefab": "T_Bomb"}},
            "T_Bomb": {"kind": "RainBomb", "colliderRadius": 2, "RainBombController": {"speed": 0, "damage": 10}}}})");
    Offer(true, 5);
    TakeOffer(BoosterType::bombRain);
    AircraftController& ahead = Ahead();
    Boosters().ExecuteBombRainBooster();
    Step(2);
    ASSERT_EQ(All<BombRainLauncher>().size(), 1u);
    BombRainLauncher& rain = *All<BombRainLauncher>().front();
    EXPECT_EQ(rain.Target(), &ahead);
    EXPECT_EQ(rain.BuildCells().size(), 9u);
    Step(90);
    EXPECT_EQ(rain.BombsDropped(), 9);
    EXPECT_FALSE(ahead.IsAlive());
    EXPECT_TRUE(Aside().IsAlive());

    // A strike whose unit is gone before it lands does nothing.
    AircraftController& aside = Aside();
    // Puts the surviving unit where the destroyed one hovered, ahead of the turret, before the
    // second strike is launched.
    aside.GetTransform().SetPosition({0.0f, 30.0f, 200.0f});
    Boosters().ExecuteBombRainBooster();
    Step(2);
    // The unit is destroyed between launch and landing, so the strike must cope with a target that
    // no longer exists. The reference is not used after this.
    aside.Owner().Destroy();
    Step(90);
    EXPECT_EQ(All<BombRainLauncher>().size(), 2u);
}

TEST_F(LevelBoosters, ARocketDamagesTheUnitItTouchesCreditsTheTurretAndEnds) {
    Offer(false, 5);
    ASSERT_TRUE(StepUntil([&] { return LevelStarted() && Ahead().isAircraftStarted; }));
    Step(10);
    AircraftController& ahead = Ahead();
    std::vector<Modules::Common::Scripts::IDamageable*> kills;
    engine::Subscription killed = Turret().OnKilledDamageable().Subscribe(
        [&](Modules::Common::Scripts::IWarrior*, Modules::Common::Scripts::IDamageable* victim) {
            kills.push_back(victim);
        });
    // The rocket starts at the unit's own position, so contact comes within the few frames stepped
    // below and does not depend on its flight.
    engine::SceneObject& object = sceneManager.Instantiate(
        "SelfGuidedRocket", ahead.GetTransform().Position(), engine::Quaternion::Identity());
    SelfGuidedRocketController& rocket = *object.GetComponent<SelfGuidedRocketController>();
    rocket.SetWarriorBelonged(&Turret());
    // One point above the remaining health makes a single hit lethal.
    rocket.SetDamage(ahead.currentHealth + 1.0f);
    rocket.speed = 1.0f;
    rocket.SetTarget(&ahead.GetTransform());
    Step(3);
    EXPECT_FALSE(ahead.IsAlive());
    // Comparing the whole list checks the victim and also that the turret is credited with exactly
    // one kill.
    EXPECT_EQ(kills, (std::vector<Modules::Common::Scripts::IDamageable*>{&ahead}));
    EXPECT_TRUE(All<SelfGuidedRocketController>().empty());
}

} // namespace
