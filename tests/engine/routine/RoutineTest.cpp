/*
 * Checks when coroutine routines resume and what becomes of them when they finish, throw, stop
 * themselves or are stopped. The coroutines at the top report through pointers into the locals of
 * the test that starts them; the test then advances the frame loop by hand and reads those locals.
 * A frame variable starts at -1, so that value means the wait has not ended. Starting a routine
 * runs it up to its first wait, and each later wait hands control back to the scheduler, whose
 * steps in the loop resume it.
 */
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/routine/RoutineScheduler.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Sets a flag when destroyed: shows that a routine's locals were destroyed with its frame.
struct DestroyFlag {
    // Points at a local of the test, so the routine holding this object has to be destroyed while
    // that local still exists.
    bool* flag;
    explicit DestroyFlag(bool* f) : flag(f) {}
    DestroyFlag(const DestroyFlag&) = delete;
    DestroyFlag& operator=(const DestroyFlag&) = delete;
    ~DestroyFlag() { *flag = true; }
};

Routine RecordFrameAfterSeconds(float seconds, bool realTime, int* frame) {
    if (realTime) {
        co_await WaitRealSeconds(seconds);
    } else {
        co_await WaitSeconds(seconds);
    }
    *frame = Time::FrameCount();
}

Routine SetThenWait(bool* started, bool* resumed) {
    *started = true;
    co_await NextFrame();
    *resumed = true;
}

// name is taken by value: the coroutine frame keeps its own string for the later frames, where a
// reference could outlive the caller's temporary.
Routine LogEveryFrame(std::vector<std::string>* log, std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        log->push_back(name);
    }
}

Routine LogAtEndOfFrame(std::vector<std::string>* log, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await EndOfFrame();
        log->push_back("eof" + std::to_string(Time::FrameCount()));
    }
}

Routine CountFixedSteps(int* count) {
    while (true) {
        co_await NextFixedStep();
        ++*count;
    }
}

Routine WaitForFlag(const bool* flag, bool until, int* frame) {
    if (until) {
        co_await WaitUntil([flag] { return *flag; });
    } else {
        co_await WaitWhile([flag] { return *flag; });
    }
    *frame = Time::FrameCount();
}

Routine Child(bool* childDestroyed, bool* childEnded) {
    DestroyFlag guard(childDestroyed);
    // Far longer than the tests using it ever step, so the guard reports a forced destruction and
    // not a normal end.
    co_await WaitSeconds(10.0f);
    *childEnded = true;
}

Routine Parent(bool* parentDestroyed, bool* childDestroyed, bool* childEnded) {
    DestroyFlag guard(parentDestroyed);
    // The awaited Child is a temporary held in this coroutine's frame during the wait, so
    // destroying the parent's frame takes the child's with it.
    co_await Child(childDestroyed, childEnded);
}

Routine ShortChild(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await NextFrame();
    log->push_back("child end");
}

Routine ParentOfShortChild(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await ShortChild(log);
    log->push_back("parent after child");
}

Routine ThrowAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine ThrowingChild() {
    co_await NextFrame();
    throw std::runtime_error("child failed");
}

Routine CatchChild(std::string* caught) {
    try {
        co_await ThrowingChild();
    } catch (const std::exception& e) {
        *caught = e.what();
    }
}

// self points at the handle variable in the test, which is filled only when Start returns. The
// first wait is therefore needed: without it Stop would be given a handle that is still empty.
Routine StopSelf(RoutineHandle* self, bool* afterStop, bool* destroyed, bool* resumedAgain) {
    DestroyFlag guard(destroyed);
    co_await NextFrame();
    RoutineScheduler::Current().Stop(*self);
    *afterStop = true; // runs on: the frame goes at the next suspension
    co_await NextFrame();
    *resumedAgain = true;
}

Routine AwaitCached(const EndOfFrameAwaiter* cached, int* count) {
    while (true) {
        co_await *cached;
        ++*count;
    }
}

