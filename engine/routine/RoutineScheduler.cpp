/*
 * Parks suspended coroutines and resumes them from the frame loop. A frame wait reaches Suspend,
 * which finds the executing root through Active() and has Park store the wait in that root and
 * queue a slot-and-generation pair on the list for its phase. The phase steps swap that list into
 * scratch, resume what is due and put the rest back, draining finished tasks' continuations before
 * and after. Resuming goes through ResumeRoot and AfterResume, where a root that ended or was
 * asked to stop is destroyed. Destroying a root leaves its queue entries behind; their generation
 * no longer matches in Lookup, so the steps skip them.
 */
#include "engine/routine/RoutineScheduler.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
// Returns a reference so that the constructor and destructor can assign through it. The pointer is
// the newest end of a chain linked by previous, which IsRunningInAny walks.
RoutineScheduler*& CurrentScheduler() {
    static RoutineScheduler* current = nullptr;
    return current;
}

// Generations are unique across schedulers, so a handle from a gone scheduler never
// matches a root of a newer one.
std::uint32_t NextGeneration() {
    // Zero marks a free slot, so the counter steps over it when it wraps: after 4294967295 comes
    // 1.
    static std::uint32_t next = 0;
    if (++next == 0) ++next;
    return next;
}

detail::ActiveRoutine& Active() {
    return detail::activeRoutine;
}

// Marks which root is executing for the length of one resume, then puts the earlier value back.
// Resumes nest: when routine A starts B, B runs inside A's resume, and without the restore A's
// next wait would be written into B's root.
class ActiveScope {
public:
    ActiveScope(const detail::ActiveRoutine& now) : saved(Active()) { Active() = now; }
    ~ActiveScope() { Active() = saved; }
    ActiveScope(const ActiveScope&) = delete;
    ActiveScope& operator=(const ActiveScope&) = delete;

private:
    detail::ActiveRoutine saved;
};

// The type behind an exception_ptr can be tested by rethrowing it. The pointer must not be null,
// as rethrowing null is undefined; Finish returns earlier when there is no error.
bool IsCanceled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Leeway for summed float frame times: 0.1 s at 1/60 s per frame ends on the sixth frame.
bool Reached(double elapsed, double target) {
    // The fixed part serves short targets and the relative part grows with long ones: 1 s gets a
    // leeway of 0.000002 s, 1000 s about 0.001 s. A target of zero or less is reached at once.
    return elapsed + 1e-6 + target * 1e-6 >= target;
}
} // namespace

// detail entry points used by the awaiters

namespace detail {

// The condition and token stay raw pointers until the wait ends. DelayAwaiter passes the address
// of its own token, which lives in the suspended coroutine's frame and so lasts as long as the
// wait.
void Suspend(std::coroutine_handle<> leaf, WaitKind kind, double amount, const ConditionAwaiter* condition,
             const CancellationToken* token) {
    RoutineScheduler* scheduler = Active().scheduler;
    Require(scheduler != nullptr, "co_await of a frame wait outside a routine or task run by the scheduler");
    scheduler->Park(leaf, kind, amount, condition, token);
}

void RethrowWaitError() {
    // Emptying the field before the throw keeps the same error from surfacing again at a later
    // wait. ResumeRoot points waitError at the executing root's field, which IsDue fills when a
    // predicate throws.
    std::rethrow_exception(std::exchange(*Active().waitError, nullptr));
}

// Called at a task's final suspend point, still inside the root's resume. Parking the awaiting
// coroutine makes it the root's leaf, so the next drain resumes the awaiter and not the finished
// task.
void PostContinuation(std::coroutine_handle<> continuation) {
    RoutineScheduler* scheduler = Active().scheduler;
    if (scheduler == nullptr) {
        // No root to post to (cannot happen for tasks started by the scheduler); resuming
        // inline is the only way not to lose the continuation.
        continuation.resume();
        return;
    }
    scheduler->Park(continuation, WaitKind::Ready, 0.0, nullptr, nullptr);
}

} // namespace detail

// Free functions

