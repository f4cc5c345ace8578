#pragma once
// Task<T>: lazy, move-only, awaitable asynchronous work on the frame loop.
//
//   Task<void> Preload::Run(CancellationToken token) {
//       co_await WaitUntil([] { return Quenkit::Instance().IsInitialized(); });
//       co_await Delay(0.5f, token);
//       int n = co_await CountSomething();
//   }
//   RunTask(Run(token), "Preload");          // fire and forget: exceptions are reported
//
// A task does nothing until awaited or run. Its result or exception is stored and handed to
// the awaiter (exceptions rethrown there). Continuations are resumed by the frame loop's
// routine step, never inline inside the completing call, so work order is deterministic; a
// chain of completions still finishes within the same frame. Cancellation is a token checked
// at each await of Delay/Yield/WaitUntil: a cancelled token makes the await throw
// OperationCanceled.
//
// Ownership: the Task object owns the coroutine frame. Awaiting it (`co_await Make()`) starts
// it inside the awaiting routine or task, which then owns it for the time of the await; when
// that routine is stopped the task's frame is destroyed with it. RunTask hands the frame to
// the scheduler, which owns it until it ends.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Require.h"
#include "engine/routine/CancellationToken.h"
#include "engine/routine/Routine.h"

namespace engine {

template <class T = void> class [[nodiscard]] Task;

namespace detail {

struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> h) const noexcept {
        // The awaiter is resumed by the scheduler, not from here.
        if (auto next = h.promise().continuation) PostContinuation(next);
    }
    void await_resume() const noexcept {}
};

template <class T> struct TaskPromise : PromiseBase {
    std::optional<T> value;
    std::suspend_always initial_suspend() noexcept { return {}; }
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    T TakeResult() {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <> struct TaskPromise<void> : PromiseBase {
    std::suspend_always initial_suspend() noexcept { return {}; }
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void TakeResult() {
        if (error) std::rethrow_exception(error);
    }
};

} // namespace detail

template <class T> class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() noexcept {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle) handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle); }

    struct Awaiter {
        std::coroutine_handle<promise_type> task;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) const noexcept {
            task.promise().continuation = awaiting;
            return task; // start the task now, inside the awaiting routine
        }
        T await_resume() const { return task.promise().TakeResult(); }
    };
    Awaiter operator co_await() && {
        Require(static_cast<bool>(handle), "Awaiting an empty Task");
        return {handle};
    }

private:
    friend class RoutineScheduler;
    explicit Task(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};

// Delays and waits for tasks (they honour the token). A cancelled token throws
// OperationCanceled at the await, at once or on the first routine step after the cancel.
struct DelayAwaiter {
    detail::WaitKind kind = detail::WaitKind::Frames;
    double amount = 1.0; // seconds or frames
    CancellationToken token;
    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h) const { detail::Suspend(h, kind, amount, nullptr, &token); }
    void await_resume() const { detail::FinishWait(&token); }
};
[[nodiscard]] DelayAwaiter Delay(float seconds, CancellationToken token = {});     // scaled time
[[nodiscard]] DelayAwaiter DelayReal(float seconds, CancellationToken token = {}); // unscaled time
// Resumes in Update of frame k + frames (k: the frame it was awaited in); frames <= 0 act as 1.
[[nodiscard]] DelayAwaiter DelayFrames(int frames, CancellationToken token = {});
[[nodiscard]] DelayAwaiter Yield(CancellationToken token = {}); // next frame
[[nodiscard]] ConditionAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token);
[[nodiscard]] ConditionAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token);

// Starts a task with nobody awaiting it; it runs at once up to its first wait. An exception
// it ends with is reported with ownerName (OperationCanceled only logged). The handle may stop
// it (RoutineScheduler::Stop); it is not tied to any component.
RoutineHandle RunTask(Task<void> task, std::string ownerName = "task");

// What became of a task started by ObserveTask.
template <class T> struct TaskOutcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error; // kept here, not reported
};
template <> struct TaskOutcome<void> {
    bool done = false;
    std::exception_ptr error;
};

namespace detail {
template <class T> Task<void> Observe(Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}
} // namespace detail

// Starts a task like RunTask and lets plain code (tests, the runner) follow it.
template <class T>
std::shared_ptr<const TaskOutcome<T>> ObserveTask(Task<T> task, std::string ownerName = "task") {
    auto outcome = std::make_shared<TaskOutcome<T>>();
    RunTask(detail::Observe<T>(std::move(task), outcome), std::move(ownerName));
    return outcome;
}

} // namespace engine
