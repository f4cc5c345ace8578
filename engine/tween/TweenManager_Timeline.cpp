// How tweens and sequences move along their time: delays, loops, callbacks and rendering.
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenInternal.h"

namespace engine {

using detail::FullDuration;
using detail::LoopAt;
using detail::StepsAt;
using detail::TimeEpsilon;
using detail::TweenValue;
using detail::ValueKind;

namespace {

// Slerp that keeps going past 0 and 1, for curves that overshoot.
Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, double t) {
    double cosTheta = Quaternion::Dot(a, b);
    if (cosTheta < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    double wa = 1.0 - t;
    double wb = t;
    if (cosTheta < 0.9995) {
        double theta = std::acos(std::min(cosTheta, 1.0));
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    auto mix = [&](float x, float y) { return static_cast<float>(x * wa + y * wb); };
    return Quaternion{mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w)}.Normalized();
}

// Where one loop of a tweener stands at `time`: 0 at its start, 1 at its end, backwards on the
// odd loops of a yoyo.
float LoopProgress(const detail::TweenRecord& r, double time, std::int64_t loop) {
    double progress = 1.0;
    if (r.duration > 0.0)
        progress = std::clamp((time - static_cast<double>(loop) * r.duration) / r.duration, 0.0, 1.0);
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
    return static_cast<float>(progress);
}

// The value of a start-to-end tweener (not a rotation) at an eased point of a loop.
TweenValue LerpValue(const detail::TweenRecord& r, double eased, std::int64_t loop) {
    TweenValue value;
    // Incremental loops start each loop where the previous one ended.
    const double increments = r.loopType == LoopType::Incremental ? static_cast<double>(loop) : 0.0;
    for (int i = 0; i < 4; ++i) {
        const double change = r.end.v[i] - r.start.v[i];
        value.v[i] = r.start.v[i] + change * (eased + increments);
    }
    if (r.valueKind == ValueKind::Int) {
        constexpr double lo = std::numeric_limits<int>::min();
        constexpr double hi = std::numeric_limits<int>::max();
        value.v[0] = std::clamp(std::round(value.v[0]), lo, hi);
    }
    return value;
}

} // namespace

void TweenManager::Advance(Record& r, double scaledDelta, double unscaledDelta) {
    double delta = (r.timeMode == TimeMode::Unscaled ? unscaledDelta : scaledDelta) * r.timeScale;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += delta;
        if (r.delayElapsed < r.delay - TimeEpsilon) return;
        delta = std::max(0.0, r.delayElapsed - r.delay);
        r.delayElapsed = r.delay;
    }
    if (!Goto(r, r.position + delta, Fire::Yes)) return;
    if (r.complete) Finish(r);
}

// Advance, Goto, GotoTweener, Render and FinishLoops for a running value tween, in one place and
// with the same arithmetic: most tweens of a frame are of this kind.
void TweenManager::StepPlainly(Record& r, double delta) {
    const double full = FullDuration(r);
    const double to = detail::ClampTime(r.position + delta, full);
    r.position = to;
    const std::int64_t loop = LoopAt(r, to);
    const double eased = EvaluateEase(r.ease, LoopProgress(r, to, loop), r.easeParameter, r.easePeriod);
    if (!Apply(r, LerpValue(r, eased, loop))) return;
    if (r.onUpdate && !RunCallback(r, &Record::onUpdate)) return;
    if (StepsAt(r, to) != r.completedLoops || to >= full) {
        if (!FinishLoops(r, to, Fire::Yes)) return;
    } else {
        r.complete = false;
    }
    if (r.complete) Finish(r);
}

bool TweenManager::Goto(Record& r, double to, Fire fire) {
    return r.kind == detail::RecordKind::Tweener ? GotoTweener(r, to, fire) : GotoSequence(r, to, fire);
}

bool TweenManager::GotoTweener(Record& r, double to, Fire fire) {
    to = detail::ClampTime(to, FullDuration(r));
    if (!r.startupDone && !Startup(r)) return false;
    if (!r.started && fire == Fire::Yes) {
        r.started = true;
        if (!RunCallback(r, &Record::onStart)) return false;
    }
    r.position = to;
    if (!Render(r, to)) return false;
    if (fire == Fire::Yes && !RunCallback(r, &Record::onUpdate)) return false;
    return FinishLoops(r, to, fire);
}

