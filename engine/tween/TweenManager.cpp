/*
 * Creates and pools tween records, carries out kill, complete, restart and jump requests, builds
 * sequences and advances whatever is playing each frame. A handle is a slot plus a serial,
 * resolved on each use, so it stops matching once its record dies or is reused. Update walks the
 * active list and hands records to the timeline methods, which report through their return value
 * whether the record survived its callbacks. Killing only marks a record and queues its slot;
 * Compact cleans up when the outermost Update ends. Nested tweens belong to their sequence: it
 * drives them, and their records are freed with its own.
 */
#include "engine/tween/TweenManager.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TweenInternal.h"

namespace engine {

using detail::TweenRecord;

namespace {

// A running value tween past its delay and start, without a custom ease curve or bindings:
// TweenManager::StepPlainly takes it.
bool CanStepPlainly(const TweenRecord& r) {
    // Each condition stands for a step that StepPlainly leaves out: it has no slerp, no startup or
    // OnStart, no link check, no delay countdown and no call to a custom curve. A new per-step
    // feature in Advance or Render needs either a condition here or the same handling there.
    return r.kind == detail::RecordKind::Tweener && r.mode == detail::TweenerMode::Value &&
           r.valueKind != detail::ValueKind::Quaternion && r.startupDone && r.started && r.linkCount == 0 &&
           !(r.delayElapsed < r.delay) && !r.easeCurve;
}

// The static is built inside the first manager's constructor, so it also outlives a manager that
// has static storage.
std::vector<TweenManager*>& Managers() {
    static std::vector<TweenManager*> managers;
    return managers;
}

// Serials are unique across managers, so a handle kept from an earlier manager never
// resolves to a tween of a later one.
std::uint32_t NextSerial() {
    static std::uint32_t serial = 0;
    // Serial 0 means "no tween" to Find, so a counter that wraps from 4294967295 to 0 moves on to
    // 1.
    if (++serial == 0) ++serial;
    return serial;
}

} // namespace

TweenManager::TweenManager() {
    Managers().push_back(this);
}

// Delegating first means the object counts as constructed before AddStep runs: if that throws, the
// destructor still takes this manager off the list.
TweenManager::TweenManager(FrameLoop& loop) : TweenManager() {
    step = loop.AddStep(FramePhase::Update, StepOrder::Tweens,
                        [this, &loop] { Update(loop.DeltaTime(), loop.UnscaledDeltaTime()); });
}

// The step goes first, because its callback captures this. Managers may die in any order, hence
// the search instead of a pop; when the newest goes, the one before it becomes current again.
TweenManager::~TweenManager() {
    step.Reset();
    auto& managers = Managers();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

TweenManager& TweenManager::Current() {
    TweenManager* current = TryCurrent();
    Require(current != nullptr, "No TweenManager exists");
    return *current;
}

TweenManager* TweenManager::TryCurrent() {
    auto& managers = Managers();
    return managers.empty() ? nullptr : managers.back();
}

void TweenManager::SetTimeScale(float scale) {
    Require(scale >= 0.0f, "TweenManager time scale must not be negative");
    timeScale = scale;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    // Dead and newly nested tweens stay listed until the next Compact, so they are filtered out
    // here.
    for (const ActiveEntry& e : active) {
        const Record& r = *e.record;
        if (r.alive && r.serial == e.serial && r.parent == nullptr) ++count;
    }
    return count;
}

void TweenManager::Reserve(std::size_t tweens) {
    records.reserve(tweens);
    freeSlots.reserve(tweens);
    pendingRelease.reserve(tweens);
    active.reserve(tweens);
    // Only the shortfall is created: Reserve(4) on a pool of 2 adds slots 2 and 3. A pool that is
    // already large enough stays as it is.
    while (records.size() < tweens) {
        auto r = std::make_unique<Record>();
        r->slot = static_cast<std::uint32_t>(records.size());
        records.push_back(std::move(r));
        freeSlots.push_back(records.back()->slot);
    }
}

// Pool

TweenManager::Record& TweenManager::Allocate(bool isSequence) {
    Record* r = nullptr;
    if (!freeSlots.empty()) {
        r = records[freeSlots.back()].get();
        freeSlots.pop_back();
    } else {
        auto fresh = std::make_unique<Record>();
        fresh->slot = static_cast<std::uint32_t>(records.size());
        r = fresh.get();
        records.push_back(std::move(fresh));
        // Every record can be free or pending release at once; reserving here keeps kills and
        // releases from allocating.
        freeSlots.reserve(records.size());
        pendingRelease.reserve(records.size());
    }
    // The fresh serial is what cuts off handles kept from the slot's previous use.
    r->serial = NextSerial();
    r->alive = true;
    r->kind = isSequence ? detail::RecordKind::Sequence : detail::RecordKind::Tweener;
    // The default ease is copied now, so a later SetDefaultEase leaves existing tweens alone.
    r->ease = isSequence ? Ease::Linear : defaultEase;
    r->easeParameter = DefaultEaseParameter(r->ease);
    active.push_back({r, r->serial});
    return *r;
}

// Kill queues only records without a parent, so nested ones are freed through this recursion and
// each slot is returned once. A child killed early keeps its record until then, which keeps the
// sequence's entry pointers valid.
void TweenManager::Release(Record& r) {
    for (auto& e : r.entries)
        if (e.tween != nullptr) Release(*e.tween);
    r.Reset();
    freeSlots.push_back(r.slot);
}

// Drops killed and nested tweens from the active list, then frees the killed records. Runs only
// after a step, so no record is reused while a callback may still look at it.
void TweenManager::Compact() {
    if (!activeChanged && pendingRelease.empty()) return; // most frames: nothing died
    activeChanged = false;
    // Compacts in place and keeps creation order: A, dead B, C becomes A, C. Writing never
    // overtakes reading, as kept is at most the index being read. Records are released only
    // afterwards, when no list entry names them any more.
    std::size_t kept = 0;
    for (const ActiveEntry& e : active) {
        const Record& r = *e.record;
        if (r.alive && r.serial == e.serial && r.parent == nullptr) active[kept++] = e;
    }
    active.resize(kept);
    for (std::uint32_t slot : pendingRelease)
        Release(*records[slot]);
    pendingRelease.clear();
}

TweenManager::Record* TweenManager::Find(TweenId id) const {
    // The range check matters because a handle may come from another manager with a larger pool.
    if (id.serial == 0 || id.slot >= records.size()) return nullptr;
    Record* r = records[id.slot].get();
    return r->alive && r->serial == id.serial ? r : nullptr;
}

TweenId TweenManager::IdOf(const Record& r) {
    return {r.slot, r.serial};
}

// Creation

Tween TweenManager::CreateTweener(detail::Accessor accessor, detail::ValueKind kind,
                                  const detail::TweenValue& endValue, float duration) {
    Require(duration >= 0.0f, "Tween duration must not be negative");
    // Both checks come before Allocate, so a rejected call takes no record from the pool.
    bool complete = std::visit([](const auto& a) { return a.get && a.set; }, accessor);
    Require(complete, "Tween needs a getter and a setter");
    Record& r = Allocate(false);
    r.accessor = std::move(accessor);
    r.valueKind = kind;
    r.given = endValue;
    r.duration = duration;
    return Tween(IdOf(r));
}

Tween TweenManager::ToOffsetPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 std::vector<Vector3> offsets, float duration) {
    Require(!offsets.empty(), "An offset path needs at least one offset");
    // The zero end value is a filler: in OffsetPath mode Render works from the start value and the
    // offsets alone.
    Tween tween = To<Vector3>(std::move(getter), std::move(setter), Vector3::Zero(), duration);
    Record& r = *Find(tween.Id());
    r.mode = detail::TweenerMode::OffsetPath;
    r.offsets = std::move(offsets);
    return tween;
}

Sequence TweenManager::CreateSequence() {
    return Sequence(IdOf(Allocate(true)));
}

// Control

void TweenManager::Finish(Record& r) {
    // Playing a sequence never comes through here, so its finished children stay alive for further
    // loops and rewinds. A nested tween arrives only when completed explicitly, and is then taken
    // out by killing it. A top-level tween without auto-kill stays alive but paused, ready for a
    // Restart.
    if (r.parent != nullptr || r.autoKill == AutoKill::Yes)
        Kill(r, KillMode::WithCallbacks);
    else
        r.playing = false;
}

void TweenManager::CompleteRecord(Record& r) {
    if (!r.alive) return;
    if (r.loops < 0 && r.duration > 0.0) return; // an endless tween has no end to jump to
    // The delay is skipped, not waited for. With a duration of 2 and 3 loops, the jump below goes
    // to 6.
    r.delayElapsed = r.delay;
    if (!Goto(r, detail::FullDuration(r), Fire::Yes)) return;
    // Tested again because a callback during the jump may have restarted the tween.
    if (r.complete) Finish(r);
}

void TweenManager::Kill(Record& r, KillMode mode) {
    if (!r.alive) return;
    // Marked dead before any callback runs, so an OnKill that kills its own tween returns at once
    // and the slot is queued only once.
    r.alive = false;
    r.playing = false;
    activeChanged = true;
    if (r.parent == nullptr) pendingRelease.push_back(r.slot);
    if (mode == KillMode::WithCallbacks && r.onKill) {
        // Moved to a local so that it runs a single time. If it throws, Invoke catches that and
        // the children below are still killed.
        std::function<void()> onKill = std::move(r.onKill);
        r.onKill = nullptr;
        Invoke(r, onKill);
    }
    // The callbacks above may not change a dead sequence's entries, so indexing stays valid.
    for (std::size_t i = 0; i < r.entries.size(); ++i)
        if (Record* child = r.entries[i].tween) Kill(*child, mode);
}

void TweenManager::KillOrComplete(Record& r, Complete complete) {
    if (complete == Complete::Yes) CompleteRecord(r);
    // Does nothing if completing already killed the tween; otherwise it ends the endless ones and
    // those without auto-kill.
    Kill(r, KillMode::WithCallbacks);
}

void TweenManager::Restart(Record& r) {
    if (!r.alive || r.parent != nullptr) return;
    // Rewind keeps the start and end values and the started flag, so a restarted tween neither
    // reads its start value again nor repeats OnStart. Its delay does run again.
    if (!Rewind(r)) return;
    r.delayElapsed = 0.0;
    r.playing = true;
}

void TweenManager::GotoAndPlay(Record& r, double seconds, AndPlay andPlay) {
    if (!r.alive || r.parent != nullptr) return;
    r.delayElapsed = r.delay;
    // Goto clamps the time: asking for 5 on a tween of length 2 lands on 2, which completes it,
    // and andPlay is then ignored.
    if (!Goto(r, seconds, Fire::Yes)) return;
    if (r.complete)
        Finish(r);
    else
        r.playing = andPlay == AndPlay::Yes;
}

void TweenManager::ApplyFrom(Record& r, const detail::TweenValue* fromValue) {
    Require(r.kind == detail::RecordKind::Tweener && r.mode == detail::TweenerMode::Value,
            "From applies to value tweens only");
    Require(!r.startupDone && !r.started, "From must be set before the tween starts");
    if (!CheckLink(r)) return;
    detail::TweenValue current;
    if (!Read(r, current)) return;
    detail::TweenValue target = r.given;
    // Mirrors the relative case of Startup, which will not run for this tween. With a current
    // value of 3 and a relative 5, the target is 8: From() then runs from 8 to 3, and From(1) from
    // 1 to 8.
    if (r.relative) {
        if (r.valueKind == detail::ValueKind::Quaternion) {
            Quaternion q =
                detail::FromTweenValue<Quaternion>(current) * detail::FromTweenValue<Quaternion>(r.given);
            target = detail::ToTweenValue(q);
        } else {
            for (int i = 0; i < 4; ++i)
                target.v[i] = current.v[i] + r.given.v[i];
        }
    }
    if (fromValue != nullptr) {
        // From(value): from the given value to the end value.
        r.start = *fromValue;
        r.end = target;
    } else {
        // From(): from the end value back to the value found now.
        r.start = target;
        r.end = current;
    }
    // Keeps Startup from overwriting both ends at the first step. Rendering at once shows the
    // start value even while a delay is still running.
    r.startupDone = true;
    Render(r, 0.0);
}

// Sequences

void TweenManager::ShiftEntries(Record& s, double seconds) {
    for (auto& e : s.entries) {
        e.start += seconds;
        e.end += seconds;
    }
    // Moves along with the entries, so a later Join still lines up with the same tween.
    s.lastInsertAt += seconds;
    s.duration += seconds;
}

void TweenManager::Place(Record& s, Placement placement, double at, Record& child) {
    Require(s.kind == detail::RecordKind::Sequence, "Only a sequence takes tweens");
    Require(!s.startupDone && !s.started && s.parent == nullptr,
            "A sequence cannot change once it started or was put into another sequence");
    // Together with the parent checks this rules out cycles: a sequence without a parent cannot
    // sit anywhere inside the child. The recursive kill, release and search rely on that.
    Require(&child != &s, "A sequence cannot contain itself");
    Require(child.parent == nullptr, "The tween is already in a sequence");
    Require(!child.started && !child.startupDone && child.position == 0.0 && child.delayElapsed == 0.0,
            "A tween must be put into a sequence before it starts");
    Require(child.loops >= 0, "A tween with infinite loops cannot be put into a sequence");
    Require(child.timeScale > 0.0f, "A tween in a sequence needs a positive time scale");
    // Time the child takes up in the sequence; only the playing part is scaled, not the delay.
    // Delay 1, duration 2, 3 loops and scale 2 give 1 + 6 / 2 = 4. Appended at 5, the entry runs
    // from 6 to 9. Infinite loops or a zero scale would make this infinite, hence the checks
    // above.
    const double span = child.delay + detail::FullDuration(child) / child.timeScale;
    switch (placement) {
    case Placement::Append:
        at = s.duration;
        break;
    case Placement::Join:
        at = s.lastInsertAt;
        break;
    case Placement::Prepend:
        // Makes room first: with a span of 4, an entry at 0 to 2 moves to 4 to 6 and the new tween
        // takes 0 to 4.
        ShiftEntries(s, span);
        at = 0.0;
        break;
    case Placement::Insert:
        Require(at >= 0.0, "Insert time must not be negative");
        break;
    }
    detail::SequenceEntry entry;
    entry.tween = &child;
    entry.start = at + child.delay;
    entry.end = at + span;
    entry.timeScale = child.timeScale;
    s.entries.push_back(std::move(entry));
    // Stored without the delay, so a joined tween starts counting its own delay from the same
    // point.
    s.lastInsertAt = at;
    // A joined or inserted tween may end before the sequence does and must not shorten it.
    s.duration = std::max(s.duration, at + span);
    // From here on Update skips the child and only the sequence moves it; Compact drops it from
    // the active list.
    child.parent = &s;
    child.playing = true;
    activeChanged = true;
}

// Targets

int TweenManager::KillTweensOfKey(const void* key, Complete complete) {
    // Without this, null would match every tween whose key is null.
    if (key == nullptr) return 0;
    return ForEachTopLevelMatch([key](const Record& r) { return r.targetKey == key; }, complete, false);
}

int TweenManager::CompleteTweensOfKey(const void* key) {
    if (key == nullptr) return 0;
    return ForEachTopLevelMatch([key](const Record& r) { return r.targetKey == key; }, Complete::Yes, true);
}

int TweenManager::KillTweensById(std::string_view name, Complete complete) {
    return ForEachTopLevelMatch([name](const Record& r) { return !r.name.empty() && r.name == name; },
                                complete, false);
}

int TweenManager::KillAll(Complete complete) {
    int count = 0;
    // The count is fixed up front, so tweens created by the callbacks survive. The entry is copied
    // because such a creation may reallocate the list.
    for (std::size_t i = 0, n = active.size(); i < n; ++i) {
        const ActiveEntry e = active[i];
        Record& r = *e.record;
        if (r.alive && r.serial == e.serial && r.parent == nullptr) {
            KillOrComplete(r, complete);
            ++count;
        }
    }
    return count;
}

template <class Match>
int TweenManager::ForEachTopLevelMatch(const Match& match, Complete complete, bool completeOnly) {
    int count = 0;
    for (std::size_t i = 0, n = active.size(); i < n; ++i) {
        ActiveEntry e = active[i];
        Record& r = *e.record;
        if (r.alive && r.serial == e.serial && r.parent == nullptr)
            count += ForEachMatch(r, match, complete, completeOnly);
    }
    return count;
}

// A match ends the descent: a matching sequence takes its children along and counts as one. Only a
// sequence that does not match is searched for matching children.
template <class Match>
int TweenManager::ForEachMatch(Record& r, const Match& match, Complete complete, bool completeOnly) {
    if (match(r)) {
        if (completeOnly) {
            // Same test as in CompleteRecord, which leaves endless tweens running, so they are not
            // counted. It is taken beforehand because callbacks may change the record.
            bool endless = r.loops < 0 && r.duration > 0.0;
            CompleteRecord(r);
            return endless ? 0 : 1;
        }
        KillOrComplete(r, complete);
        return 1;
    }
    int count = 0;
    // Liveness is checked on each round, since a child's callback may kill the sequence itself.
    for (std::size_t i = 0; i < r.entries.size() && r.alive; ++i) {
        Record* child = r.entries[i].tween;
        if (child != nullptr && child->alive) count += ForEachMatch(*child, match, complete, completeOnly);
    }
    return count;
}

bool TweenManager::IsTweeningKey(const void* key) const {
    if (key == nullptr) return false;
    // A lambda cannot name itself, so it receives itself as an argument to recurse into nested
    // sequences.
    auto search = [key](const Record& r, const auto& self) -> bool {
        if (!r.alive) return false;
        if (r.targetKey == key) return true;
        for (const auto& e : r.entries)
            if (e.tween != nullptr && self(*e.tween, self)) return true;
        return false;
    };
    for (const ActiveEntry& e : active) {
        const Record& r = *e.record;
        if (r.serial == e.serial && r.parent == nullptr && search(r, search)) return true;
    }
    return false;
}

// Failures

void TweenManager::Fail(Record& r, std::exception_ptr error) {
    // One failing child brings down its whole sequence, and the report uses the name and link of
    // the outermost one.
    Record* root = &r;
    while (root->parent != nullptr)
        root = root->parent;
    std::string owner = "Tween";
    if (!root->name.empty()) owner += Str(" \"", root->name, "\"");
    if (root->linkCount > 0) {
        if (Object* object = root->links[0].Get()) {
            if (auto* component = dynamic_cast<Component*>(object))
                owner += " of " + component->Owner().Path();
            else if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
                owner += " of " + sceneObject->Path();
        }
    }
    ReportException(owner, error);
    // Silent, so that no OnKill runs on a tween that has just failed.
    Kill(*root, KillMode::Silently);
}

// Stepping

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A callback may call Update again. Only the outermost call compacts, because the loop below
    // relies on the list not shrinking under its index.
    ++updating;
    const double scaled = static_cast<double>(deltaTime) * timeScale;
    const double unscaled = static_cast<double>(unscaledDeltaTime) * timeScale;
    // Tweens created by callbacks during this pass are appended and wait for the next frame.
    for (std::size_t i = 0, n = active.size(); i < n; ++i) {
        // A copy, since a callback that creates a tween may reallocate the list.
        ActiveEntry e = active[i];
        Record& r = *e.record;
        if (!r.alive || r.serial != e.serial || r.parent != nullptr || !r.playing || r.complete) continue;
        if (CanStepPlainly(r)) {
            // The record's own time scale is applied here, while Advance applies it itself. A
            // frame of 0.02 at manager scale 0.5 and tween scale 2 advances the tween by 0.02.
            StepPlainly(r, (r.timeMode == TimeMode::Unscaled ? unscaled : scaled) * r.timeScale);
        } else {
            Advance(r, scaled, unscaled);
        }
    }
    if (--updating == 0) Compact();
}

} // namespace engine
