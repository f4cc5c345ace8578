#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class FrameLoop;

namespace detail {
struct TweenRecord;
struct TweenAccess;
} // namespace detail

// Runs every tween. One manager is current at a time (the newest alive); handles and the
// Tweens shortcuts reach it through Current(). Attached to a FrameLoop it advances its tweens
// in the Update phase at StepOrder::Tweens, each by scaled or unscaled delta time.
//
// A tween created before the tween step of a frame is first advanced in that frame; one created
// during the step (in a tween callback) waits for the next frame. Tweens are pooled: once warm,
// stepping allocates nothing. Callbacks may create, kill or complete any tween, their own
// included. A callback, getter or setter that throws is reported (engine/core/Exceptions.h) and
// its top-level tween is killed silently; the others go on.
class TweenManager {
public:
    explicit TweenManager(FrameLoop& loop);
    TweenManager();  // not attached: advanced only by calls to Update
    ~TweenManager(); // drops every tween without calling its callbacks
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current(); // throws when none exists
    static TweenManager* TryCurrent();

    // Creation. The start value is read when the tween starts (after its delay, or when its
    // sequence reaches it), not when it is created.
    template <detail::TweenableValue T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return CreateTweener(detail::Accessor(std::in_place_type<detail::Access<T>>,
                                              detail::Access<T>{std::move(getter), std::move(setter)}),
                             detail::KindOf<T>(), detail::ToTweenValue(endValue), duration);
    }
    // A tween that moves the value through the given offsets from its start value, one equal
    // share of the duration per offset, in straight lines (the base of punch and shake).
    Tween ToOffsetPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::vector<Vector3> offsets, float duration);
    Sequence CreateSequence();

    // Tweens of a target, nested ones included (those are taken out of their sequence, which
    // goes on). Kill stops them where they are (Complete::Yes first jumps finite ones to their
    // end with their end callbacks); Complete jumps finite ones to their end and leaves
    // infinite ones running. Both return how many tweens they touched.
    template <class T> int KillTweensOf(const T* target, Complete complete = Complete::No) {
        return KillTweensOfKey(TweenTargetKey(target), complete);
    }
    template <class T> int CompleteTweensOf(const T* target) {
        return CompleteTweensOfKey(TweenTargetKey(target));
    }
    template <class T> bool IsTweening(const T* target) const {
        return IsTweeningKey(TweenTargetKey(target));
    }
    int KillTweensById(std::string_view name, Complete complete = Complete::No);
    int KillAll(Complete complete = Complete::No);

    // Settings
    Ease DefaultEase() const { return defaultEase; }
    void SetDefaultEase(Ease ease) { defaultEase = ease; }
    float TimeScale() const { return timeScale; } // applies to every tween, scaled or not
    void SetTimeScale(float scale);               // negative is a contract error

    // Counts and capacity
    int ActiveCount() const; // top-level tweens alive
    std::size_t PooledCount() const { return records.size(); }
    void Reserve(std::size_t tweens);

    // Advances every playing top-level tween by one frame.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    friend struct detail::TweenAccess;
    using Record = detail::TweenRecord;
    enum class Fire { No, Yes };
    enum class KillMode { WithCallbacks, Silently };
    enum class Placement { Append, Prepend, Insert, Join };
    struct ActiveEntry {
        Record* record = nullptr; // records never move
        std::uint32_t serial = 0;
    };

    // Pool
    Record& Allocate(bool isSequence);
    void Release(Record& r);
    void Compact();
    Record* Find(TweenId id) const;
    static TweenId IdOf(const Record& r);
    Tween CreateTweener(detail::Accessor accessor, detail::ValueKind kind, const detail::TweenValue& endValue,
                        float duration);

    // Timeline (TweenManager_Timeline.cpp)
    void Advance(Record& r, double scaledDelta, double unscaledDelta);
    void StepPlainly(Record& r, double delta);
    bool Goto(Record& r, double to, Fire fire);
    bool GotoTweener(Record& r, double to, Fire fire);
    bool GotoSequence(Record& s, double to, Fire fire);
    bool FinishLoops(Record& r, double to, Fire fire);
    bool PlayEntries(Record& s, double from, double to, std::int64_t loop, Fire fire);
    bool PlayEntriesBackward(Record& s, double from, double to, Fire fire);
    bool Rewind(Record& r);
    bool RewindEntries(Record& s);
    bool Startup(Record& r);
    bool Render(Record& r, double time);
    bool RunCallback(Record& r, std::function<void()> Record::*slot);
    bool Apply(Record& r, const detail::TweenValue& value);
    bool Read(Record& r, detail::TweenValue& out);
    bool CheckLink(Record& r);

    // Control
    void Finish(Record& r);
    void CompleteRecord(Record& r);
    void Kill(Record& r, KillMode mode);
    void KillOrComplete(Record& r, Complete complete);
    void Restart(Record& r);
    void GotoAndPlay(Record& r, double seconds, AndPlay andPlay);
    void ApplyFrom(Record& r, const detail::TweenValue* fromValue);
    void Place(Record& s, Placement placement, double at, Record& child);
    void ShiftEntries(Record& s, double seconds);

    // Targets
    int KillTweensOfKey(const void* key, Complete complete);
    int CompleteTweensOfKey(const void* key);
    bool IsTweeningKey(const void* key) const;
    template <class Match>
    int ForEachMatch(Record& r, const Match& match, Complete complete, bool completeOnly);
    // ForEachMatch over every live top-level tween (sequences included).
    template <class Match> int ForEachTopLevelMatch(const Match& match, Complete complete, bool completeOnly);

    // Failures
    template <class F> bool Invoke(Record& r, F&& call);
    void Fail(Record& r, std::exception_ptr error);

    std::vector<std::unique_ptr<Record>> records; // the pool; a record never moves
    std::vector<std::uint32_t> freeSlots;
    std::vector<ActiveEntry> active;           // top-level tweens in creation order
    std::vector<std::uint32_t> pendingRelease; // killed top-level records, freed after the step
    int updating = 0;
    bool activeChanged = false; // a top-level tween died or joined a sequence
    Ease defaultEase = Ease::OutQuad;
    float timeScale = 1.0f;
    Subscription step; // last: dropped first
};

} // namespace engine
