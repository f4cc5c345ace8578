/*
 * Creates tweens and sequences on the current TweenManager. Punch and Shake work out their whole
 * list of offsets up front and hand it to ToOffsetPath together with the getter and setter. Each
 * list ends with a zero offset, which brings the value back to its start.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine::Tweens {

namespace {

// Rounds to the nearest count, halves upward: 10 per second over 0.25 seconds is 2.5, so 3. A zero
// duration still gives 1, which keeps the callers' divisions by the count valid.
int SwingCount(float duration, int vibrato) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

} // namespace

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter returns a constant, so the tween starts at `from` and reads no outside state.
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    elasticity = Mathf::Clamp01(elasticity);
    const int swings = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(swings) + 1);
    for (int i = 0; i < swings; ++i) {
        // Each swing is weaker than the last; every other one goes past the start.
        float strength = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        // With 5 swings and elasticity 0.5 the factors on punch are 1, -0.4, 0.6, -0.2 and 0.2,
        // before the closing zero.
        offsets.push_back(i % 2 == 0 ? punch * strength : punch * (-strength * elasticity));
    }
    offsets.push_back(Vector3::Zero());
    return offsets;
}

std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness,
                                  FadeOut fadeOut, RandomGenerator& random) {
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    const int jolts = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets;
    offsets.reserve(static_cast<std::size_t>(jolts) + 1);
    Vector3 direction = random.OnUnitSphere();
    for (int i = 0; i < jolts; ++i) {
        if (i > 0) {
            // Roughly back the other way, turned by up to `randomness` about a random axis.
            Vector3 back = -direction;
            // The axis is perpendicular to back, so the turn tilts back by the full angle. The
            // cross product vanishes when the random vector is parallel to back; Up is tried next,
            // and if back is vertical too, Right is perpendicular to it.
            Vector3 axis = Vector3::Cross(back, random.OnUnitSphere());
            if (axis.SqrMagnitude() < 1e-8f) axis = Vector3::Cross(back, Vector3::Up());
            if (axis.SqrMagnitude() < 1e-8f) axis = Vector3::Right();
            direction =
                (Quaternion::AngleAxis(random.Range(-randomness, randomness), axis) * back).Normalized();
        }
        float size =
            fadeOut == FadeOut::Yes ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts) : 1.0f;
        // Only the stored offset is scaled; direction stays a unit vector for the next jolt to
        // turn from, even when strength is zero on an axis.
        offsets.push_back(Vector3::Scale(direction * size, strength));
    }
    offsets.push_back(Vector3::Zero());
    return offsets;
}

Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato, float elasticity) {
    return TweenManager::Current().ToOffsetPath(std::move(getter), std::move(setter),
                                                PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
            Vector3 strength, int vibrato, float randomness, FadeOut fadeOut) {
    TweenManager& manager = TweenManager::Current();
    return manager.ToOffsetPath(
        std::move(getter), std::move(setter),
        ShakeOffsets(duration, strength, vibrato, randomness, fadeOut, Random::Generator()), duration);
}

Sequence CreateSequence() {
    return TweenManager::Current().CreateSequence();
}

} // namespace engine::Tweens