// Counts the loops finished at `to` (calling OnStepComplete for each new one) and the end.
bool TweenManager::FinishLoops(Record& r, double to, Fire fire) {
    const std::int64_t steps = StepsAt(r, to);
    while (r.completedLoops < steps) {
        ++r.completedLoops;
        if (fire == Fire::Yes && !RunCallback(r, &Record::onStepComplete)) return false;
    }
    r.completedLoops = steps;
    const bool reached = to >= FullDuration(r);
    if (!reached) {
        r.complete = false;
    } else if (!r.complete) {
        r.complete = true;
        if (fire == Fire::Yes && !RunCallback(r, &Record::onComplete)) return false;
    }
    return true;
}

bool TweenManager::GotoSequence(Record& s, double to, Fire fire) {
    if (!CheckLink(s)) return false;
    if (!s.startupDone) {
        s.startupDone = true;
        // Entries play in order of their start; equal starts keep the order they were added in.
        for (std::size_t i = 1; i < s.entries.size(); ++i)
            for (std::size_t j = i; j > 0 && s.entries[j - 1].start > s.entries[j].start; --j)
                std::swap(s.entries[j - 1], s.entries[j]);
    }
    to = detail::ClampTime(to, FullDuration(s));
    if (!s.started && fire == Fire::Yes) {
        s.started = true;
        if (!RunCallback(s, &Record::onStart)) return false;
    }
    double from = s.position;
    if (to < from) {
        // Going back replays the timeline quietly from its start.
        if (!Rewind(s)) return false;
        from = 0.0;
        fire = Fire::No;
    }
    const double length = s.duration;
    if (length <= 0.0) {
        if (!s.entered && !PlayEntries(s, 0.0, 0.0, 0, fire)) return false;
    } else {
        const std::int64_t firstLoop = LoopAt(s, from);
        const std::int64_t lastLoop = LoopAt(s, to);
        for (std::int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
            const double a = loop == firstLoop ? std::clamp(from - loop * length, 0.0, length) : 0.0;
            const double b = loop == lastLoop ? std::clamp(to - loop * length, 0.0, length) : length;
            if (loop > firstLoop && s.loopType != LoopType::Yoyo && !RewindEntries(s)) return false;
            if (a < b || !s.entered) {
                const bool backward = s.loopType == LoopType::Yoyo && loop % 2 == 1;
                bool alive = backward ? PlayEntriesBackward(s, length - a, length - b, fire)
                                      : PlayEntries(s, a, b, loop, fire);
                if (!alive) return false;
            }
            s.position = static_cast<double>(loop) * length + b;
            if (b >= length - TimeEpsilon && s.completedLoops < loop + 1) {
                s.completedLoops = loop + 1;
                if (fire == Fire::Yes && !RunCallback(s, &Record::onStepComplete)) return false;
            }
        }
    }
    s.position = to;
    if (fire == Fire::Yes && !RunCallback(s, &Record::onUpdate)) return false;
    return FinishLoops(s, to, fire);
}

// Plays the entries that overlap [from, to] of one loop, forwards, in order of their start.
bool TweenManager::PlayEntries(Record& s, double from, double to, std::int64_t loop, Fire fire) {
    s.entered = true;
    // Index access: entries cannot change once the sequence started, but a callback may
    // still reach for them.
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        detail::SequenceEntry& e = s.entries[i];
        if (e.start > to || e.end < from) continue;
        if (e.callback) {
            if (e.firedInLoop != loop && e.start >= from) {
                e.firedInLoop = loop;
                if (fire == Fire::Yes && !Invoke(s, s.entries[i].callback)) return false;
            }
            continue;
        }
        Record* child = e.tween;
        if (child == nullptr || !child->alive) continue;
        Goto(*child, (to - e.start) * e.timeScale, fire);
        if (!s.alive) return false;
    }
    return true;
}

// Plays the entries that overlap [to, from] backwards (from > to), latest first. Callbacks only
// run forwards.
bool TweenManager::PlayEntriesBackward(Record& s, double from, double to, Fire fire) {
    for (std::size_t i = s.entries.size(); i-- > 0;) {
        detail::SequenceEntry& e = s.entries[i];
        if (e.callback || e.start > from || e.end < to) continue;
        Record* child = e.tween;
        if (child == nullptr || !child->alive || !child->startupDone) continue;
        Goto(*child, std::max(0.0, (to - e.start) * e.timeScale), fire);
        if (!s.alive) return false;
    }
    return true;
}