Routine ThrowingPredicate(bool* after) {
    // The return type is spelled out because a lambda that only throws would otherwise return
    // void, not bool.
    co_await WaitUntil([]() -> bool { throw std::runtime_error("predicate failed"); });
    *after = true;
}

Routine StopFromPredicate(RoutineHandle* self, bool* destroyed, bool* after) {
    DestroyFlag guard(destroyed);
    // The condition is first checked a frame after the start, when *self already holds the handle.
    // Returning false keeps the condition unmet, so only the Stop can end this routine.
    co_await WaitUntil([self] {
        RoutineScheduler::Current().Stop(*self);
        return false;
    });
    *after = true;
}

} // namespace

class RoutineTest : public EngineTest {
protected:
    RoutineScheduler& Scheduler() { return sceneManager.Routines(); }
};

TEST_F(RoutineTest, RunsSynchronouslyUpToFirstAwait) {
    bool started = false;
    bool resumed = false;
    const RoutineHandle handle = Scheduler().Start(SetThenWait(&started, &resumed));
    EXPECT_TRUE(started);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(handle.IsRunning());
    Step(1);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, UnstartedRoutineNeverRuns) {
    bool started = false;
    bool resumed = false;
    {
        // Calling the coroutine only builds a suspended frame; leaving the block drops it before
        // its first line has run.
        Routine r = SetThenWait(&started, &resumed);
        EXPECT_TRUE(r.IsValid());
    }
    Step(2);
    EXPECT_FALSE(started);
    EXPECT_EQ(Scheduler().Start(Routine{}), RoutineHandle{});
}

// Each frame adds its dt to a sum, and the wait ends on the first frame where the sum reaches the
// target. For 0.05 s at 0.02 s the sums are 0.02, 0.04 and 0.06, so it ends on the third. Zero and
// negative times still take one frame.
TEST_F(RoutineTest, SecondsWaitEndsOnFrameWhereSummedTimeReachesIt) {
    struct Case {
        float seconds;
        float dt;
        int frames; // frames after the start until the routine resumes
    };
    // Several targets, such as 0.1 s at 1/60 s, fall exactly on a frame; there a small rounding
    // error in the sum could shift the end by one frame.
    const Case cases[] = {
        {0.1f, 1.0f / 60, 6},   {1.0f / 60, 1.0f / 60, 1}, {0.05f, 0.02f, 3}, {1.0f, 0.02f, 50},
        {0.5f, 1.0f / 30, 15},  {0.0f, 1.0f / 60, 1},      {-1.0f, 0.1f, 1},  {0.25f, 0.1f, 3},
        {2.0f, 1.0f / 60, 120}, {0.3f, 0.1f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.seconds << " dt=" << c.dt);
        for (bool realTime : {false, true}) {
            int frame = -1;
            const int start = frameLoop.FrameCount();
            Scheduler().Start(RecordFrameAfterSeconds(c.seconds, realTime, &frame));
            for (int i = 0; i < c.frames - 1; ++i)
                frameLoop.Step(c.dt);
            EXPECT_EQ(frame, -1) << (realTime ? "real" : "scaled") << " ended early";
            frameLoop.Step(c.dt);
            EXPECT_EQ(frame, start + c.frames) << (realTime ? "real" : "scaled");
        }
    }
}

TEST_F(RoutineTest, TimeScaleStretchesScaledWaitsOnly) {
    // At half speed each frame adds half its length to a scaled wait, so 0.1 s takes 12 frames
    // where real time takes 6.
    frameLoop.SetTimeScale(0.5f);
    int scaled = -1;
    int real = -1;
    Scheduler().Start(RecordFrameAfterSeconds(0.1f, false, &scaled));
    Scheduler().Start(RecordFrameAfterSeconds(0.1f, true, &real));
    Step(12);
    EXPECT_EQ(real, 6);
    EXPECT_EQ(scaled, 12);

    // A paused game never ends a scaled wait.
    frameLoop.SetTimeScale(0.0f);
    int paused = -1;
    Scheduler().Start(RecordFrameAfterSeconds(0.1f, false, &paused));
    Step(100);
    EXPECT_EQ(paused, -1);
}