SecondsAwaiter WaitSeconds(float seconds) {
    return {seconds, false};
}
SecondsAwaiter WaitRealSeconds(float seconds) {
    return {seconds, true};
}
ConditionAwaiter WaitUntil(std::function<bool()> predicate) {
    Require(static_cast<bool>(predicate), "WaitUntil needs a predicate");
    // The flag is the predicate result that ends the wait: true here, false for WaitWhile; IsDue
    // compares against it. An empty function is refused at the call, where the mistake is, instead
    // of failing in a later step.
    return {std::move(predicate), true, {}};
}
ConditionAwaiter WaitWhile(std::function<bool()> predicate) {
    Require(static_cast<bool>(predicate), "WaitWhile needs a predicate");
    return {std::move(predicate), false, {}};
}
ConditionAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    Require(static_cast<bool>(predicate), "WaitUntil needs a predicate");
    return {std::move(predicate), true, std::move(token)};
}
ConditionAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    Require(static_cast<bool>(predicate), "WaitWhile needs a predicate");
    return {std::move(predicate), false, std::move(token)};
}

DelayAwaiter Delay(float seconds, CancellationToken token) {
    return {detail::WaitKind::ScaledSeconds, seconds, std::move(token)};
}
DelayAwaiter DelayReal(float seconds, CancellationToken token) {
    return {detail::WaitKind::RealSeconds, seconds, std::move(token)};
}
DelayAwaiter DelayFrames(int frames, CancellationToken token) {
    return {detail::WaitKind::Frames, static_cast<double>(frames < 1 ? 1 : frames), std::move(token)};
}
DelayAwaiter Yield(CancellationToken token) {
    return {detail::WaitKind::Frames, 1.0, std::move(token)};
}

RoutineHandle RunTask(Task<void> task, std::string ownerName) {
    return RoutineScheduler::Current().Start(std::move(task), std::move(ownerName));
}

bool RoutineHandle::IsRunning() const {
    return slot != 0 && RoutineScheduler::IsRunningInAny(*this);
}

// RoutineScheduler

RoutineScheduler::RoutineScheduler(FrameLoop& frameLoop) : loop(&frameLoop) {
    steps += loop->AddStep(FramePhase::FixedUpdate, StepOrder::Routines, [this] { RunFixedStep(); });
    steps += loop->AddStep(FramePhase::Update, StepOrder::Routines, [this] { RunUpdateStep(); });
    steps += loop->AddStep(FramePhase::EndOfFrame, StepOrder::Routines, [this] { RunEndOfFrameStep(); });
    previous = CurrentScheduler();
    CurrentScheduler() = this;
}

RoutineScheduler::~RoutineScheduler() {
    // The steps are dropped before any frame is destroyed. StopAll then runs while this scheduler
    // is still in the chain, so destructors of routine locals that ask whether a handle is running
    // can still find it.
    steps.Clear();
    StopAll();
    if (CurrentScheduler() == this) {
        CurrentScheduler() = previous;
    } else {
        // Schedulers may die out of order. With A, B and C made in that order, destroying B finds
        // C, whose previous is B, and relinks it to A.
        for (RoutineScheduler* s = CurrentScheduler(); s != nullptr; s = s->previous)
            if (s->previous == this) {
                s->previous = previous;
                break;
            }
    }
}

RoutineScheduler& RoutineScheduler::Current() {
    RoutineScheduler* s = CurrentScheduler();
    Require(s != nullptr, "No RoutineScheduler exists (a SceneManager makes one)");
    return *s;
}

RoutineScheduler* RoutineScheduler::TryCurrent() {
    return CurrentScheduler();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, OwnerNameFn ownerName) {
    if (!routine.handle) return {};
    auto h = std::exchange(routine.handle, {});
    return StartRoot(h, &h.promise(), owner, ownerName, {});
}

RoutineHandle RoutineScheduler::Start(Task<void> task, std::string ownerName) {
    if (!task.handle) return {};
    // Takes the frame out of the task, so that the task's destructor finds an empty handle and
    // does not destroy what the root now owns. The promise lives in the frame, so its address
    // stays valid just as long.
    auto h = std::exchange(task.handle, {});
    return StartRoot(h, &h.promise(), nullptr, nullptr, std::move(ownerName));
}

