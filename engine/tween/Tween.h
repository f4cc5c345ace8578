#pragma once
// Handles of running tweens.
//
//   Tween fade = Tweens::Fade(group, 0.0f, 0.3f).SetEase(Ease::OutSine).OnComplete([this] { Close(); });
//   fade.Kill();            // safe at any time, also after the tween ended
//
// (The fade is bound to `group`; a callback reaching further than its target's object needs
// SetLink to its own owner.)
//
// A handle is a small generation-checked id into the current TweenManager: once its tween was
// killed or completed (and removed), every query reads false or 0 and every call does nothing.
// Settings are chainable; timing settings (delay, loops, relative, From) must be given before
// the tween starts and before it is put into a sequence.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class Complete { No, Yes };
// Restart jumps back to the start each loop, Yoyo plays every other loop backwards,
// Incremental starts each loop where the previous one ended (quaternion tweens restart instead:
// turn Euler angles with RotateMode::FastBeyond360 for endless spins).
enum class LoopType { Restart, Yoyo, Incremental };
// Scaled tweens follow the frame loop's time scale; unscaled ones run on real time.
enum class TimeMode { Scaled, Unscaled };
// With AutoKill::No a finished tween stays (complete and paused) until killed, so it can be
// restarted.
enum class AutoKill { No, Yes };
enum class AndPlay { No, Yes };

struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0; // 0 means none; unique across managers
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// The identity tweens are grouped by for KillTweensOf and CompleteTweensOf: an engine Object by
// its Object part, another polymorphic object by its most derived address, anything else by its
// address. Naming a target through any of its bases finds the same tweens.
template <class T> const void* TweenTargetKey(const T* target) {
    if (target == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<const Object*>(target);
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(target);
    else
        return static_cast<const void*>(target);
}

namespace detail {
enum class TweenCallback { Start, Update, StepComplete, Complete, Kill };

// Entry points of the handles. Each resolves the current manager and ignores a stale id.
void SetTweenDelay(TweenId id, float seconds);
void SetTweenLoops(TweenId id, int count, LoopType type);
void SetTweenTimeMode(TweenId id, TimeMode mode);
void SetTweenTimeScale(TweenId id, float scale);
void SetTweenAutoKill(TweenId id, AutoKill autoKill);
void SetTweenTarget(TweenId id, const void* key, const Object* link);
void SetTweenLink(TweenId id, const Object& owner);
void SetTweenName(TweenId id, std::string name);
void SetTweenCallback(TweenId id, TweenCallback which, std::function<void()> callback);
void SetTweenFromValue(TweenId id, ValueKind kind, const TweenValue& value);
} // namespace detail

// Queries and playback control, shared by Tween and Sequence.
class TweenHandle {
public:
    TweenId Id() const { return id; }

    // State
    bool IsActive() const;   // not yet killed (a completed AutoKill tween is killed)
    bool IsPlaying() const;  // active, not paused and not complete
    bool IsComplete() const; // all loops done (only seen with AutoKill::No)
    bool IsNested() const;   // owned by a sequence
    float Elapsed() const;   // seconds into the loops, delay excluded
    float Duration() const;  // seconds of one loop
    int CompletedLoops() const;

    // Control. A tween nested in a sequence follows its sequence: Pause, Play, Restart and Goto
    // do nothing on it; Kill takes it out of the sequence's timeline and Complete jumps it to its
    // end and takes it out.
    void Kill(engine::Complete complete = engine::Complete::No);
    // Jumps to the end of the last loop and calls the end callbacks; nothing for infinite loops.
    void Complete();
    void Pause();
    void Play();
    // Back to the start value (and the delay), playing.
    void Restart();
    // Jumps to a time within the loops (delay skipped), paused unless andPlay.
    void Goto(float seconds, AndPlay andPlay = AndPlay::No);

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId tweenId) : id(tweenId) {}

    TweenId id;
};

