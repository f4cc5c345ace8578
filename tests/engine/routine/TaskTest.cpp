/*
 * Checks tasks, coroutines that hand a value or an error to whoever awaits them. A task does
 * nothing until it is awaited or passed to RunTask or ObserveTask; once an awaited task completes,
 * its awaiter resumes in the scheduler's routine step rather than inside the completing call.
 * Results, exceptions and cancellation, which arrives as OperationCanceled, come out at the
 * co_await. The coroutines write through pointers into test locals, which the tests read after
 * stepping frames.
 */
#include "engine/routine/Task.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct DestroyFlag {
    bool* flag;
    explicit DestroyFlag(bool* f) : flag(f) {}
    // Parameters of a coroutine are moved into its frame. The moved-from object gives up the
    // pointer, so only the one in the frame sets the flag when it dies.
    DestroyFlag(DestroyFlag&& o) noexcept : flag(std::exchange(o.flag, nullptr)) {}
    DestroyFlag(const DestroyFlag&) = delete;
    DestroyFlag& operator=(const DestroyFlag&) = delete;
    ~DestroyFlag() {
        if (flag) *flag = true;
    }
};

Task<int> Immediate(int value, std::vector<std::string>* log) {
    log->push_back("immediate " + std::to_string(value));
    co_return value;
}

// Goes down to Immediate, then adds one per level on the way back, so the result equals depth: for
// 3 the values are 0, 1, 2, 3.
Task<int> Chain(int depth, std::vector<std::string>* log) {
    if (depth == 0) co_return co_await Immediate(0, log);
    const int below = co_await Chain(depth - 1, log);
    log->push_back("resumed at depth " + std::to_string(depth));
    co_return below + 1;
}

Task<void> AwaitChain(int depth, std::vector<std::string>* log, int* result) {
    *result = co_await Chain(depth, log);
    log->push_back("outer done in frame " + std::to_string(Time::FrameCount()));
}

Task<int> AfterFrames(int frames, int value) {
    co_await DelayFrames(frames);
    co_return value;
}

Task<void> Fail(std::string message) {
    // Puts the throw a frame after the start, so it leaves from a resume and not from the first
    // call.
    co_await Yield();
    throw std::runtime_error(message);
}

Task<void> CatchFailure(std::string* caught) {
    try {
        co_await Fail("inner failed");
    } catch (const std::exception& e) {
        *caught = e.what();
    }
}

Routine RoutineAwaitsTask(int* out) {
    *out = co_await AfterFrames(2, 42);
}

// flag is unused in the body; as a parameter it lives in the coroutine frame even when the body
// never starts, and so shows when the frame is freed.
Task<void> Lazy(bool* ran, [[maybe_unused]] DestroyFlag flag) {
    *ran = true;
    // Without a co_return or co_await this would not be a coroutine.
    co_return;
}

Task<void> RecordDelay(DelayAwaiter delay, int* frame, bool* canceled) {
    try {
        co_await delay;
        *frame = Time::FrameCount();
    } catch (const OperationCanceled&) {
        *canceled = true;
        *frame = Time::FrameCount();
    }
}

Task<void> WaitCancelable(const bool* flag, CancellationToken token, bool* canceled) {
    try {
        co_await WaitUntil([flag] { return *flag; }, token);
    } catch (const OperationCanceled&) {
        *canceled = true;
    }
}

// Has no handler, so cancellation leaves the task as an exception.
Task<void> DelayThenMark(float seconds, CancellationToken token, bool* done) {
    co_await Delay(seconds, token);
    *done = true;
}

Task<void> HoldFlag(bool* destroyed, bool* ended) {
    DestroyFlag guard(destroyed);
    co_await Delay(10.0f);
    *ended = true;
}

Routine RoutineHoldingTask(bool* destroyed, bool* ended) {
    co_await HoldFlag(destroyed, ended);
}

} // namespace

class TaskTest : public EngineTest {};

TEST_F(TaskTest, NothingRunsUntilAwaitedOrRun) {
    bool ran = false;
    bool paramDestroyed = false;
    {
        Task<void> task = Lazy(&ran, DestroyFlag(&paramDestroyed));
        Step(2);
        EXPECT_FALSE(ran);
    }
    EXPECT_FALSE(ran);
    EXPECT_TRUE(paramDestroyed); // dropping an unstarted task frees its frame

    paramDestroyed = false;
    RunTask(Lazy(&ran, DestroyFlag(&paramDestroyed)));
    EXPECT_TRUE(ran); // RunTask starts it at once
    EXPECT_TRUE(paramDestroyed);
}

TEST_F(TaskTest, ContinuationsRunInTheRoutineStepNotInsideTheCompleter) {
    std::vector<std::string> log;
    int result = -1;
    RunTask(AwaitChain(3, &log, &result));
    // Every inner task finished at once, but nobody awaiting them has resumed yet.
    EXPECT_EQ(log, (std::vector<std::string>{"immediate 0"}));
    EXPECT_EQ(result, -1);
    Step(1);
    // The whole chain of completions finishes within one frame.
    EXPECT_EQ(result, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"immediate 0", "resumed at depth 1", "resumed at depth 2",
                                             "resumed at depth 3", "outer done in frame 1"}));
}

TEST_F(TaskTest, ChainCompletingDuringAFrameFinishesInThatFrame) {
    std::vector<std::string> log;
    int result = -1;
    Subscription update = frameLoop.AddStep(FramePhase::Update, StepOrder::Components, [&] {
        // Runs in the Components step, ahead of the routine step, so frame 2 still has a turn left
        // in which to resume the chain.
        if (Time::FrameCount() == 2) RunTask(AwaitChain(2, &log, &result));
    });
    Step(2);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(log.back(), "outer done in frame 2");
}

