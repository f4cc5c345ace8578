#pragma once
// Frame-stepped coroutines.
//
//   Routine Turret::Reload(float seconds) {
//       co_await WaitSeconds(seconds);
//       ...
//   }
//   reloadRoutine = StartRoutine(Reload(reloadTime));   // Component::StartRoutine
//
// A Routine runs at once up to its first co_await when started, then is resumed by the
// frame loop. It is owned by the component that started it and is stopped (its frame destroyed,
// nested routines and tasks with it) when that component is disabled or destroyed, or by
// StopRoutine. An exception escaping a routine is reported with the owner's name and stops
// that routine alone.
//
// When each wait ends, for a wait begun in frame k (the frame count while it was awaited):
//   NextFrame()        frame k + 1, in Update after the components' Update;
//   EndOfFrame()       the next EndOfFrame phase (frame k itself if awaited before it);
//   NextFixedStep()    after the FixedUpdate of the next fixed step to start;
//   WaitSeconds(t)     in Update of the first frame after k at which the summed (scaled) delta
//                      times of frames k + 1, k + 2, ... reach t (with a small leeway for float
//                      sums: 0.1 s at 1/60 s per frame ends on frame k + 6); t <= 0 acts as
//                      NextFrame(); WaitRealSeconds sums unscaled delta times;
//   WaitUntil(p)       in Update of the first frame after k at which p() is true
//                      (WaitWhile: false); p is not called on frame k.
// Awaiters hold no per-wait state, so one can be kept and awaited again and again (the game's
// cached end-of-frame wait).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "engine/routine/CancellationToken.h"

namespace engine {

class RoutineScheduler;
struct ConditionAwaiter;

namespace detail {

enum class WaitKind : std::uint8_t {
    None,
    NextFrame,
    Frames,
    ScaledSeconds,
    RealSeconds,
    Condition,
    EndOfFrame,
    FixedStep,
    Ready, // a finished task's continuation, resumed at the next routine step
};

// Coroutine frames of routines and tasks are recycled: a freed frame is kept, by size, for the
// next coroutine of that size, so starting a routine allocates nothing once warm.
void* AllocateFrame(std::size_t size);
// Tops up the kept frames of every size up to `upToBytes` to at least `count` each, so that many
// coroutines started later (a level's units, made at load) allocate nothing.
void ReserveFrames(std::size_t count, std::size_t upToBytes);
void FreeFrame(void* frame, std::size_t size) noexcept;

// Shared by the promises of Routine and Task: where to go when done, and what was thrown.
struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }
};

// The root whose coroutines are executing right now (innermost when starts nest), set by the
// scheduler around each resume; read inline by every wait.
struct ActiveRoutine {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    void* root = nullptr;                    // the scheduler's record of it
    std::exception_ptr* waitError = nullptr; // what its last wait failed with
};
inline ActiveRoutine activeRoutine;

// Parks the running routine's suspended coroutine until the wait ends. Throws when no
// routine or task is running (an awaiter used outside the scheduler).
void Suspend(std::coroutine_handle<> leaf, WaitKind kind, double amount = 0.0,
             const ConditionAwaiter* condition = nullptr, const CancellationToken* token = nullptr);
[[noreturn]] void RethrowWaitError();
// Called on resumption: rethrows what the wait failed with (a throwing predicate), then
// throws OperationCanceled if token is cancelled.
inline void FinishWait(const CancellationToken* token = nullptr) {
    if (activeRoutine.waitError != nullptr && *activeRoutine.waitError) [[unlikely]]
        RethrowWaitError();
    if (token) token->ThrowIfCancellationRequested();
}
// Queues a finished task's continuation to be resumed by the scheduler's next routine step.
void PostContinuation(std::coroutine_handle<> continuation);

} // namespace detail

// Awaitables, usable in a Routine and in a Task<T>.
struct NextFrameAwaiter { // resumes in the next frame's Update (after the components' Update)
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Suspend(h, detail::WaitKind::NextFrame); }
    void await_resume() const { detail::FinishWait(); }
};

struct EndOfFrameAwaiter { // resumes in this frame's EndOfFrame phase
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Suspend(h, detail::WaitKind::EndOfFrame); }
    void await_resume() const { detail::FinishWait(); }
};

struct FixedStepAwaiter { // resumes after the next fixed step's FixedUpdate
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { detail::Suspend(h, detail::WaitKind::FixedStep); }
    void await_resume() const { detail::FinishWait(); }
};

struct SecondsAwaiter { // resumes on the frame at which summed delta time reaches the wait
    float seconds = 0.0f;
    bool realTime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::Suspend(h, realTime ? detail::WaitKind::RealSeconds : detail::WaitKind::ScaledSeconds,
                        seconds);
    }
    void await_resume() const { detail::FinishWait(); }
};

struct ConditionAwaiter { // resumes on the first Update in which the predicate holds
    std::function<bool()> predicate;
    bool expected = true; // false for WaitWhile
    CancellationToken token;
    // A cancelled token throws at once, without suspending.
    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::Suspend(h, detail::WaitKind::Condition, 0.0, this, &token);
    }
    void await_resume() const { detail::FinishWait(&token); }
};

[[nodiscard]] inline NextFrameAwaiter NextFrame() {
    return {};
}
[[nodiscard]] inline EndOfFrameAwaiter EndOfFrame() {
    return {};
}
[[nodiscard]] inline FixedStepAwaiter NextFixedStep() {
    return {};
}
[[nodiscard]] SecondsAwaiter WaitSeconds(float seconds);     // scaled time
[[nodiscard]] SecondsAwaiter WaitRealSeconds(float seconds); // unscaled time
// GCC 12 destroys the captures of a lambda written inside a co_await expression twice; with
// captures that own something (shared_ptr, std::string) name the awaiter first:
//   const ConditionAwaiter done = WaitUntil([op] { return op->IsDone(); });
//   co_await done;
[[nodiscard]] ConditionAwaiter WaitUntil(std::function<bool()> predicate);
[[nodiscard]] ConditionAwaiter WaitWhile(std::function<bool()> predicate);

// The coroutine type of frame-stepped routines. Move-only; a Routine that is never started
// is destroyed without running. `co_await` of another Routine runs it as a child and resumes
// when it ends (in the same step; an exception it ends with is rethrown in the parent).
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) const noexcept {
                if (auto next = h.promise().continuation) return next;
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = other.handle;
            other.handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(handle); }

    // Awaiting a child routine: the child runs at once, inside the parent's routine.
    struct ChildAwaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) const noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    ChildAwaiter operator co_await() && noexcept { return {handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};

// Refers to a started routine; empty by default. Reads as not running once the routine
// ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool IsEmpty() const { return slot == 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    std::uint32_t slot = 0; // 0 means empty
    std::uint32_t generation = 0;
};

} // namespace engine