namespace detail {
// Chainable settings of Tween and Sequence; each returns the handle it was called on.
template <class Self> class TweenSettings : public TweenHandle {
public:
    // Seconds before the first loop. In a sequence, the tween starts that much after its place.
    Self& SetDelay(float seconds) {
        SetTweenDelay(id, seconds);
        return Me();
    }
    // count -1 loops forever (not allowed inside a sequence).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        SetTweenLoops(id, count, type);
        return Me();
    }
    Self& SetUpdate(TimeMode mode) {
        SetTweenTimeMode(id, mode);
        return Me();
    }
    // Speed factor of this tween (1 normal, 0 frozen).
    Self& SetTimeScale(float scale) {
        SetTweenTimeScale(id, scale);
        return Me();
    }
    Self& SetAutoKill(AutoKill autoKill) {
        SetTweenAutoKill(id, autoKill);
        return Me();
    }
    // Groups the tween under a target (the last one set). When the target is an engine Object
    // the tween is also bound to it: once the object is destroyed the tween is killed silently,
    // without touching the target or calling any callback. Bindings add up: a tween made by a
    // shortcut stays bound to the object it animates whatever target or link is set later.
    template <class T> Self& SetTarget(const T* target) {
        const Object* link = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) link = target;
        SetTweenTarget(id, TweenTargetKey(target), link);
        return Me();
    }
    // Also binds the tween to an owner without changing its target (for example the widget
    // whose callbacks it runs): the tween dies silently with it.
    Self& SetLink(const Object& owner) {
        SetTweenLink(id, owner);
        return Me();
    }
    Self& SetId(std::string name) {
        SetTweenName(id, std::move(name));
        return Me();
    }

    // Callbacks. Setting one replaces the previous one. Start runs once, when the tween first
    // plays after its delay; Update after each applied step; StepComplete at the end of each
    // loop; Complete at the end of the last loop; Kill whenever the tween goes away (also after
    // Complete with AutoKill). A callback that throws is reported and its tween killed.
    Self& OnStart(std::function<void()> callback) {
        SetTweenCallback(id, TweenCallback::Start, std::move(callback));
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback) {
        SetTweenCallback(id, TweenCallback::Update, std::move(callback));
        return Me();
    }
    Self& OnStepComplete(std::function<void()> callback) {
        SetTweenCallback(id, TweenCallback::StepComplete, std::move(callback));
        return Me();
    }
    Self& OnComplete(std::function<void()> callback) {
        SetTweenCallback(id, TweenCallback::Complete, std::move(callback));
        return Me();
    }
    Self& OnKill(std::function<void()> callback) {
        SetTweenCallback(id, TweenCallback::Kill, std::move(callback));
        return Me();
    }

protected:
    TweenSettings() = default;
    explicit TweenSettings(TweenId tweenId) : TweenHandle(tweenId) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};
} // namespace detail

// A tween of one value (a tweener), or any tween seen through a plain handle.
class Tween : public detail::TweenSettings<Tween> {
public:
    Tween() = default;

    // Easing (the manager's default ease, OutQuad unless changed, when none is set).
    Tween& SetEase(Ease ease);
    // The overshoot of Back or the amplitude of Elastic.
    Tween& SetEase(Ease ease, float parameter);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // A custom curve from normalised time to progress.
    Tween& SetEaseCurve(std::function<float(float)> curve);

    // The end value is an offset from (or, for rotations, a rotation applied to) the start value.
    Tween& SetRelative();
    // Plays from the end value to the value found now, which is set at once.
    Tween& From();
    // Plays from the given value, which is set at once, to the end value.
    template <detail::TweenableValue T> Tween& From(const T& value) {
        detail::SetTweenFromValue(id, detail::KindOf<T>(), detail::ToTweenValue(value));
        return *this;
    }

private:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(TweenId tweenId) : TweenSettings(tweenId) {}
};

} // namespace engine