TEST_F(TaskTest, ResultAndExceptionReachTheAwaiter) {
    int fromRoutine = 0;
    sceneManager.Routines().Start(RoutineAwaitsTask(&fromRoutine));
    // The two-frame delay ends on the second step, and the value reaches the waiting routine in
    // that same step.
    Step(1);
    EXPECT_EQ(fromRoutine, 0);
    Step(1);
    EXPECT_EQ(fromRoutine, 42);

    std::string caught;
    RunTask(CatchFailure(&caught));
    Step(2);
    EXPECT_EQ(caught, "inner failed");
}

TEST_F(TaskTest, ObservedTaskReportsValueAndError) {
    auto value = ObserveTask(AfterFrames(3, 7));
    auto failure = ObserveTask(Fail("observed"));
    Step(2);
    EXPECT_FALSE(value->done);
    EXPECT_TRUE(failure->done);
    // Fatal on failure, because rethrowing an empty exception_ptr below is undefined behaviour.
    ASSERT_TRUE(failure->error);
    EXPECT_THROW(std::rethrow_exception(failure->error), std::runtime_error);
    Step(1);
    EXPECT_TRUE(value->done);
    EXPECT_EQ(value->value, 7);
    EXPECT_FALSE(value->error);
}

TEST_F(TaskTest, FireAndForgetExceptionIsReportedWithItsOwnerName) {
    RunTask(Fail("lost"), "Preload");
    Step(1);
    ExpectReportedExceptions(1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Preload"));
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "lost"));
}

TEST_F(TaskTest, DelaysEndOnTheExpectedFrame) {
    struct Case {
        const char* name;
        DelayAwaiter delay;
        int frame;
    };
    // Halves scaled time only: Delay needs 12 frames for 0.1 s where DelayReal needs 6, and the
    // waits counted in frames keep their numbers.
    frameLoop.SetTimeScale(0.5f);
    const Case cases[] = {
        {"Delay", Delay(0.1f), 12},
        {"DelayReal", DelayReal(0.1f), 6},
        {"DelayFrames", DelayFrames(4), 4},
        {"DelayFrames(0)", DelayFrames(0), 1},
        {"Yield", Yield(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int frame = -1;
        bool canceled = false;
        const int start = frameLoop.FrameCount();
        RunTask(RecordDelay(c.delay, &frame, &canceled));
        // For the one-frame waits this steps zero frames, so the check below shows that they did
        // not end inside RunTask.
        Step(c.frame - 1);
        EXPECT_EQ(frame, -1);
        Step(1);
        EXPECT_EQ(frame, start + c.frame);
        EXPECT_FALSE(canceled);
    }
}

TEST_F(TaskTest, CancelledTokenThrowsAtTheAwait) {
    CancellationTokenSource source;
    int frame = -1;
    bool canceled = false;
    RunTask(RecordDelay(Delay(1.0f, source.Token()), &frame, &canceled));
    Step(3);
    EXPECT_FALSE(canceled);
    // Cancel does not resume the task itself: the recorded frame is 4, the step after the call,
    // not 3. That is long before the 1 s delay is over.
    source.Cancel();
    Step(1);
    EXPECT_TRUE(canceled);
    EXPECT_EQ(frame, 4);

    // Already cancelled: throws without suspending.
    canceled = false;
    frame = -1;
    RunTask(RecordDelay(Yield(source.Token()), &frame, &canceled));
    EXPECT_TRUE(canceled);
    EXPECT_EQ(frame, 4);
}

TEST_F(TaskTest, CancelledConditionWaitThrows) {
    CancellationTokenSource source;
    // Stays false, so cancellation is the only thing that can end the wait.
    bool flag = false;
    bool canceled = false;
    RunTask(WaitCancelable(&flag, source.Token(), &canceled));
    Step(2);
    source.Cancel();
    Step(1);
    EXPECT_TRUE(canceled);
}

TEST_F(TaskTest, CancellationEndingARunTaskIsNotAFault) {
    CancellationTokenSource source;
    bool done = false;
    // RunTask treats a cancellation as a normal end: an Info line under the given name, no
    // reported exception.
    const RoutineHandle handle = RunTask(DelayThenMark(1.0f, source.Token(), &done), "shop offer");
    Step(1);
    EXPECT_TRUE(handle.IsRunning());
    source.Cancel();
    Step(1);
    EXPECT_FALSE(done);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ReportedExceptionCount(), 0);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Info, "shop offer: canceled"));
}

TEST_F(TaskTest, StoppingTheAwaitingRoutineDestroysTheTask) {
    bool destroyed = false;
    bool ended = false;
    const RoutineHandle handle = sceneManager.Routines().Start(RoutineHoldingTask(&destroyed, &ended));
    Step(2);
    EXPECT_FALSE(destroyed);
    // The task is held in the routine's frame, so stopping the routine destroys it, and its guard,
    // before Stop returns.
    sceneManager.Routines().Stop(handle);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ended);
    Step(2);
}

TEST(CancellationToken, DefaultNeverCancelsAndSourceTokensFollowTheSource) {
    CancellationToken none;
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());

    // Declared outside the block so that it is still there once the source is gone; the cancelled
    // state has to live on through the token.
    CancellationToken token;
    {
        CancellationTokenSource source;
        token = source.Token();
        EXPECT_FALSE(token.IsCancellationRequested());
        source.Cancel();
        EXPECT_TRUE(source.IsCancellationRequested());
    }
    EXPECT_TRUE(token.IsCancellationRequested()); // outlives its source
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceled);
}
