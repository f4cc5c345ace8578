/*
 * Checks when weapon and laser producers send pulses, by running single physics steps and
 * comparing step numbers or totals on the recording device. Weapon tests attach a producer through
 * Producer, set its interval where it has one and only then start shooting; laser tests use
 * LaserProducer and emit hits by hand. The record is shared by the whole scene, so a count covers
 * every producer alive in it, and device->Clear() sets a new zero point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/combat/IHitDetector.h"
#include "game/weapons/sound/ContinuousHapticsProducer.h"
#include "game/weapons/sound/HitDetectorHapticsProducer.h"
#include "game/weapons/sound/OneShotHapticProducer.h"
#include "tests/game/weapons/sound/FeedbackTest.h"

using namespace engine;

namespace {

// Hits nothing by itself: OnHit() hands out the very signal a test emits through `hit`, so the
// test decides the step of each hit.
class FakeHitDetector final : public Component, public Modules::Common::Scripts::IHitDetector {
public:
    Signal<>& OnHit() override { return hit; }
    Signal<> hit;
};

class WeaponHapticsTest : public FeedbackTest {
protected:
    template <class P> P& Producer(Weapon& weapon) {
        auto& producer = weapon.Owner().AddComponent<P>();
        Step(1, StepDt); // bound when its object starts
        return producer;
    }

    // Interval and lifetime are set before the step because the stream already starts in it, with
    // its first pulse. Each call points `detector` at the newest laser; earlier ones stay in the
    // scene.
    HitDetectorHapticsProducer& LaserProducer(float interval, float lifetime) {
        SceneObject& laser = TestScene().CreateObject("Laser");
        detector = &laser.AddComponent<FakeHitDetector>();
        auto& producer = laser.AddComponent<HitDetectorHapticsProducer>();
        producer.hapticInterval = interval;
        producer.lifetimeAfterRefresh = lifetime;
        Step(1, StepDt);
        return producer;
    }

    FakeHitDetector* detector = nullptr;
};

} // namespace

TEST_F(WeaponHapticsTest, ContinuousPulsesComeAtTheStartThenEveryIntervalOfPhysicsStepsUntilTheRunEnds) {
    struct Case {
        float interval;
        std::vector<int> steps; // physics steps after the start with a pulse
    };
    // The interval counts physics steps, not seconds. The first pulse after the start comes once
    // the count reaches it, and later ones are a step further apart: 3 gives step 3, then 7 and
    // 11; 2.5 is first reached at step 3 and gives the same list.
    const Case cases[] = {
        {3.0f, {3, 7, 11}},
        {1.0f, {1, 3, 5, 7, 9, 11}},
        {2.5f, {3, 7, 11}}, // not a whole number: pulses at the next whole step
        {0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        device->Clear();
        Weapon& weapon = MakeWeapon(warrior);
        weapon.StopShootDelay = 10.0f;
        auto& producer = Producer<ContinuousHapticsProducer>(weapon);
        producer.hapticInterval = c.interval;
        ASSERT_TRUE(producer.HapticsAvailable());
        EXPECT_EQ(Pulses(), 0);

        weapon.StartShooting();
        EXPECT_EQ(Pulses(), c.interval == 0.0f ? 2 : 1); // at once (and due at once with 0)
        device->Clear();
        EXPECT_EQ(PulseSteps(12), c.steps);
        for (HapticPreset preset : device->PlayedPresets())
            EXPECT_EQ(preset, HapticPreset::LightImpact);

        weapon.StopShooting();
        // The first stop was asked with a 10 s delay, this one with none. The ten steps after it
        // (0.2 s) span two shooting intervals, enough for the fire loop to end.
        weapon.StopShootDelay = 0.0f;
        weapon.StopShooting();
        Step(10, StepDt);
        ASSERT_FALSE(weapon.IsFireLoopRunning());
        EXPECT_FALSE(producer.IsPulsing());
        const int afterEnd = Pulses();
        Step(20, StepDt);
        EXPECT_EQ(Pulses(), afterEnd);
        weapon.Owner().Destroy();
        Step(1, StepDt);
    }
}

TEST_F(WeaponHapticsTest, ARestartReplacesTheStreamAndTheHapticManagersSwitchApplies) {
    Weapon& weapon = MakeWeapon(warrior);
    auto& producer = Producer<ContinuousHapticsProducer>(weapon);
    producer.hapticInterval = 3.0f;
    weapon.StartShooting();
    Step(2, StepDt);
    weapon.StartShooting(); // a pulse at once and the count from 0: never two streams
    device->Clear();
    // The restart came two steps into the first count. Had the old stream lived on, its next pulse
    // would show up at step 1 here.
    EXPECT_EQ(PulseSteps(8), (std::vector<int>{3, 7}));

    HapticManager::Instance()->isHapticEnabled = false;
    Step(20, StepDt);
    EXPECT_EQ(Pulses(), 2);
}

TEST_F(WeaponHapticsTest, WithoutHapticsInTheBattleOnlyOneShotProducersPulse) {
    battle.available = false;
    Weapon& streaming = MakeWeapon(warrior);
    auto& continuous = Producer<ContinuousHapticsProducer>(streaming);
    continuous.hapticInterval = 1.0f;
    Weapon& shooting = MakeWeapon(warrior);
    Producer<OneShotHapticProducer>(shooting);
    EXPECT_FALSE(continuous.HapticsAvailable());

    streaming.StartShooting();
    Step(30, StepDt);
    EXPECT_FALSE(continuous.IsPulsing());
    EXPECT_EQ(Pulses(), 0);

    shooting.StartShooting();
    Step(1, StepDt); // the first shot
    EXPECT_EQ(Pulses(), 1);
    Step(30, StepDt); // one pulse per shot, 0.1 s apart
    // The streaming weapon was never stopped, so a total of six also shows its producer staying
    // silent beside the other.
    EXPECT_EQ(Pulses(), 6);
}

TEST_F(WeaponHapticsTest, OnlyThePlayersWeaponsPulseAndWithNoBattleRegisteredNoStreamStarts) {
    FakeWarrior& npc = TestScene().Spawn<FakeWarrior>("Npc");
    npc.info = Info(Info::WarriorType::NPC, "Opponent");
    for (Modules::Common::Scripts::IWarrior* owner :
         std::vector<Modules::Common::Scripts::IWarrior*>{&npc, nullptr}) {
        Weapon& weapon = MakeWeapon(owner);
        Producer<OneShotHapticProducer>(weapon);
        auto& continuous = Producer<ContinuousHapticsProducer>(weapon);
        continuous.hapticInterval = 1.0f;
        weapon.StartShooting();
        Step(30, StepDt);
        EXPECT_EQ(Pulses(), 0);
        weapon.Owner().Destroy();
    }

    WeaponServices::SetBattleHaptics(nullptr);
    Weapon& weapon = MakeWeapon(warrior);
    auto& continuous = Producer<ContinuousHapticsProducer>(weapon);
    continuous.hapticInterval = 1.0f;
    EXPECT_FALSE(continuous.HapticsAvailable());
    weapon.StartShooting();
    Step(10, StepDt);
    EXPECT_EQ(Pulses(), 0);
}

TEST_F(WeaponHapticsTest, LaserHitsKeepPulsesGoingUntilTheLifetimeAfterTheLastHitRunsOut) {
    HitDetectorHapticsProducer& producer = LaserProducer(1.0f, 0.5f);
    ASSERT_TRUE(producer.IsBound());
    EXPECT_EQ(Pulses(), 1); // the stream's start, with nothing hit yet
    Step(10, StepDt);
    EXPECT_EQ(Pulses(), 1);

    // A hit every 0.1 s for 1 s: a pulse every other physics step all along.
    device->Clear();
    std::vector<int> during;
    for (int hit = 0; hit < 10; ++hit) {
        // A hit extends the lifetime without restarting the interval count. Windows of five steps
        // do not divide into gaps of two, so a restart would break the even spacing where two
        // windows meet.
        detector->hit.Emit();
        for (int step : PulseSteps(5))
            during.push_back(hit * 5 + step);
    }
    EXPECT_EQ(during.size(), 25u);
    for (std::size_t i = 1; i < during.size(); ++i)
        EXPECT_EQ(during[i] - during[i - 1], 2);

    // After the last hit (5 steps ago) they go on for 0.5 s in all (25 physics steps), then stop:
    // the last pulse comes within one interval of the end.
    device->Clear();
    // Of the 25 steps of lifetime 20 are left, so 40 steps run well past the end. A last pulse at
    // step 20 here counts as 25 since the hit.
    const std::vector<int> after = PulseSteps(40);
    ASSERT_FALSE(after.empty());
    const int lastSinceHit = after.back() + 5;
    EXPECT_GE(lastSinceHit, 23);
    EXPECT_LE(lastSinceHit, 26);
    EXPECT_LT(producer.CurrentLifeTime(), 0.0f);

    detector->hit.Emit(); // a new hit starts them again
    EXPECT_FALSE(PulseSteps(4).empty());
}

TEST_F(WeaponHapticsTest, LaserPulsesNeedABattleWithHaptics) {
    battle.available = false;
    HitDetectorHapticsProducer& unavailable = LaserProducer(1.0f, 0.5f);
    EXPECT_TRUE(unavailable.IsBound());
    EXPECT_FALSE(unavailable.IsStreaming());
    detector->hit.Emit();
    Step(20, StepDt);
    EXPECT_EQ(Pulses(), 0);

    battle.battling = false;
    battle.available = true;
    // `detector` now belongs to this second laser. Outside a battle the producer does not even
    // bind, whereas in a battle without haptics it bound but started no stream.
    HitDetectorHapticsProducer& outside = LaserProducer(1.0f, 0.5f);
    EXPECT_FALSE(outside.IsBound());
    detector->hit.Emit();
    Step(20, StepDt);
    EXPECT_EQ(Pulses(), 0);
}
