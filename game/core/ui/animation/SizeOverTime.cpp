/*
 * Starts a fresh one-shot scale tween on every enable, replacing tweens left on the transform.
 */
#include "game/core/ui/animation/SizeOverTime.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void SizeOverTime::OnEnable() {
    engine::Transform& transform = GetTransform();
    engine::Tweens::KillTweensOf(&transform);
    transform.SetLocalScale(startSize);
    engine::Tween grow = engine::Tweens::Scale(transform, endSize, time);
    // An empty function tests false and selects the linear ease.
    if (ease)
        grow.SetEaseCurve(ease);
    else
        grow.SetEase(engine::Ease::Linear);
}