// At 1 s a frame, the real wait of 0.5 s ends at once, while the scaled sum grows by the cap only.
// Ending on frame 2 needs a cap of at least 0.25 s and below 0.5 s.
TEST_F(RoutineTest, LongFrameCountsOnlyTheCappedScaledTime) {
    int scaled = -1;
    int real = -1;
    Scheduler().Start(RecordFrameAfterSeconds(0.5f, false, &scaled));
    Scheduler().Start(RecordFrameAfterSeconds(0.5f, true, &real));
    Step(1, 1.0f);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(scaled, -1); // one frame simulates at most MaximumDeltaTime
    Step(1, 1.0f);
    EXPECT_EQ(scaled, 2);
}

TEST_F(RoutineTest, NextFrameResumesAfterComponentsUpdateAndBeforeLateUpdate) {
    std::vector<std::string> log;
    Subscription update =
        frameLoop.AddStep(FramePhase::Update, StepOrder::Components, [&] { log.push_back("update"); });
    Subscription late = frameLoop.AddStep(FramePhase::LateUpdate, 0, [&] { log.push_back("late"); });
    // Ordered just behind the routines in the same phase, so the log shows that eof1 and eof2 come
    // first.
    Subscription eof = frameLoop.AddStep(FramePhase::EndOfFrame, StepOrder::Routines + 1,
                                         [&] { log.push_back("eof step"); });
    Scheduler().Start(LogEveryFrame(&log, "routine", 2));
    Scheduler().Start(LogAtEndOfFrame(&log, 2));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "routine", "late", "eof1", "eof step", "update",
                                             "routine", "late", "eof2", "eof step"}));
}

TEST_F(RoutineTest, EndOfFrameAwaitedInsideAFrameResumesInThatFrame) {
    std::vector<std::string> log;
    Subscription update = frameLoop.AddStep(FramePhase::Update, StepOrder::Components, [&] {
        if (Time::FrameCount() == 2) Scheduler().Start(LogAtEndOfFrame(&log, 2));
    });
    Step(3);
    // Started in frame 2's Update: its first end of frame is frame 2's, the next is frame 3's.
    EXPECT_EQ(log, (std::vector<std::string>{"eof2", "eof3"}));
}

TEST_F(RoutineTest, FixedStepWaitResumesOncePerFixedStep) {
    int count = 0;
    Scheduler().Start(CountFixedSteps(&count));
    Step(1, 0.05f); // two fixed steps fit, 0.01 s carries over
    EXPECT_EQ(count, 2);
    EXPECT_EQ(frameLoop.FixedStepCount(), 2);
    Step(1, 0.01f); // the carried time completes a third
    EXPECT_EQ(count, 3);
    Step(1, 0.005f); // none fits
    EXPECT_EQ(count, 3);
    // 0.005 s is carried in, so 50 frames of 0.02 s make 1.005 s: 50 more steps, 53 in all, with
    // 0.005 s left over.
    Step(50, 0.02f);
    EXPECT_EQ(count, 53);
}

TEST_F(RoutineTest, ConditionIsCheckedFromTheNextFrame) {
    bool flag = true;
    int untilFrame = -1;
    int whileFrame = -1;
    Scheduler().Start(WaitForFlag(&flag, true, &untilFrame));
    EXPECT_EQ(untilFrame, -1); // true already, but a wait never ends inside its own call
    Step(1);
    EXPECT_EQ(untilFrame, 1);

    Scheduler().Start(WaitForFlag(&flag, false, &whileFrame));
    // Frames 2 to 4 pass with the flag still true; clearing it lets the check in frame 5 end the
    // wait.
    Step(3);
    EXPECT_EQ(whileFrame, -1);
    flag = false;
    Step(1);
    EXPECT_EQ(whileFrame, 5);
}

