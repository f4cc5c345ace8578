#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween. The sequence owns the
// tweens put into it: they stop being top-level tweens, follow its time (their own delay
// shifts them within it) and die with it. A sequence is built before it starts (it starts on
// the first frame step after its creation); adding to a started or nested sequence is a
// contract error, as is adding a started, nested or infinitely looping tween.
//
// Callbacks and the nested tweens' end callbacks run when the timeline passes them going
// forwards: once per loop, again after a Restart or a Goto back, never on a Yoyo loop's way back.
// Goto to an earlier time replays the timeline quietly, so values follow without callbacks.
class Sequence : public detail::TweenSettings<Sequence> {
public:
    Sequence() = default;

    // Building
    Sequence& Append(const Tween& tween);  // after everything so far
    Sequence& Prepend(const Tween& tween); // at 0, everything else moves later
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Join(const Tween& tween); // with the last appended or inserted one
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The same tween seen through a plain handle (to nest it in another sequence).
    operator Tween() const { return Tween(id); }

private:
    friend class TweenManager;
    explicit Sequence(TweenId tweenId) : TweenSettings(tweenId) {}
};

} // namespace engine
