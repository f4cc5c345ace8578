#pragma once
// Internal: helpers shared by the manager's sources.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Require.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine::detail {

// Times closer than this count as equal, so that frame deltas summing to a duration with
// rounding errors still reach it.
inline constexpr double TimeEpsilon = 1e-6;

// std::floor and std::ceil to an integer, inline: the baseline x86-64 target has no rounding
// instruction, so the library calls would sit in every tween's step. Exact below 2^52.
inline std::int64_t FloorToInt64(double x) {
    if (!(std::fabs(x) < 4.0e15)) return static_cast<std::int64_t>(std::floor(x));
    const auto truncated = static_cast<std::int64_t>(x);
    return truncated - (static_cast<double>(truncated) > x ? 1 : 0);
}
inline std::int64_t CeilToInt64(double x) {
    if (!(std::fabs(x) < 4.0e15)) return static_cast<std::int64_t>(std::ceil(x));
    const auto truncated = static_cast<std::int64_t>(x);
    return truncated + (static_cast<double>(truncated) < x ? 1 : 0);
}

inline double FullDuration(const TweenRecord& r) {
    if (r.duration <= 0.0) return 0.0;
    return r.loops < 0 ? std::numeric_limits<double>::infinity() : r.duration * r.loops;
}

// Loops finished at time t. A zero-length tween finishes its only loop at once.
inline std::int64_t StepsAt(const TweenRecord& r, double t) {
    if (r.duration <= 0.0) return 1;
    const std::int64_t steps = FloorToInt64((t + TimeEpsilon) / r.duration);
    return r.loops < 0 ? steps : std::min<std::int64_t>(steps, r.loops);
}

// Loop that time t shows: the end of a loop belongs to that loop, so a tween that lands exactly
// on a loop boundary shows the loop's end value.
inline std::int64_t LoopAt(const TweenRecord& r, double t) {
    if (r.duration <= 0.0) return 0;
    std::int64_t loop = CeilToInt64((t - TimeEpsilon) / r.duration) - 1;
    loop = std::max<std::int64_t>(loop, 0);
    return r.loops < 0 ? loop : std::min<std::int64_t>(loop, r.loops - 1);
}

inline double ClampTime(double t, double full) {
    t = std::clamp(t, 0.0, full);
    if (std::isfinite(full) && full - t < TimeEpsilon) t = full;
    return t;
}

// The handles' door into the current manager.
struct TweenAccess {
    using Placement = TweenManager::Placement;
    static TweenManager* Manager() { return TweenManager::TryCurrent(); }
    static TweenRecord* Find(TweenId id) {
        TweenManager* m = Manager();
        return m != nullptr ? m->Find(id) : nullptr;
    }
    static TweenRecord* Root(TweenRecord* r) {
        while (r != nullptr && r->parent != nullptr)
            r = r->parent;
        return r;
    }
    static void RequireNotStarted(const TweenRecord& r, const char* what) {
        Require(!r.started && !r.startupDone && r.delayElapsed == 0.0 && r.position == 0.0 &&
                    r.parent == nullptr,
                [&] {
                    return std::string(what) + " must be set before the tween starts or goes into a sequence";
                });
    }

    static void Kill(TweenId id, engine::Complete complete) {
        if (TweenRecord* r = Find(id)) Manager()->KillOrComplete(*r, complete);
    }
    static void Complete(TweenId id) {
        if (TweenRecord* r = Find(id)) Manager()->CompleteRecord(*r);
    }
    static void Restart(TweenId id) {
        if (TweenRecord* r = Find(id)) Manager()->Restart(*r);
    }
    static void Goto(TweenId id, float seconds, AndPlay andPlay) {
        if (TweenRecord* r = Find(id)) Manager()->GotoAndPlay(*r, seconds, andPlay);
    }
    static void From(TweenId id, const TweenValue* value, ValueKind kind) {
        TweenRecord* r = Find(id);
        if (r == nullptr) return;
        Require(value == nullptr || kind == r->valueKind, "From value is not of the tween's type");
        Manager()->ApplyFrom(*r, value);
    }
    static void Place(TweenId sequence, Placement placement, double at, TweenId child) {
        TweenRecord* s = Find(sequence);
        if (s == nullptr) return;
        TweenRecord* c = Find(child);
        Require(c != nullptr, "Only a live tween can be put into a sequence");
        Manager()->Place(*s, placement, at, *c);
    }
    static TweenRecord* EditableSequence(TweenId id) {
        TweenRecord* s = Find(id);
        if (s == nullptr) return nullptr;
        Require(s->kind == RecordKind::Sequence && !s->startupDone && !s->started && s->parent == nullptr,
                "A sequence cannot change once it started or was put into another sequence");
        return s;
    }
    enum class At { End, Start, Time };
    static void AddInterval(TweenId id, double seconds, At where) {
        Require(seconds >= 0.0, "An interval must not be negative");
        if (TweenRecord* s = EditableSequence(id)) {
            if (where == At::Start)
                Manager()->ShiftEntries(*s, seconds);
            else
                s->duration += seconds;
        }
    }
    static void AddCallback(TweenId id, double at, std::function<void()> callback, At where) {
        TweenRecord* s = EditableSequence(id);
        if (s == nullptr || !callback) return;
        if (where == At::End)
            at = s->duration;
        else if (where == At::Start)
            at = 0.0;
        Require(at >= 0.0, "Callback time must not be negative");
        SequenceEntry entry;
        entry.callback = std::move(callback);
        entry.start = entry.end = at;
        s->entries.push_back(std::move(entry));
        s->duration = std::max(s->duration, at);
    }
};

} // namespace engine::detail

namespace engine {

template <class F> bool TweenManager::Invoke(Record& r, F&& call) {
    try {
        call();
    } catch (...) {
        Fail(r, std::current_exception());
    }
    return r.alive;
}

} // namespace engine