RoutineHandle RoutineScheduler::StartRoot(std::coroutine_handle<> frame, detail::PromiseBase* promise,
                                          const void* owner, OwnerNameFn ownerName, std::string taskName) {
    std::uint32_t slot = 0;
    // The slot freed last is reused first. RootTable creates slot 0 up front, so the first root
    // ever started gets slot 1.
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(roots.size());
        roots.emplace_back();
    }
    Root& root = roots[slot];
    root.Clear();
    root.generation = NextGeneration();
    root.frame = frame;
    root.promise = promise;
    root.leaf = frame;
    root.owner = owner;
    root.ownerName = ownerName;
    root.taskName = std::move(taskName);
    ++liveCount;

    // The handle is filled in before the first resume because the routine may end during it, which
    // clears the root and lets its slot be reused. The caller then gets a handle that already
    // reports not running.
    RoutineHandle handle;
    handle.slot = slot;
    handle.generation = root.generation;
    Resume({slot, root.generation});
    return handle;
}

RoutineScheduler::Root* RoutineScheduler::Lookup(RootRef ref) {
    if (ref.slot == 0 || ref.slot >= roots.size()) return nullptr;
    Root& root = roots[ref.slot];
    // The zero test matters for a reference whose own generation is 0, which would otherwise match
    // a free slot.
    return root.generation == ref.generation && root.generation != 0 ? &root : nullptr;
}

const RoutineScheduler::Root* RoutineScheduler::Lookup(RootRef ref) const {
    if (ref.slot == 0 || ref.slot >= roots.size()) return nullptr;
    const Root& root = roots[ref.slot];
    return root.generation == ref.generation && root.generation != 0 ? &root : nullptr;
}

bool RoutineScheduler::IsRunningInAny(RoutineHandle handle) {
    for (const RoutineScheduler* s = CurrentScheduler(); s != nullptr; s = s->previous)
        if (s->IsRunning(handle)) return true;
    return false;
}

void RoutineScheduler::RequestStop(Root& root) {
    root.stopRequested = true;
    // The owner may be gone by the time the root suspends; keep its name for a report.
    if (root.owner != nullptr && root.ownerName != nullptr) root.taskName = root.ownerName(root.owner);
    root.owner = nullptr;
    root.ownerName = nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Root* root = Lookup({handle.slot, handle.generation});
    // A root asked to stop counts as ended here, though its frame lives until it next suspends and
    // liveCount still includes it.
    return root != nullptr && !root->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Root* root = Lookup({handle.slot, handle.generation});
    if (root == nullptr) return;
    // An executing frame cannot be destroyed under itself. The count is also raised while
    // RunUpdateStep checks a wait, so a predicate may stop its own routine.
    if (root->running > 0) {
        RequestStop(*root); // destroyed when it next suspends
        return;
    }
    DestroyRoot(handle.slot);
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t slot = 1; slot < roots.size(); ++slot) {
        if (roots[slot].generation == 0) continue;
        if (roots[slot].running > 0) {
            RequestStop(roots[slot]);
        } else {
            DestroyRoot(slot);
        }
    }
}

// The frame must be suspended. Clearing sets the generation to 0, so handles and queue entries for
// this root fail Lookup at once, even before the slot is reused.
void RoutineScheduler::DestroyRoot(std::uint32_t slot) {
    Root& root = roots[slot];
    std::coroutine_handle<> frame = root.frame;
    // Free the slot first: the frame's destructors may start or stop other routines.
    root.Clear();
    freeSlots.push_back(slot);
    --liveCount;
    if (frame) frame.destroy();
}

void RoutineScheduler::PushWait(std::vector<RootRef>& list, RootRef ref) {
    // Stopped routines leave their entries behind until the next step skips them; before the
    // list would grow for that, they go, so a list grows only with the live waits. Kept at
    // twice the live waits, the sweep runs once per that many waits.
    if (list.size() == list.capacity()) {
        // With capacity 16 and 16 entries, 6 live ones leave room and the capacity stays; 9 live
        // ones are more than half, so it grows to 32.
        std::erase_if(list, [this](RootRef r) { return Lookup(r) == nullptr; });
        if (list.size() * 2 > list.capacity()) list.reserve(std::max<std::size_t>(16, list.capacity() * 2));
    }
    list.push_back(ref);
}

