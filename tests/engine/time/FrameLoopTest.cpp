/*
 * Steps FrameLoop objects by hand with chosen frame lengths and checks which callbacks run, in
 * what order and with what times. A step stays registered as long as the Subscription returned by
 * AddStep lives, so the tests keep these in locals. The static Time functions and
 * FrameLoop::Current work on the newest live loop, and the application's target rate and the count
 * of reported exceptions are shared too, so tests that touch those restore them.
 */
#include "engine/time/FrameLoop.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {
// Records the phases of each frame.
struct PhaseRecorder {
    Calls calls;
    SubscriptionSet subscriptions;
    // Registers one step for each phase. The callbacks keep this and a reference to the loop, so
    // the recorder must not be moved and the loop has to outlive every frame it records.
    explicit PhaseRecorder(FrameLoop& loop) {
        const std::pair<FramePhase, const char*> phases[] = {{FramePhase::FixedUpdate, "fixed"},
                                                             {FramePhase::Update, "update"},
                                                             {FramePhase::LateUpdate, "late"},
                                                             {FramePhase::EndOfFrame, "eof"},
                                                             {FramePhase::Cleanup, "cleanup"}};
        for (const auto& [phase, name] : phases)
            subscriptions += loop.AddStep(phase, 0, [this, phase = phase, name = std::string(name), &loop] {
                EXPECT_EQ(loop.CurrentPhase(), phase);
                calls.push_back(name);
            });
    }
};
} // namespace

TEST(FrameLoop, RunsFixedStepsThatFitThenThePhasesInOrder) {
    FrameLoop loop;
    PhaseRecorder recorder(loop);
    loop.Step(0.05f); // two fixed steps of 0.02 fit; 0.01 carries over
    EXPECT_EQ(recorder.calls, (Calls{"fixed", "fixed", "update", "late", "eof", "cleanup"}));
    recorder.calls.clear();
    // The 0.01 carried over and this 0.01 fill one more fixed step of 0.02, the third in all.
    loop.Step(0.01f);
    EXPECT_EQ(recorder.calls, (Calls{"fixed", "update", "late", "eof", "cleanup"}));
    EXPECT_EQ(loop.FrameCount(), 2);
    EXPECT_EQ(loop.FixedStepCount(), 3);
    EXPECT_NEAR(loop.FixedTime(), 0.06f, 1e-6f);
}

TEST(FrameLoop, FixedStepCountFollowsTheAccumulatedScaledTime) {
    struct Case {
        float dt;
        int frames;
        float timeScale;
        int fixedSteps;
    };
    // The expected count is frames * dt * timeScale / 0.02: 60 frames of 1/60 s at half speed are
    // 0.5 s, or 25 steps. Since 1/60 has no exact float value, this also shows that rounding loses
    // no step. In the last case 3 s go in but only 1 s is simulated.
    const Case cases[] =
        {
            {0.02f, 100, 1.0f, 100},   {1.0f / 60, 60, 1.0f, 50}, {0.1f, 10, 1.0f, 50},
            {1.0f / 60, 60, 0.5f, 25}, {1.0f / 60, 60, 0.0f, 0},  {1.0f / 30, 30, 2.0f, 100},
            {1.0f, 3, 1.0f, 50}, // each frame simulates at most MaximumDeltaTime
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt=" << c.dt << " scale=" << c.timeScale);
        FrameLoop loop;
        loop.SetTimeScale(c.timeScale);
        int fixed = 0;
        Subscription s = loop.AddStep(FramePhase::FixedUpdate, 0, [&] {
            EXPECT_TRUE(loop.InFixedStep());
            // Inside a fixed step DeltaTime reports the fixed length, not that of the frame.
            EXPECT_FLOAT_EQ(loop.DeltaTime(), loop.FixedDeltaTime());
            ++fixed;
        });
        for (int i = 0; i < c.frames; ++i)
            loop.Step(c.dt);
        EXPECT_EQ(fixed, c.fixedSteps);
        EXPECT_FALSE(loop.InFixedStep());
    }
}

