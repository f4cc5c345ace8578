/*
 * Checks a count-down at two levels: the plain timer, driven by explicit Tick calls, and the scene
 * behaviour that owns such a timer and is driven by engine frames. Both raise a start and an end
 * event, which the tests count through subscriptions, because the main rule is that each is raised
 * once per run and not on later ticks. The behaviour needs one frame after its delay and length
 * are set before its timer exists and can be started.
 */
#include "game/core/time/CountDownTimer.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/core/time/AbstractCountDownTimerBehavior.h"
#include "tests/support/EngineTest.h"

namespace {

struct Counts {
    int starts = 0;
    int ends = 0;
};

// A timer with its events counted from the moment it is made. The subscriptions capture this, so a
// copy or a moved object would go on counting into the first one; use it in place. Members are
// destroyed in reverse order, so the subscriptions go before the counts and the timer they refer
// to.
struct CountedTimer {
    explicit CountedTimer(float duration) : timer(duration) {
        start = timer.OnTimerStart.Subscribe([this] { ++counts.starts; });
        end = timer.OnTimerEnd.Subscribe([this] { ++counts.ends; });
    }
    CountDownTimer timer;
    Counts counts;
    engine::Subscription start;
    engine::Subscription end;
};

// Adds nothing to the base class; it gives the tests a type of their own to spawn.
class TestCountDown final : public AbstractCountDownTimerBehavior {};

class CountDownBehavior : public EngineTest {
protected:
    // Sets delay and length before the first frame, as the timer is made from them when the
    // behaviour starts. The counts and subscriptions belong to the fixture, so call this once per
    // test.
    TestCountDown& Make(float delay, float length) {
        TestCountDown& behavior = TestScene().Spawn<TestCountDown>("CountDown");
        behavior.initialDelay = delay;
        behavior.initialDuration = length;
        start = behavior.onTimerStart.Subscribe([this] { ++counts.starts; });
        end = behavior.onTimerEnd.Subscribe([this] { ++counts.ends; });
        return behavior;
    }
    Counts counts;
    engine::Subscription start;
    engine::Subscription end;
};

} // namespace

TEST(CountDownTimer, TicksDownToItsEndOnceAndStaysAtZero) {
    struct Case {
        const char* name;
        float duration;
        float tick;
        int ticksToEnd;
    };
    // 1 s by 0.3 s does not divide evenly: three ticks leave about 0.1 s, and the fourth goes past
    // the end and must be held at exactly 0. In the last case the first tick is already the last.
    for (const Case& c : {Case{"2 s by 0.5 s", 2.0f, 0.5f, 4}, Case{"1 s by 0.3 s", 1.0f, 0.3f, 4},
                          Case{"a tick longer than the time", 0.2f, 1.0f, 1}}) {
        SCOPED_TRACE(c.name);
        CountedTimer t(c.duration);
        // Runs one tick fewer than needed, for example three of four, so the end must still be
        // outstanding afterwards. StartTimer is not called: ticking alone counts the time down.
        for (int i = 1; i < c.ticksToEnd; ++i)
            t.timer.Tick(c.tick);
        EXPECT_EQ(t.counts.ends, 0);
        t.timer.Tick(c.tick);
        EXPECT_EQ(t.counts.ends, 1);
        EXPECT_EQ(t.timer.RemainingSeconds, 0.0f);
        t.timer.Tick(c.tick); // finished: nothing more
        EXPECT_EQ(t.counts.ends, 1);
    }
}

TEST(CountDownTimer, StartsOnceAndEndsOnTheNextTickWhenSetBelowZeroByHand) {
    CountedTimer t(5.0f);
    t.timer.StartTimer();
    // The timer is already started, so asking again must not raise the start a second time.
    t.timer.CheckForTimerStart();
    EXPECT_TRUE(t.timer.started);
    EXPECT_EQ(t.counts.starts, 1);

    // The time left can be written from outside. The next tick must treat a negative value as
    // finished and bring it back to 0.
    t.timer.RemainingSeconds = -1.0f;
    t.timer.Tick(0.1f);
    EXPECT_EQ(t.counts.ends, 1);
    EXPECT_EQ(t.timer.RemainingSeconds, 0.0f);

    // The check raises the end on every call while no time is left; not while time is left.
    t.timer.CheckForTimerEnd();
    t.timer.CheckForTimerEnd();
    // One end from the tick and one from each of the two direct checks.
    EXPECT_EQ(t.counts.ends, 3);
    CountedTimer running(1.0f);
    running.timer.CheckForTimerEnd();
    EXPECT_EQ(running.counts.ends, 0);
}

TEST_F(CountDownBehavior, WaitsItsDelayThenTicksEachFrameAndEndsOnce) {
    TestCountDown& behavior = Make(0.5f, 1.0f);
    Step(1); // started: the timer is made
    ASSERT_NE(behavior.Timer(), nullptr);
    behavior.StartTimer();
    EXPECT_EQ(counts.starts, 1);
    Step(20, 0.05f); // 1 s: the delay and half the count-down
    EXPECT_EQ(counts.ends, 0);
    // After 0.5 s of delay about 0.5 s of the length is left. The bounds are wide so that the
    // exact frame on which the delay runs out does not matter.
    EXPECT_GT(behavior.duration, 0.0f);
    EXPECT_LT(behavior.duration, 1.0f);
    Step(20, 0.05f);
    EXPECT_EQ(counts.ends, 1);
    EXPECT_EQ(behavior.duration, 0.0f);
    Step(20, 0.05f); // the routine runs on and finds no time left
    EXPECT_EQ(counts.ends, 1);

    // Reset and start again: a second count-down, no second start.
    behavior.ResetTimer();
    // The reset shows at once, before another frame has run.
    EXPECT_EQ(behavior.duration, 1.0f);
    EXPECT_EQ(behavior.GetInitialDuration(), 1.0f);
    behavior.StartTimer();
    // 2 s is enough for the full length even if the delay of 0.5 s were waited for again.
    Step(40, 0.05f);
    EXPECT_EQ(counts.ends, 2);
    EXPECT_EQ(counts.starts, 1);
}

TEST_F(CountDownBehavior, StoppedItKeepsItsTimeLeft) {
    TestCountDown& behavior = Make(0.0f, 1.0f);
    Step(1);
    behavior.StartTimer();
    Step(10, 0.05f);
    behavior.StopTimer();
    // Read after the stop, then compared exactly: the 2 s that follow would finish the count-down
    // if it were still running.
    const float left = behavior.duration;
    EXPECT_GT(left, 0.0f);
    Step(40, 0.05f);
    EXPECT_EQ(behavior.duration, left);
    EXPECT_EQ(counts.ends, 0);
}