// Records the wait in the active root. The leaf may be deeper than the root's own frame: when an
// awaited task suspends, the leaf is that task's coroutine, while frame still names the outermost
// one that the root owns.
void RoutineScheduler::Park(std::coroutine_handle<> leaf, detail::WaitKind kind, double amount,
                            const ConditionAwaiter* condition, const CancellationToken* token) {
    const std::uint32_t slot = Active().slot;
    Root& root = *static_cast<Root*>(Active().root);
    root.leaf = leaf;
    root.kind = kind;
    root.elapsed = 0.0;
    root.target = amount;
    root.condition = condition;
    root.token = token;
    const RootRef ref{slot, root.generation};
    using detail::WaitKind;
    switch (kind) {
    case WaitKind::FixedStep:
        root.stamp = loop->FixedStepCount();
        PushWait(fixedWaits, ref);
        break;
    case WaitKind::EndOfFrame:
        root.stamp = loop->FrameCount();
        PushWait(endOfFrameWaits, ref);
        break;
    case WaitKind::Ready:
        // No stamp is taken, as a continuation has nothing to wait for and is resumed by the next
        // drain, possibly in the same step.
        PushWait(readyWaits, ref);
        break;
    case WaitKind::None:
        break;
    default:
        root.stamp = loop->FrameCount();
        PushWait(updateWaits, ref);
        break;
    }
}

void RoutineScheduler::Resume(RootRef ref) {
    if (Root* root = Lookup(ref)) ResumeRoot(*root, ref.slot);
}

void RoutineScheduler::ResumeRoot(Root& root, std::uint32_t slot) {
    // Cleared before resuming so that the root matches no wait list while it executes; Park sets
    // the new kind if the coroutine waits again.
    root.kind = detail::WaitKind::None;
    ++root.running;
    {
        ActiveScope scope({this, slot, &root, &root.waitError});
        root.leaf.resume(); // promises catch everything, so this does not throw
    }
    AfterResume(slot);
}

void RoutineScheduler::AfterResume(std::uint32_t slot) {
    // The table keeps references stable even if the resumed code started new roots.
    Root& root = roots[slot];
    --root.running;
    if (root.running > 0) return;
    // Completion is tested before the stop request, so a routine that was stopped but ran to its
    // end still has its exception reported.
    if (root.frame.done()) {
        Finish(slot);
    } else if (root.stopRequested) {
        DestroyRoot(slot);
    }
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Root& root = roots[slot];
    // The error and the name are copied out first: the promise dies with the frame, and clearing
    // the root wipes its name and owner.
    std::exception_ptr error = root.promise != nullptr ? root.promise->error : nullptr;
    std::string name;
    if (error) {
        if (root.ownerName != nullptr && root.owner != nullptr) {
            name = root.ownerName(root.owner);
        } else {
            name = root.taskName.empty() ? std::string("routine") : root.taskName;
        }
    }
    DestroyRoot(slot);
    if (!error) return;
    if (IsCanceled(error)) {
        Log::Info(Str(name, ": canceled"));
    } else {
        ReportException(name, error);
    }
}

// Seconds waits add to elapsed here, so a waiting root must be checked no more than once per
// frame.
bool RoutineScheduler::IsDue(Root& root, std::int64_t frame, float delta, float unscaledDelta) {
    using detail::WaitKind;
    // Tested before the stamp, so a cancelled wait is due even in the frame it began in.
    if (root.token != nullptr && root.token->IsCancellationRequested()) return true;
    if (root.stamp >= frame) return false; // begun this frame: the first frame counted is the next
    switch (root.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Frames:
        // A wait of 3 frames begun in frame 10 gives 2 in frame 12, not yet due, and 3 in frame
        // 13, due.
        return static_cast<double>(frame - root.stamp) >= root.target;
    case WaitKind::ScaledSeconds:
        // The delta of the starting frame is not counted. At 1/60 s per frame, 0.1 s begun in
        // frame 10 adds up frames 11 to 16 and ends in 16.
        root.elapsed += delta;
        return Reached(root.elapsed, root.target);
    case WaitKind::RealSeconds:
        root.elapsed += unscaledDelta;
        return Reached(root.elapsed, root.target);
    case WaitKind::Condition:
        try {
            return root.condition->predicate() == root.condition->expected;
        } catch (...) {
            root.waitError = std::current_exception(); // rethrown in the routine
            return true;
        }
    default:
        return false;
    }
}

