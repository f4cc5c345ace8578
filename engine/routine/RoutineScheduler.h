#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

namespace engine {

class FrameLoop;

// Runs routines and tasks on a FrameLoop: it inserts a step at StepOrder::Routines into the
// FixedUpdate, Update and EndOfFrame phases that resumes whatever waits on that phase, and
// between them the continuations of finished tasks.
//
// Every started routine or run task is a root that the scheduler owns until it ends or is
// stopped; awaited child routines and tasks belong to their root's frame. Stopping a root
// destroys its frame (locals' destructors run, children are destroyed with it); a root that
// is executing when stopped is destroyed as soon as it next suspends.
// One scheduler is current at a time (the newest alive); SceneManager makes one.
class RoutineScheduler {
public:
    explicit RoutineScheduler(FrameLoop& loop);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current(); // throws when none exists
    static RoutineScheduler* TryCurrent();

    // Names the owner of a root in exception reports; called only when one is reported.
    using OwnerNameFn = std::string (*)(const void* owner);

    // Starts a routine: it runs at once up to its first co_await. An empty routine gives an
    // empty handle.
    RoutineHandle Start(Routine routine, const void* owner = nullptr, OwnerNameFn ownerName = nullptr);
    RoutineHandle Start(Task<void> task, std::string ownerName);
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    // Whether any live scheduler runs the routine (what RoutineHandle::IsRunning answers).
    static bool IsRunningInAny(RoutineHandle handle);
    std::size_t RunningCount() const { return liveCount; }

    FrameLoop& Loop() const { return *loop; }

private:
    friend void detail::Suspend(std::coroutine_handle<>, detail::WaitKind, double, const ConditionAwaiter*,
                                const CancellationToken*);
    friend void detail::PostContinuation(std::coroutine_handle<>);

    // What a frame's step reads of every waiting root comes first, in one cache line.
    struct alignas(64) Root {
        std::uint32_t generation = 0; // 0 while the slot is free
        int running = 0;              // nesting depth of resumes in progress
        detail::WaitKind kind = detail::WaitKind::None;
        bool stopRequested = false;
        std::coroutine_handle<> frame; // owned
        std::coroutine_handle<> leaf;  // the suspended coroutine to resume
        std::int64_t stamp = 0;        // frame or fixed-step count when the wait began
        const CancellationToken* token = nullptr;
        std::exception_ptr waitError;
        double elapsed = 0.0;
        double target = 0.0;
        const ConditionAwaiter* condition = nullptr;
        detail::PromiseBase* promise = nullptr;
        const void* owner = nullptr;
        OwnerNameFn ownerName = nullptr;
        std::string taskName;

        // Back to a free slot's state, keeping the name's buffer.
        void Clear() {
            generation = 0;
            running = 0;
            kind = detail::WaitKind::None;
            stopRequested = false;
            frame = {};
            leaf = {};
            stamp = 0;
            token = nullptr;
            waitError = nullptr;
            elapsed = target = 0.0;
            condition = nullptr;
            promise = nullptr;
            owner = nullptr;
            ownerName = nullptr;
            taskName.clear();
        }
    };
    struct RootRef {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };
    // Roots by slot in fixed blocks: a root never moves (resumed code may start new roots while
    // a reference to its own is held), and finding one is a shift and a mask.
    class RootTable {
    public:
        RootTable() { emplace_back(); } // slot 0 is the empty handle's
        Root& operator[](std::size_t slot) { return blocks[slot / BlockSize][slot % BlockSize]; }
        const Root& operator[](std::size_t slot) const { return blocks[slot / BlockSize][slot % BlockSize]; }
        std::size_t size() const { return count; }
        void emplace_back() {
            if (count % BlockSize == 0) blocks.push_back(std::make_unique<Root[]>(BlockSize));
            ++count;
        }

    private:
        static constexpr std::size_t BlockSize = 64;
        std::vector<std::unique_ptr<Root[]>> blocks;
        std::size_t count = 0;
    };

    RoutineHandle StartRoot(std::coroutine_handle<> frame, detail::PromiseBase* promise, const void* owner,
                            OwnerNameFn ownerName, std::string taskName);
    Root* Lookup(RootRef ref);
    const Root* Lookup(RootRef ref) const;
    void RequestStop(Root& root);
    void Resume(RootRef ref);
    void ResumeRoot(Root& root, std::uint32_t slot);
    void AfterResume(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    void DestroyRoot(std::uint32_t slot);
    void PushWait(std::vector<RootRef>& list, RootRef ref);
    void Park(std::coroutine_handle<> leaf, detail::WaitKind kind, double amount,
              const ConditionAwaiter* condition, const CancellationToken* token);
    bool IsDue(Root& root, std::int64_t frame, float delta, float unscaledDelta);

    void RunFixedStep();
    void RunUpdateStep();
    void RunEndOfFrameStep();
    void DrainReady() {
        if (!readyWaits.empty()) DrainReadyWaits(); // most steps have none
    }
    void DrainReadyWaits();

    FrameLoop* loop;
    RootTable roots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t liveCount = 0;
    // Roots waiting on each phase; swapped with scratch while a step runs so that waits begun
    // during the step land in the fresh list. Both keep their capacity: no allocation per frame.
    std::vector<RootRef> updateWaits, fixedWaits, endOfFrameWaits, readyWaits;
    std::vector<RootRef> scratch, readyScratch;
    SubscriptionSet steps;
    RoutineScheduler* previous = nullptr;
};

} // namespace engine
