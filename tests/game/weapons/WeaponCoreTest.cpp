/*
 * Checks the fire loop that weapons share, the focus rules that permit a shot, the marks shown to
 * a player and the wrapper's weapon list. A test makes a ProbeWeapon, sets its fields, calls
 * InitWeapon and then StartShooting, and advances time with Frames; the probe notes shot times and
 * the fixture notes start and end signals. The order matters, because InitWeapon creates the marks
 * and the target checker from the configuration it finds. Eight frames make 0.25 s, so a frame
 * lasts 1/32 s and the usual intervals are whole numbers of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/time/FrameLoop.h"
#include "game/core/services/GameServices.h"
#include "game/weapons/core/CanvasReticle.h"
#include "game/weapons/core/CanvasTargetFocusSlider.h"
#include "game/weapons/core/ViewPortTargetsChecker.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "tests/game/support/StubGameFlow.h"
#include "tests/game/weapons/WeaponTest.h"

using namespace engine;
using Modules::Common::Scripts::ITargetable;

namespace {

// Records when each shot and each end of a shot came, in game time.
class ProbeWeapon final : public Weapon {
public:
    std::vector<float> shots;
    std::vector<float> afterShots;

protected:
    void OpenFire() override {
        Weapon::OpenFire();
        shots.push_back(Time::TimeSinceStart());
    }
    void AfterFireCall() override { afterShots.push_back(Time::TimeSinceStart()); }
};

class WeaponCore : public WeaponTest {
protected:
    WeaponCore() {
        sceneManager.RegisterTemplate("Reticle", [](SceneObject& root) {
            auto& reticle = root.AddComponent<CanvasReticle>();
            // The three views are separate children, so a test can read the reticle's state from
            // which of them is active.
            reticle.regularView = Handle<SceneObject>(&root.GetScene().CreateObject("Regular", &root));
            reticle.trackingView = Handle<SceneObject>(&root.GetScene().CreateObject("Tracking", &root));
            reticle.focusedView = Handle<SceneObject>(&root.GetScene().CreateObject("Focused", &root));
        });
        // An empty object is enough, as the tests look only at the indicator's active state and
        // position.
        sceneManager.RegisterTemplate("Indicator", [](SceneObject&) {});
        sceneManager.RegisterTemplate(
            "Slider", [](SceneObject& root) { root.AddComponent<CanvasTargetFocusSlider>(); });
    }

    // Start and end signals go into the shared events list. A second call empties that list but
    // leaves the earlier weapon subscribed, so both weapons write to it from then on.
    ProbeWeapon& MakeWeapon(float interval = 0.25f) {
        auto& weapon = TestScene().Spawn<ProbeWeapon>("Gun");
        weapon.ShootingInterval = interval;
        events.clear();
        subs += weapon.OnShootingStarted.Subscribe([this] { events.push_back("started"); });
        subs += weapon.OnShootingEnd.Subscribe([this] { events.push_back("end"); });
        return weapon;
    }

    // Has to be called before InitWeapon, which reads these flags. The names match the templates
    // registered in the constructor.
    void AskForEveryMark(ShootPermissionConfig& config) {
        config.hasCanvasReticle = true;
        config.canvasReticleRef = "Reticle";
        config.hasFocusIndicator = true;
        config.focusIndicatorObjectRef = "Indicator";
        config.hasFocusSlider = true;
        config.focusSliderRef = "Slider";
    }

    // Gives one gap fewer than there are times. Starting at 1 makes an empty or single-entry list
    // yield no gaps, with no subtraction from an unsigned zero.
    static std::vector<float> Gaps(const std::vector<float>& times) {
        std::vector<float> gaps;
        for (std::size_t i = 1; i < times.size(); ++i)
            gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    std::vector<std::string> events;
    // Keeps the subscriptions for the whole test. Being declared after events, it is destroyed
    // first, so the list outlives the set whose callbacks write to it.
    SubscriptionSet subs;
};

} // namespace

TEST_F(WeaponCore, UpgradeValueSetsTheIntervalAndTheCorrelatedStartDelay) {
    auto& weapon = MakeWeapon();
    weapon.CorrelateStartShootingDelayWithInterval = true;
    // The upgrade value is a rate in shots per second: 2 gives an interval of 1 / 2 = 0.5 s, and
    // the correlated start delay is half of that, 0.25 s.
    weapon.PassUpgradeValueExternally(2.0f);
    EXPECT_FLOAT_EQ(weapon.ShootingInterval, 0.5f);
    EXPECT_FLOAT_EQ(weapon.StartShootDelay, 0.25f);

    auto& plain = MakeWeapon();
    // Without the correlation flag the interval still becomes 1 / 4 = 0.25 s, but the start delay
    // set by hand stays.
    plain.StartShootDelay = 0.1f;
    plain.PassUpgradeValueExternally(4.0f);
    EXPECT_FLOAT_EQ(plain.ShootingInterval, 0.25f);
    EXPECT_FLOAT_EQ(plain.StartShootDelay, 0.1f);
}

TEST_F(WeaponCore, UpgradeValueOfZeroOrLessIsRefusedKeepingTheLastInterval) {
    auto& weapon = MakeWeapon();
    weapon.CorrelateStartShootingDelayWithInterval = true;
    weapon.PassUpgradeValueExternally(2.0f);
    // Zero would divide by zero and a negative rate would give a negative interval. NaN compares
    // false with everything, so a plain test for "zero or less" would let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        // Cleared for each value, so that a warning from an earlier pass cannot satisfy the check
        // of this one.
        logCapture.Clear();
        weapon.PassUpgradeValueExternally(bad);
        EXPECT_FLOAT_EQ(weapon.ShootingInterval, 0.5f);
        EXPECT_FLOAT_EQ(weapon.StartShootDelay, 0.25f);
        EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "refused"));
    }
    // Still a working weapon: it fires at the kept interval.
    weapon.InitWeapon(warrior);
    weapon.StartShooting();
    // 60 frames are 1.875 s. With the 0.25 s start delay that leaves room for shots at about 0.25,
    // 0.75, 1.25 and 1.75 s; the tolerance of 0.04 is a little more than one frame.
    Frames(60);
    ASSERT_GE(weapon.shots.size(), 3u);
    for (float gap : Gaps(weapon.shots))
        EXPECT_NEAR(gap, 0.5f, 0.04f);
}

TEST_F(WeaponCore, FireLoopShootsEveryIntervalWithTheAfterFireCallHalfway) {
    auto& weapon = MakeWeapon(0.5f);
    weapon.StartShootDelay = 0.25f;
    weapon.InitWeapon(warrior);
    const float start = Time::TimeSinceStart();
    weapon.StartShooting();
    EXPECT_FALSE(weapon.IsShooting()); // the start delay runs first
    // Seven frames are 0.21875 s, just short of the 0.25 s start delay; the eighth completes it
    // and brings the first shot.
    Frames(7);
    EXPECT_TRUE(weapon.shots.empty());
    Frames(1);
    ASSERT_EQ(weapon.shots.size(), 1u);
    EXPECT_TRUE(weapon.IsShooting());
    EXPECT_FLOAT_EQ(weapon.shots[0] - start, 0.25f);
    Frames(64);
    ASSERT_GE(weapon.shots.size(), 4u);
    // From the second shot on a shot comes every 0.5 s and its after-call 0.25 s later.
    for (std::size_t i = 1; i + 1 < weapon.shots.size(); ++i) {
        // The loop leaves out the last shot, whose after-call may still be due when the frames
        // end.
        EXPECT_FLOAT_EQ(weapon.shots[i + 1] - weapon.shots[i], 0.5f);
        EXPECT_FLOAT_EQ(weapon.afterShots[i] - weapon.shots[i], 0.25f);
    }
    // The signal marks the run and not each shot, and no end is raised while the weapon has not
    // been stopped.
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
}

TEST_F(WeaponCore, BurstFiresOneShotMoreThanItsSizeThenPauses) {
    auto& weapon = MakeWeapon(0.25f);
    weapon.shootingType = Weapon::ShootingType::burst;
    weapon.shotsPerBurst = 3;
    weapon.burstCooldownDelay = 1.0f;
    weapon.InitWeapon(warrior);
    weapon.StartShooting();
    // A cycle takes 3 * 0.25 + 1.25 = 2 s, so these 4 s cover two whole cycles.
    Frames(32 * 4);
    std::vector<float> gaps = Gaps(weapon.shots);
    ASSERT_GE(gaps.size(), 6u);
    // Four shots 0.25 s apart, then a pause of a burst cooldown more, then four more.
    EXPECT_NEAR(gaps[1], 0.25f, 0.001f);
    EXPECT_NEAR(gaps[2], 0.25f, 0.001f);
    // The cooldown is added to the normal interval instead of replacing it: 0.25 + 1.0 = 1.25 s.
    EXPECT_NEAR(gaps[3], 1.25f, 0.001f);
    EXPECT_NEAR(gaps[4], 0.25f, 0.001f);
    EXPECT_NEAR(gaps[5], 0.25f, 0.001f);
    EXPECT_NEAR(gaps[6], 0.25f, 0.001f);
    EXPECT_NEAR(gaps[7], 1.25f, 0.001f);
}

TEST_F(WeaponCore, StopShootingEndsTheLoopAfterTheStopDelayAndARestartAbandonsTheRunSilently) {
    auto& missiles = TestScene().Spawn<MissileSystemManager>("MissileSystem");
    // A small step keeps the amount low: 16 + 40 filling frames add about 0.056. The standstill
    // checked at the end is then due to the stop and not to an upper limit.
    missiles.fillIncreaseAmountDelta = 0.001f;
    auto& weapon = MakeWeapon(0.25f);
    weapon.StopShootDelay = 0.5f;
    weapon.InitWeapon(warrior);
    weapon.StartShooting();
    EXPECT_TRUE(missiles.IsFilling()); // the missile button fills while a weapon fires
    Frames(16);
    const std::size_t firedBeforeStop = weapon.shots.size();
    weapon.StopShooting();
    EXPECT_FALSE(missiles.IsFilling());
    // Two states part here: IsShooting drops with the stop call, while the loop itself runs on
    // until the stop delay is over.
    EXPECT_FALSE(weapon.IsShooting());
    EXPECT_TRUE(weapon.IsFireLoopRunning()); // fire goes on for the stop delay
    // 0.25 s is half of the stop delay and one full interval, so at least one more shot falls into
    // it and the loop is still alive for the restart.
    Frames(8);
    EXPECT_GT(weapon.shots.size(), firedBeforeStop);
    weapon.StartShooting(); // before the stop delay is over
    EXPECT_TRUE(missiles.IsFilling());
    Frames(40);
    // The 40 frames are 1.25 s, well past the moment the first run would have ended. No "end"
    // appears, so the restart has cancelled the pending stop.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "started"}));
    weapon.StopShooting();
    Frames(40);
    EXPECT_FALSE(weapon.IsFireLoopRunning());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "end"}));
    EXPECT_FALSE(missiles.IsFilling());
    // One step per frame while filling, none after the stops.
    EXPECT_GT(missiles.CurrentFillAmount(), 0.0f);
    const float filled = missiles.CurrentFillAmount();
    Frames(10);
    EXPECT_FLOAT_EQ(missiles.CurrentFillAmount(), filled);
}

TEST_F(WeaponCore, TheTurretTestOfStartShootingAppliesOnlyWhereATurretIsExpected) {
    struct Case {
        bool expected;
        bool alive;
        bool fires;
    };
    // A shot is refused only when a turret is expected and not alive. Where none is expected, the
    // alive flag makes no difference.
    constexpr Case cases[] = {
        {true, true, true}, {true, false, false}, {false, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "expected " << c.expected << " alive " << c.alive);
        turret.expected = c.expected;
        turret.alive = c.alive;
        auto& weapon = MakeWeapon();
        weapon.InitWeapon(warrior);
        weapon.StartShooting();
        Frames(20);
        EXPECT_EQ(!weapon.shots.empty(), c.fires);
        EXPECT_EQ(events.empty(), !c.fires); // a refused start raises nothing
        // The weapon is destroyed and a frame passes before the next case, so that an old fire
        // loop does not add to the shared events.
        weapon.Owner().Destroy();
        Frames(1);
    }
}

TEST_F(WeaponCore, AWeaponWithoutAnOwnerIsSetUpAsANoUiWeapon) {
    // Free: it fires.
    auto& free = MakeWeapon();
    // Every mark is asked for so that InitWeapon has something to refuse: without an owner it
    // clears the flags in the weapon's own configuration.
    AskForEveryMark(free.shootPermissionConfig);
    free.InitWeapon(nullptr);
    EXPECT_EQ(free.WarriorBelonged(), nullptr);
    EXPECT_FALSE(free.shootPermissionConfig.hasCanvasReticle);
    EXPECT_EQ(free.shootPermissionConfig.Reticle(), nullptr);
    free.StartShooting();
    Frames(20);
    EXPECT_FALSE(free.shots.empty());

    // Focus: no marks, no checker; it finds no target and never fires, but nothing breaks.
    auto& focus = MakeWeapon();
    focus.shootPermissionConfig.shootPermissionType = ShootPermissionConfig::ShootPermissionType::Focus;
    AskForEveryMark(focus.shootPermissionConfig);
    focus.InitWeapon(nullptr);
    EXPECT_FALSE(focus.shootPermissionConfig.hasFocusIndicator);
    EXPECT_FALSE(focus.shootPermissionConfig.hasFocusSlider);
    EXPECT_EQ(focus.shootPermissionConfig.FocusIndicator(), nullptr);
    EXPECT_EQ(focus.shootPermissionConfig.FocusSlider(), nullptr);
    EXPECT_EQ(focus.GetComponent<ViewPortTargetsChecker>(), nullptr);
    // This unit stands straight ahead and would be a valid target, so the silence comes from the
    // missing checker and not from an empty wave.
    targets.wave.push_back(&Unit("Jet", {0.0f, 0.0f, 50.0f}));
    focus.StartShooting();
    Frames(64);
    EXPECT_TRUE(focus.shots.empty());
    focus.StopShooting();
    Frames(10);
}

TEST_F(WeaponCore, AnNpcOwnersWeaponShowsNoMarksAndAPlayersWeaponGetsThemUnderIt) {
    FakeWarrior& npc = TestScene().Spawn<FakeWarrior>("Npc");
    npc.info = Info(Info::WarriorType::NPC, "Duelist");
    auto& npcGun = MakeWeapon();
    npcGun.shootPermissionConfig.shootPermissionType = ShootPermissionConfig::ShootPermissionType::Focus;
    AskForEveryMark(npcGun.shootPermissionConfig);
    npcGun.InitWeapon(&npc);
    // Marks are created as children of the weapon, so a child count of zero shows that none was
    // made.
    EXPECT_EQ(npcGun.Owner().GetTransform().ChildCount(), 0);
    EXPECT_NE(npcGun.GetComponent<ViewPortTargetsChecker>(), nullptr); // it still aims

    StubGameFlow flow;
    // Registered before the player's weapon is initialised, so that the battle end raised on this
    // flow can reach its reticle.
    GameServices::Register<IGameFlow>(flow);
    auto& playerGun = MakeWeapon();
    playerGun.shootPermissionConfig.shootPermissionType = ShootPermissionConfig::ShootPermissionType::Focus;
    AskForEveryMark(playerGun.shootPermissionConfig);
    playerGun.InitWeapon(warrior);
    ASSERT_NE(playerGun.shootPermissionConfig.Reticle(), nullptr);
    // With no target yet the reticle starts in its regular view, and the indicator exists but
    // stays hidden.
    EXPECT_TRUE(playerGun.shootPermissionConfig.Reticle()->regularView->ActiveSelf());
    EXPECT_FALSE(playerGun.shootPermissionConfig.Reticle()->trackingView->ActiveSelf());
    ASSERT_NE(playerGun.shootPermissionConfig.FocusIndicator(), nullptr);
    EXPECT_FALSE(playerGun.shootPermissionConfig.FocusIndicator()->ActiveSelf());
    // The game flow's battle end hides the reticle.
    flow.FinishBattle();
    EXPECT_FALSE(playerGun.shootPermissionConfig.Reticle()->Owner().ActiveSelf());
    // The flow is a local object, so its registration has to be removed before it goes out of
    // scope.
    GameServices::Unregister<IGameFlow>(flow);
}

TEST_F(WeaponCore, AFocusWeaponFiresOnlyAfterHoldingItsTargetForTheFocusTime) {
    FakeUnit& jet = Unit("Jet", {0.0f, 0.0f, 50.0f});
    // The target is in the wave before firing starts, so the time to the first shot is the penalty
    // plus the focus time, with only a few frames for finding it.
    targets.wave.push_back(&jet);
    auto& weapon = MakeWeapon(0.25f);
    auto& config = weapon.shootPermissionConfig;
    config.shootPermissionType = ShootPermissionConfig::ShootPermissionType::Focus;
    config.focusTime = 0.5f;
    config.penaltyTimeForChangingTarget = 0.25f;
    AskForEveryMark(config);
    weapon.InitWeapon(warrior);
    int startedFocusing = 0;
    subs += config.OnStartedFocusing.Subscribe([&] { ++startedFocusing; });
    const float start = Time::TimeSinceStart();
    weapon.StartShooting();
    // After 0.125 s the penalty is still running, yet the tracking view shows and the indicator
    // already sits on the target.
    Frames(4);
    EXPECT_TRUE(config.Reticle()->trackingView->ActiveSelf());
    EXPECT_TRUE(config.FocusIndicator()->ActiveSelf());
    EXPECT_EQ(config.FocusIndicator()->GetTransform().Position(), jet.GetTransform().Position());
    Frames(28);
    ASSERT_FALSE(weapon.shots.empty());
    // The new target's penalty (0.25 s), then 0.5 s of focus.
    EXPECT_NEAR(weapon.shots.front() - start, 0.75f, 3 * Dt);
    // Counted over the penalty, the focus and the shots so far: the signal comes once per target
    // and not per frame.
    EXPECT_EQ(startedFocusing, 1);
    EXPECT_TRUE(config.Reticle()->focusedView->ActiveSelf());

    // A second target nearer the line of fire takes over once the first is gone: permission
    // is withdrawn until the penalty and the focus time have passed again.
    FakeUnit& heli = Unit("Heli", {0.0f, 0.0f, 60.0f});
    targets.wave = {&heli};
    jet.alive = false;
    Frames(4);
    EXPECT_FALSE(config.GetShootPermission());
    const std::size_t shotsAtChange = weapon.shots.size();
    // With the four frames before, 22 frames or 0.6875 s have passed since the change, still under
    // the 0.75 s of penalty and focus.
    Frames(18);
    EXPECT_EQ(weapon.shots.size(), shotsAtChange);
    // Now 38 frames or 1.1875 s have passed, enough for the 0.75 s and one more interval of 0.25
    // s.
    Frames(16);
    EXPECT_GT(weapon.shots.size(), shotsAtChange);
    weapon.StopShooting();
    Frames(10);
    // Stopping takes back the permission although the second target is still alive and in view,
    // and the marks return to their idle state.
    EXPECT_FALSE(config.GetShootPermission());
    EXPECT_TRUE(config.Reticle()->regularView->ActiveSelf());
    EXPECT_FALSE(config.FocusIndicator()->ActiveSelf());
}

TEST_F(WeaponCore, ATargetLostBrieflyKeepsItsProgressAndOneLostLongerStartsOver) {
    FakeUnit& jet = Unit("Jet", {0.0f, 0.0f, 50.0f});
    targets.wave.push_back(&jet);
    auto& weapon = MakeWeapon(0.25f);
    auto& config = weapon.shootPermissionConfig;
    config.shootPermissionType = ShootPermissionConfig::ShootPermissionType::Focus;
    config.focusTime = 1.0f;
    // With no penalty, only the focus time and the forgive time decide the frame counts below.
    config.penaltyTimeForChangingTarget = 0.0f;
    config.timeToForgive = 0.25f;
    weapon.InitWeapon(warrior);
    int endedFocusing = 0;
    subs += config.OnEndedFocusing.Subscribe([&] { ++endedFocusing; });
    weapon.StartShooting();
    Frames(24); // 0.75 s of the 1 s focus
    // Out of view for 0.125 s: the progress stays.
    jet.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    // The point (50, 0, 0) lies 90 degrees to the side and weighs 90 * 50 / 200 = 22.5, over the
    // view angle of 10. Four frames of absence stay under the 0.25 s forgive time.
    Frames(4);
    jet.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    // Together with the first 24 frames this makes 1.125 s in view, enough for the 1 s focus. Had
    // the progress been lost, these 0.375 s alone would not grant permission.
    Frames(12);
    EXPECT_TRUE(config.GetShootPermission());
    EXPECT_EQ(endedFocusing, 0);

    // Out of view for longer than the forgive time: the progress restarts, reported once.
    jet.GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
    // 20 frames are 0.625 s, more than twice the forgive time.
    Frames(20);
    EXPECT_FALSE(config.GetShootPermission());
    EXPECT_EQ(endedFocusing, 1);
    jet.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    // 0.75 s would be enough on top of any kept progress, so the refusal here shows that the count
    // began again at zero. The next 12 frames carry it past 1 s.
    Frames(24);
    EXPECT_FALSE(config.GetShootPermission());
    Frames(12);
    EXPECT_TRUE(config.GetShootPermission());
    weapon.StopShooting();
    Frames(10);
}

TEST_F(WeaponCore, FocusTimeFollowsTheTargetsHealthAlongTheAuthoredRanges) {
    ShootPermissionConfig config;
    config.focusTime = 0.7f;
    FakeUnit& unit = Unit("Blimp", {});
    // Without the correlation flag the fixed focus time applies, whatever the unit's health.
    EXPECT_FLOAT_EQ(config.DecidedFocusTime(unit), 0.7f);
    config.focusTimeCorrelatesWithHealth = true;
    config.focusTimeRange = {0.5f, 2.5f};
    config.healthsToCorrelateWith = {100.0f, 300.0f};
    struct Case {
        float health;
        float time;
    };
    // Health is mapped linearly onto the time range and clamped at both ends. 200 lies halfway
    // between 100 and 300, so the time is 0.5 + 0.5 * 2.0 = 1.5 s; 50 gives the low end and 900
    // the high end.
    for (const Case c : {Case{50.0f, 0.5f}, Case{100.0f, 0.5f}, Case{200.0f, 1.5f}, Case{900.0f, 2.5f}}) {
        SCOPED_TRACE(c.health);
        unit.health = c.health;
        EXPECT_FLOAT_EQ(config.DecidedFocusTime(unit), c.time);
    }
    // Equal bounds would mean dividing by a range of zero. The unit still has a health of 900, so
    // the low end is a rule of its own here and not the result of clamping.
    config.healthsToCorrelateWith = {100.0f, 100.0f}; // no range: the low end
    EXPECT_FLOAT_EQ(config.DecidedFocusTime(unit), 0.5f);
}

TEST_F(WeaponCore, WrappedWeaponsAreBuiltOnceInRotationBodyOrder) {
    auto& wrapper = TestScene().Spawn<WeaponXYRotationWrapper>("Model");
    auto& left = MakeWeapon();
    auto& right = MakeWeapon();
    wrapper.rotationBodyWeapons.push_back({Handle<Weapon>(&left), true, {}, {}, {}});
    wrapper.rotationBodyWeapons.push_back({Handle<Weapon>(&right), false, {}, {}, {}});
    // The first call builds the list, so the rotation bodies have to be filled in before it.
    const auto& first = wrapper.WrappedWeapons();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Get(), &left);
    EXPECT_EQ(first[1].Get(), &right);
    // Emptying the source has no effect any more: later calls return the same list object, and a
    // reference taken earlier still shows both weapons.
    wrapper.rotationBodyWeapons.clear();
    EXPECT_EQ(&wrapper.WrappedWeapons(), &first);
    EXPECT_EQ(wrapper.WrappedWeapons().size(), 2u);
}

TEST_F(WeaponCore, AFocusWeaponRestartedDuringItsStopDelayWaitsForThePermissionBeforeItsStartDelay) {
    // The unit exists from the start but joins the wave only later, which lets the test choose
    // when permission can be gained.
    FakeUnit& jet = Unit("Jet", {0.0f, 0.0f, 50.0f});
    auto& weapon = MakeWeapon(0.25f);
    weapon.StartShootDelay = 0.25f;
    weapon.StopShootDelay = 2.0f;
    auto& config = weapon.shootPermissionConfig;
    config.shootPermissionType = ShootPermissionConfig::ShootPermissionType::Focus;
    config.focusTime = 0.25f;
    config.penaltyTimeForChangingTarget = 0.0f;
    weapon.InitWeapon(warrior);
    // First run: the start delay runs at once (nothing in view yet), then each shot waits for
    // the permission.
    weapon.StartShooting();
    // These 0.25 s use up the start delay. IsShooting is then true without a single shot, because
    // it tells that the loop is past its delay and not that it has fired.
    Frames(8);
    EXPECT_TRUE(weapon.IsShooting());
    EXPECT_TRUE(weapon.shots.empty());
    weapon.StopShooting(); // the stop delay runs for 2 s

    // Restarted within the stop delay, without permission: it waits for the permission first.
    weapon.StartShooting();
    // 0.5 s is twice the start delay. If the delay had begun at the restart, IsShooting would be
    // true by now.
    Frames(16);
    EXPECT_FALSE(weapon.IsShooting()); // still waiting, start delay not begun
    targets.wave = {&jet};
    Frames(12); // found and focused (0.25 s): the start delay follows
    EXPECT_TRUE(config.GetShootPermission());
    // The 12 frames are 0.375 s: after 0.25 s of focus at most 0.125 s of the start delay has run,
    // so no shot is due yet.
    EXPECT_TRUE(weapon.shots.empty());
    Frames(10);
    EXPECT_FALSE(weapon.shots.empty());
    weapon.StopShooting();
    // 2.5 s outlast the 2 s stop delay, so the loop has ended before the test does.
    Frames(80);
}