void RoutineScheduler::DrainReadyWaits() {
    // Finished tasks may finish others in turn; loop until the chain is done this step.
    while (!readyWaits.empty()) {
        // Continuations posted while this batch runs go to the emptied list and are taken by the
        // next pass. If a root awaits B and B awaits C, the end of C resumes B in one pass, and
        // the end of B resumes the root in the next.
        readyScratch.swap(readyWaits);
        for (std::size_t i = 0; i < readyScratch.size(); ++i) {
            const RootRef ref = readyScratch[i];
            Root* root = Lookup(ref);
            if (root != nullptr && root->kind == detail::WaitKind::Ready) Resume(ref);
        }
        readyScratch.clear();
    }
}

void RoutineScheduler::RunFixedStep() {
    DrainReady();
    const std::int64_t step = loop->FixedStepCount();
    scratch.swap(fixedWaits);
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        const RootRef ref = scratch[i];
        Root* root = Lookup(ref);
        if (root == nullptr || root->kind != detail::WaitKind::FixedStep) continue;
        // A wait stamped with the current count, such as one begun by the drain above, goes back
        // on the list until the count has moved on.
        if (root->stamp < step) {
            Resume(ref);
        } else {
            fixedWaits.push_back(ref);
        }
    }
    scratch.clear();
    DrainReady();
}

void RoutineScheduler::RunUpdateStep() {
    DrainReady();
    const std::int64_t frame = loop->FrameCount();
    const float delta = loop->DeltaTime();
    const float unscaledDelta = loop->UnscaledDeltaTime();
    scratch.swap(updateWaits);
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        const RootRef ref = scratch[i];
        Root* root = Lookup(ref);
        if (root == nullptr) continue;
        if (root->kind == detail::WaitKind::NextFrame && root->token == nullptr && !root->stopRequested) {
            // The common wait, decided here: due on any frame after the one it began in.
            if (root->stamp < frame) {
                ResumeRoot(*root, ref.slot);
            } else {
                updateWaits.push_back(ref);
            }
            continue;
        }
        switch (root->kind) {
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::Frames:
        case detail::WaitKind::ScaledSeconds:
        case detail::WaitKind::RealSeconds:
        case detail::WaitKind::Condition:
            break;
        default:
            continue; // stale: the root moved on to another kind of wait
        }
        // Counted as running while its predicate is called, so a predicate that stops its
        // own routine does not destroy the awaiter it is running in.
        ++root->running;
        const bool due = IsDue(*root, frame, delta, unscaledDelta);
        --root->running;
        // A stop made by the predicate only set the flag, because running was raised, so the
        // destruction is done here. It takes precedence over a wait that is also due.
        if (root->stopRequested) {
            DestroyRoot(ref.slot);
        } else if (due) {
            Resume(ref);
        } else {
            updateWaits.push_back(ref);
        }
    }
    scratch.clear();
    DrainReady();
}

void RoutineScheduler::RunEndOfFrameStep() {
    DrainReady();
    // Waits begun by the drain above are still taken in this step; those begun by the routines
    // resumed below land in the swapped-in list and wait for the next one.
    scratch.swap(endOfFrameWaits);
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        const RootRef ref = scratch[i];
        Root* root = Lookup(ref);
        if (root == nullptr || root->kind != detail::WaitKind::EndOfFrame) continue;
        Resume(ref);
    }
    scratch.clear();
    DrainReady();
}

} // namespace engine
