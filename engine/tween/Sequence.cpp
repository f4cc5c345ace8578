/*
 * Builds a timeline by passing the sequence's id, and the id of any tween being added, to
 * TweenAccess, which does the placing. The handle itself stores nothing beyond the id, so every
 * copy of a Sequence builds the same timeline, and returning *this lets calls chain. Call order
 * matters.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenInternal.h"

namespace engine {

using detail::TweenAccess;
using Placement = TweenAccess::Placement;

Sequence& Sequence::Append(const Tween& tween) {
    TweenAccess::Place(id, Placement::Append, 0.0, tween.Id());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    TweenAccess::Place(id, Placement::Prepend, 0.0, tween.Id());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    // The caller's time is used only here and in InsertCallback. The other calls pass 0.0 or no
    // time, and their Placement or At value decides the position.
    TweenAccess::Place(id, Placement::Insert, atSeconds, tween.Id());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    TweenAccess::Place(id, Placement::Join, 0.0, tween.Id());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenAccess::AddInterval(id, seconds, TweenAccess::At::End);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenAccess::AddInterval(id, seconds, TweenAccess::At::Start);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenAccess::AddCallback(id, 0.0, std::move(callback), TweenAccess::At::End);
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    TweenAccess::AddCallback(id, 0.0, std::move(callback), TweenAccess::At::Start);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    TweenAccess::AddCallback(id, atSeconds, std::move(callback), TweenAccess::At::Time);
    return *this;
}

} // namespace engine
