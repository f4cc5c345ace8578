#pragma once
// Internal: the pooled state of one tween or sequence. Only the tween module includes this.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

enum class RecordKind { Tweener, Sequence };
// Value tweens interpolate start to end; offset paths add a piecewise-linear offset to the start
// value (punch and shake).
enum class TweenerMode { Value, OffsetPath };

struct TweenRecord;

// One item of a sequence's timeline, in seconds of one loop of the sequence.
struct SequenceEntry {
    TweenRecord* tween = nullptr;   // null for an interval or a callback
    std::function<void()> callback; // set for a callback
    double start = 0.0;
    double end = 0.0;
    double timeScale = 1.0;        // the nested tween's own time scale, fixed when inserted
    std::int64_t firedInLoop = -1; // loop of the sequence in which the callback last ran
};

struct TweenRecord {
    // Fields are ordered by use: those a playing tweener reads every frame come first, so
    // that stepping many tweens touches few cache lines.
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;
    RecordKind kind = RecordKind::Tweener;

    // Life
    bool alive = false;
    bool playing = true;
    bool started = false;     // OnStart ran
    bool startupDone = false; // start values captured (tweener) or timeline locked (sequence)
    bool complete = false;
    bool entered = false; // sequence: the entries at its current loop start were played
    std::uint8_t linkCount = 0;
    TweenRecord* parent = nullptr;

    // Timing
    double delay = 0.0;
    double delayElapsed = 0.0;
    double duration = 0.0; // one loop
    double position = 0.0; // seconds into the loops
    std::int64_t completedLoops = 0;
    int loops = 1; // -1 forever
    LoopType loopType = LoopType::Restart;
    float timeScale = 1.0f;
    TimeMode timeMode = TimeMode::Scaled;
    AutoKill autoKill = AutoKill::Yes;

    // Tweener
    TweenerMode mode = TweenerMode::Value;
    ValueKind valueKind = ValueKind::Float;
    Ease ease = Ease::OutQuad;
    float easeParameter = 1.0f;
    float easePeriod = 0.0f;
    bool relative = false;
    TweenValue start;
    TweenValue end;
    Accessor accessor;
    // Objects the tween is bound to; it dies silently when any of them is destroyed.
    std::array<Handle<Object>, 4> links;
    std::function<void()> onUpdate;
    std::function<float(float)> easeCurve;
    TweenValue given;             // the end value as created (an offset when relative)
    std::vector<Vector3> offsets; // offset path: one per equal segment, from the start value

    // Callbacks
    std::function<void()> onStart;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // Target
    const void* targetKey = nullptr;
    std::string name;

    // Sequence
    std::vector<SequenceEntry> entries;
    double lastInsertAt = 0.0; // where Join places the next tween

    // Bindings add up, so re-targeting a tween never frees it from the object its setter
    // writes to. A fifth binding takes the last place.
    void AddLink(const Object& object) {
        Handle<Object> handle(&object);
        for (std::uint8_t i = 0; i < linkCount; ++i)
            if (links[i] == handle) return;
        if (linkCount < links.size())
            links[linkCount++] = handle;
        else
            links.back() = handle;
    }
    bool LinksAlive() const {
        for (std::uint8_t i = 0; i < linkCount; ++i)
            if (links[i].Get() == nullptr) return false;
        return true;
    }

    // Back to a fresh state, keeping the capacity of the lists for the next tween in this slot.
    void Reset() {
        kind = RecordKind::Tweener;
        alive = false;
        playing = true;
        started = startupDone = complete = entered = false;
        parent = nullptr;
        delay = delayElapsed = duration = position = 0.0;
        loops = 1;
        loopType = LoopType::Restart;
        completedLoops = 0;
        timeScale = 1.0f;
        timeMode = TimeMode::Scaled;
        autoKill = AutoKill::Yes;
        targetKey = nullptr;
        for (auto& l : links)
            l.Reset();
        linkCount = 0;
        name.clear();
        onStart = nullptr;
        onUpdate = nullptr;
        onStepComplete = nullptr;
        onComplete = nullptr;
        onKill = nullptr;
        mode = TweenerMode::Value;
        valueKind = ValueKind::Float;
        accessor = Accessor{};
        given = start = end = TweenValue{};
        relative = false;
        ease = Ease::OutQuad;
        easeParameter = 1.0f;
        easePeriod = 0.0f;
        easeCurve = nullptr;
        offsets.clear();
        entries.clear();
        lastInsertAt = 0.0;
    }
};

} // namespace engine::detail