TEST(FrameLoop, TimeScaleAffectsScaledTimeOnly) {
    FrameLoop loop;
    loop.SetTimeScale(0.5f);
    float seenDelta = -1.0f;
    Subscription s = loop.AddStep(FramePhase::Update, 0, [&] { seenDelta = Time::DeltaTime(); });
    loop.Step(0.1f);
    EXPECT_FLOAT_EQ(seenDelta, 0.05f);
    EXPECT_FLOAT_EQ(loop.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(loop.TimeSinceStart(), 0.05f);
    EXPECT_FLOAT_EQ(loop.UnscaledTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);

    // Half speed turns the 2 s into 1 s, which is still over the limit. The scaled delta is then
    // the full MaximumDeltaTime, not half of it, and the unscaled delta is not limited at all.
    loop.Step(2.0f);
    EXPECT_FLOAT_EQ(loop.DeltaTime(), FrameLoop::MaximumDeltaTime);
    EXPECT_FLOAT_EQ(loop.UnscaledDeltaTime(), 2.0f);

    // A rejected value must leave the earlier setting in place, as the check after each setter
    // shows.
    EXPECT_THROW(loop.SetTimeScale(-1.0f), std::logic_error);
    EXPECT_FLOAT_EQ(loop.TimeScale(), 0.5f);
    EXPECT_THROW(loop.SetFixedDeltaTime(0.0f), std::logic_error);
    EXPECT_FLOAT_EQ(loop.FixedDeltaTime(), FrameLoop::DefaultFixedDeltaTime);
    EXPECT_THROW(loop.Step(-0.1f), std::logic_error);
}

TEST(FrameLoop, StepsRunByOrderThenByInsertion) {
    FrameLoop loop;
    Calls calls;
    SubscriptionSet s;
    // Registered out of order on purpose. Only the two Components steps share an order value, so
    // only between them does insertion decide.
    s += loop.AddStep(FramePhase::Update, StepOrder::Tweens, [&] { calls.push_back("tweens"); });
    s += loop.AddStep(FramePhase::Update, StepOrder::Components, [&] { calls.push_back("components a"); });
    s += loop.AddStep(FramePhase::Update, StepOrder::Routines, [&] { calls.push_back("routines"); });
    s += loop.AddStep(FramePhase::Update, StepOrder::Components, [&] { calls.push_back("components b"); });
    s += loop.AddStep(FramePhase::Update, -1000, [&] { calls.push_back("before update"); });
    loop.Step(0.01f);
    EXPECT_EQ(calls, (Calls{"before update", "components a", "components b", "routines", "tweens"}));
}

TEST(FrameLoop, StepsAddedOrRemovedDuringTheirPhase) {
    FrameLoop loop;
    Calls calls;
    Subscription added;
    Subscription late;
    Subscription removed;
    Subscription self;
    // Runs first in the phase and changes the list being walked. The new step at order 5 would
    // still be due by its order but has to wait a frame, and the one at order 10 must not run at
    // all. The IsConnected checks keep the second frame from adding the steps again.
    Subscription first = loop.AddStep(FramePhase::Update, 0, [&] {
        calls.push_back("first");
        if (!added.IsConnected())
            added = loop.AddStep(FramePhase::Update, 5, [&] { calls.push_back("added"); });
        if (!late.IsConnected())
            late = loop.AddStep(FramePhase::LateUpdate, 0, [&] { calls.push_back("late"); });
        removed.Reset();
    });
    removed = loop.AddStep(FramePhase::Update, 10, [&] { calls.push_back("removed"); });
    self = loop.AddStep(FramePhase::Update, 20, [&] {
        calls.push_back("self");
        self.Reset(); // a step may drop itself while it runs
    });
    loop.Step(0.01f);
    // Added to the running phase: next time. Added to a later phase: this frame.
    EXPECT_EQ(calls, (Calls{"first", "self", "late"}));
    // In the second frame the added step takes its place by order, and self is gone after its
    // single run.
    calls.clear();
    loop.Step(0.01f);
    EXPECT_EQ(calls, (Calls{"first", "added", "late"}));
}

TEST(FrameLoop, SubscriptionsMayOutliveTheLoop) {
    int calls = 0;
    Subscription survivor;
    {
        FrameLoop loop;
        survivor = loop.AddStep(FramePhase::Update, 0, [&] { ++calls; });
        // Adds 100 if it ever runs, so a step that was not removed would give 101 instead of 1.
        auto system =
            std::make_unique<Subscription>(loop.AddStep(FramePhase::Update, 0, [&] { calls += 100; }));
        system.reset(); // a system gone before the loop unsubscribes
        loop.Step(0.01f);
        EXPECT_EQ(calls, 1);
    }
    // The loop's end disconnects the handle, and resetting it afterwards must not reach into the
    // destroyed loop.
    EXPECT_FALSE(survivor.IsConnected());
    survivor.Reset();
}

TEST(FrameLoop, ThrowingStepIsReportedAndTheFrameGoesOn) {
    ResetReportedExceptions();
    LogCapture log;
    FrameLoop loop;
    int after = 0;
    // Ordered before the good step, so that one runs only if the exception is caught for each
    // step. The bad step stays registered and throws in both frames, hence two reports.
    Subscription bad = loop.AddStep(FramePhase::Update, 0, [] { throw std::runtime_error("step failed"); });
    Subscription good = loop.AddStep(FramePhase::Update, 1, [&] { ++after; });
    loop.Step(0.01f);
    loop.Step(0.01f);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(ReportedExceptionCount(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "step failed"));
    ResetReportedExceptions();
}

TEST(FrameLoop, CurrentIsTheNewestLiveLoop) {
    // Holds only if no other loop is alive, so a loop left over from an earlier test would fail
    // here.
    EXPECT_EQ(FrameLoop::TryCurrent(), nullptr);
    EXPECT_THROW(FrameLoop::Current(), std::logic_error);
    auto a = std::make_unique<FrameLoop>();
    auto b = std::make_unique<FrameLoop>();
    auto c = std::make_unique<FrameLoop>();
    EXPECT_EQ(&FrameLoop::Current(), c.get());
    // Dropping the middle loop changes nothing now, but once c is gone the current loop has to be
    // a, not the destroyed b.
    b.reset(); // out of order
    EXPECT_EQ(&FrameLoop::Current(), c.get());
    c.reset();
    EXPECT_EQ(&FrameLoop::Current(), a.get());
    a.reset();
    EXPECT_EQ(FrameLoop::TryCurrent(), nullptr);
}

TEST(FrameLoop, FrameCountAndTargetFrameRate) {
    Application::Reset();
    FrameLoop loop;
    EXPECT_EQ(loop.FrameCount(), 0);
    int seen = -1;
    // Reads 1 during the very first frame, so the count is raised before the phases run.
    Subscription s = loop.AddStep(FramePhase::Update, 0, [&] { seen = Time::FrameCount(); });
    loop.Step(0.01f);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(loop.FrameCount(), 1);

    // -1 stands for no rate of its own. The loop then falls back to the application's rate, and to
    // 60 if that is not set either.
    EXPECT_EQ(loop.TargetFrameRate(), -1);
    EXPECT_EQ(loop.EffectiveTargetFrameRate(), 60);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(loop.TargetFrameRate(), 30) << "the application's rate counts when the loop has none";
    loop.SetTargetFrameRate(45);
    EXPECT_EQ(loop.EffectiveTargetFrameRate(), 45);
    // The rate of 30 would otherwise carry over to loops in later tests that set none.
    Application::Reset();
}
