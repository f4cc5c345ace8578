#pragma once
// Free functions that create tweens on the current TweenManager, and target operations that
// do nothing when no manager exists (a widget torn down after the engine). Shortcuts for
// engine types are in TransformTweens.h, UiTweens.h and RenderTweens.h.

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class RandomGenerator;

enum class FadeOut { No, Yes };

namespace Tweens {

template <detail::TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration) {
    return TweenManager::Current().To<T>(std::move(getter), std::move(setter), endValue, duration);
}

// A value that only exists in the tween, handed to onValue at each step.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

// Pushes the value by `punch` and lets it swing back and forth around its start value,
// ending exactly on it. vibrato: swings per second (at least one); elasticity in [0, 1]: how far
// each swing goes past the start value, as a share of the push.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato = 10, float elasticity = 1.0f);
// Jolts the value around its start value in random directions (scaled per axis by strength),
// ending on it. vibrato: jolts per second; randomness in degrees [0, 180]: how far each jolt's
// direction strays from the reverse of the previous one. With FadeOut::Yes the jolts shrink to
// nothing. The directions come from the engine's Random, so a seed repeats them.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            Vector3 strength, int vibrato = 10, float randomness = 90.0f, FadeOut fadeOut = FadeOut::Yes);

// The offsets the two above move through.
std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity);
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  FadeOut fadeOut, RandomGenerator& random);

Sequence CreateSequence();

template <class T> int KillTweensOf(const T* target, Complete complete = Complete::No) {
    TweenManager* manager = TweenManager::TryCurrent();
    return manager != nullptr ? manager->KillTweensOf(target, complete) : 0;
}
template <class T> int CompleteTweensOf(const T* target) {
    TweenManager* manager = TweenManager::TryCurrent();
    return manager != nullptr ? manager->CompleteTweensOf(target) : 0;
}
template <class T> bool IsTweening(const T* target) {
    TweenManager* manager = TweenManager::TryCurrent();
    return manager != nullptr && manager->IsTweening(target);
}

} // namespace Tweens
} // namespace engine
