/*
 * Plays the balloon's wreck as two independent routines started together: one moves and scales the
 * particle container along curves, the other folds objects away in list order. They share no
 * progress, so either may end first.
 */
#include "game/battle/enemies/kinds/HotAirBaloonDestroyAnimation.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TransformTweens.h"

float HotAirBaloonDestroyAnimation::Evaluate(const std::vector<engine::Vector2>& keys, float t) {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const engine::Vector2 a = keys[i - 1];
        const engine::Vector2 b = keys[i];
        // Between keys (0, 1) and (0.5, 3), t = 0.25 is halfway and gives 2. Where two keys share
        // a time, that exact time gives the earlier key's value and any later time starts from the
        // second.
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * ((t - a.x) / (b.x - a.x)) : b.y;
    }
    return keys.back().y;
}

void HotAirBaloonDestroyAnimation::Start() {
    moving = StartRoutine(MoveParticles());
    disabling = StartRoutine(DisableSequence());
}

engine::Routine HotAirBaloonDestroyAnimation::MoveParticles() {
    engine::Transform* container = particleContainer.Get();
    if (container == nullptr) co_return;
    const float start = engine::Time::TimeSinceStart();
    const engine::Vector3 from = container->LocalPosition();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::EndOfFrame();
        // Looked up again after each wait, because the container may have been destroyed in
        // between.
        container = particleContainer.Get();
        if (container == nullptr) co_return;
        // A duration of 0 ends at once, at the curves' ends.
        t = particleMoveDuration > 0.0f ? (engine::Time::TimeSinceStart() - start) / particleMoveDuration
                                        : 1.0f;
        container->SetLocalScale(engine::Vector3::One() * Evaluate(particlesScaleCurve, t));
        // The end point is read every frame, so the path follows it if it moves; without one the
        // container only scales in place.
        const engine::Transform* end = particleEndPos.Get();
        const engine::Vector3 to = end != nullptr ? end->LocalPosition() : from;
        // The clamp keeps a curve value such as 1.2 from carrying the container past its end
        // point.
        container->SetLocalPosition(from +
                                    (to - from) * std::clamp(Evaluate(particlesMoveCurve, t), 0.0f, 1.0f));
    }
}

engine::Routine HotAirBaloonDestroyAnimation::DisableSequence() {
    for (const engine::Handle<engine::SceneObject>& handle : disableSequence) {
        if (engine::SceneObject* object = handle.Get()) {
            engine::Transform& transform = object->GetTransform();
            const engine::Vector3 scale = transform.LocalScale();
            const engine::Handle<engine::SceneObject> folded(object);
            // Only the height shrinks to 0. The fold lasts as long as the wait below, so with 0.2
            // s the objects start at about 0, 0.2 and 0.4 s; a missing object still uses up its
            // turn.
            engine::Tweens::Scale(transform, {scale.x, 0.0f, scale.z}, disableSequenceInterval)
                .OnComplete([folded] {
                    if (engine::SceneObject* done = folded.Get()) done->SetActive(false);
                });
        }
        co_await engine::WaitSeconds(disableSequenceInterval);
    }
}