// Back to time 0 without callbacks, showing the start values.
bool TweenManager::Rewind(Record& r) {
    r.position = 0.0;
    r.completedLoops = 0;
    r.complete = false;
    if (r.kind == detail::RecordKind::Sequence) return RewindEntries(r);
    return !r.startupDone || Render(r, 0.0);
}

// Rewinds a sequence's entries latest first, so the earliest tween of a value sets it last.
bool TweenManager::RewindEntries(Record& s) {
    s.entered = false;
    for (std::size_t i = s.entries.size(); i-- > 0;) {
        detail::SequenceEntry& e = s.entries[i];
        e.firedInLoop = -1;
        Record* child = e.tween;
        if (child == nullptr || !child->alive) continue;
        Rewind(*child);
        if (!s.alive) return false;
    }
    return true;
}

// Reads the start value and works out the end value when the tween first plays.
bool TweenManager::Startup(Record& r) {
    if (!CheckLink(r)) return false;
    if (!Read(r, r.start)) return false;
    r.end = r.given;
    if (r.mode == detail::TweenerMode::Value && r.relative) {
        if (r.valueKind == ValueKind::Quaternion) {
            Quaternion q =
                detail::FromTweenValue<Quaternion>(r.start) * detail::FromTweenValue<Quaternion>(r.given);
            r.end = detail::ToTweenValue(q);
        } else {
            for (int i = 0; i < 4; ++i)
                r.end.v[i] = r.start.v[i] + r.given.v[i];
        }
    }
    r.startupDone = true;
    return true;
}

bool TweenManager::Render(Record& r, double time) {
    if (!CheckLink(r)) return false;
    const std::int64_t loop = LoopAt(r, time);
    const float t = LoopProgress(r, time, loop);
    double eased = 0.0;
    if (!r.easeCurve)
        eased = EvaluateEase(r.ease, t, r.easeParameter, r.easePeriod);
    else if (!Invoke(r, [&] { eased = r.easeCurve(t); }))
        return false;

    TweenValue value;
    if (r.mode == detail::TweenerMode::OffsetPath) {
        // Straight segments through the offsets; the path starts at offset zero.
        const std::size_t count = r.offsets.size();
        const double along = std::clamp(eased, 0.0, 1.0) * static_cast<double>(count);
        const std::size_t segment = std::min(static_cast<std::size_t>(along), count - 1);
        const Vector3 a = segment == 0 ? Vector3::Zero() : r.offsets[segment - 1];
        const Vector3 b = r.offsets[segment];
        const Vector3 offset =
            Vector3::LerpUnclamped(a, b, static_cast<float>(along - static_cast<double>(segment)));
        value = r.start;
        value.v[0] += offset.x;
        value.v[1] += offset.y;
        value.v[2] += offset.z;
    } else if (r.valueKind == ValueKind::Quaternion) {
        value = detail::ToTweenValue(SlerpUnclamped(detail::FromTweenValue<Quaternion>(r.start),
                                                    detail::FromTweenValue<Quaternion>(r.end), eased));
    } else {
        value = LerpValue(r, eased, loop);
    }
    return Apply(r, value);
}

// Runs one of the record's callbacks. It is moved out while it runs, so it may replace itself or
// trigger its own tween again (the nested call then finds the slot empty).
bool TweenManager::RunCallback(Record& r, std::function<void()> Record::*slot) {
    if (!(r.*slot)) return r.alive;
    std::function<void()> callback = std::move(r.*slot);
    r.*slot = nullptr;
    bool alive = Invoke(r, callback);
    if (!(r.*slot)) r.*slot = std::move(callback);
    return alive;
}

bool TweenManager::Apply(Record& r, const TweenValue& value) {
    // Floats first: most tweens are fades and fills.
    if (auto* access = std::get_if<detail::Access<float>>(&r.accessor))
        return Invoke(r, [&] { access->set(detail::FromTweenValue<float>(value)); });
    return Invoke(r, [&] {
        std::visit(
            [&](auto& access) {
                using T = decltype(access.get());
                access.set(detail::FromTweenValue<T>(value));
            },
            r.accessor);
    });
}

bool TweenManager::Read(Record& r, TweenValue& out) {
    return Invoke(
        r, [&] { std::visit([&](auto& access) { out = detail::ToTweenValue(access.get()); }, r.accessor); });
}

// A tween bound to a destroyed object dies silently: its target is gone and so may be whatever
// its callbacks would reach.
bool TweenManager::CheckLink(Record& r) {
    if (r.linkCount == 0 || r.LinksAlive()) return true;
    Kill(r, KillMode::Silently);
    return false;
}

} // namespace engine