TEST_F(RoutineTest, StoppingDestroysTheFrameAndNestedChildren) {
    bool parentDestroyed = false;
    bool childDestroyed = false;
    bool childEnded = false;
    RoutineHandle handle = Scheduler().Start(Parent(&parentDestroyed, &childDestroyed, &childEnded));
    Step(3);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_FALSE(childDestroyed);
    // Stop destroys both frames before it returns: the flags are read with no step in between.
    Scheduler().Stop(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(childDestroyed);
    EXPECT_TRUE(parentDestroyed);
    EXPECT_FALSE(childEnded);
    Scheduler().Stop(handle); // stopping again does nothing
    Step(2);
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, ChildRoutineRunsInsideItsParent) {
    std::vector<std::string> log;
    Scheduler().Start(ParentOfShortChild(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // The child's end and the parent's next line fall in the same step; awaiting a child costs no
    // extra frame.
    Step(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

TEST_F(RoutineTest, ExceptionIsReportedAndStopsThatRoutineAlone) {
    std::vector<std::string> log;
    const RoutineHandle failing = Scheduler().Start(ThrowAfterFrames(1));
    const RoutineHandle other = Scheduler().Start(LogEveryFrame(&log, "other", 3));
    Step(1);
    ExpectReportedExceptions(1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "routine failed"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    Step(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RoutineTest, ChildExceptionReachesTheParent) {
    std::string caught;
    Scheduler().Start(CatchChild(&caught));
    // The child throws when resumed in this step, and the exception comes out of the parent's
    // co_await, inside its try block.
    Step(1);
    EXPECT_EQ(caught, "child failed");
}

TEST_F(RoutineTest, RoutineStoppingItselfRunsOnToItsNextWaitOnly) {
    RoutineHandle handle;
    bool afterStop = false;
    bool destroyed = false;
    bool resumedAgain = false;
    handle = Scheduler().Start(StopSelf(&handle, &afterStop, &destroyed, &resumedAgain));
    // In this one step the routine wakes, stops itself, runs on and is destroyed at its second
    // wait.
    Step(1);
    EXPECT_TRUE(afterStop);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_FALSE(resumedAgain);
}

TEST_F(RoutineTest, KeptAwaiterCanBeAwaitedAgainAndAgain) {
    const EndOfFrameAwaiter cached = EndOfFrame();
    int a = 0;
    int b = 0;
    Scheduler().Start(AwaitCached(&cached, &a));
    Scheduler().Start(AwaitCached(&cached, &b));
    Step(4);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
}

TEST_F(RoutineTest, ThrowingPredicateFailsTheRoutineNotTheFrame) {
    bool after = false;
    Scheduler().Start(ThrowingPredicate(&after));
    // The throw comes in the first frame; the second shows that the predicate is not called again,
    // as one report is expected for both.
    Step(2);
    EXPECT_FALSE(after);
    ExpectReportedExceptions(1);
    EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, PredicateMayStopItsOwnRoutine) {
    RoutineHandle handle;
    bool destroyed = false;
    bool after = false;
    handle = Scheduler().Start(StopFromPredicate(&handle, &destroyed, &after));
    Step(1);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(after);
    EXPECT_FALSE(handle.IsRunning());
}

// Uses no fixture, whose scene manager has a scheduler of its own, so Current() can only mean the
// one made here.
TEST(RoutineScheduler, StandsAloneOnAFrameLoopAndStopsEverythingWhenDestroyed) {
    FrameLoop loop;
    bool parentDestroyed = false;
    bool childDestroyed = false;
    bool childEnded = false;
    // Declared outside the block, so it can still be asked after the scheduler is gone and must
    // then answer false.
    RoutineHandle handle;
    {
        RoutineScheduler scheduler(loop);
        EXPECT_EQ(&RoutineScheduler::Current(), &scheduler);
        handle = scheduler.Start(Parent(&parentDestroyed, &childDestroyed, &childEnded));
        loop.Step(0.1f);
        EXPECT_TRUE(handle.IsRunning());
    }
    EXPECT_TRUE(parentDestroyed);
    EXPECT_TRUE(childDestroyed);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(RoutineScheduler::TryCurrent(), nullptr);
    loop.Step(0.1f); // the scheduler's steps are gone with it
}
