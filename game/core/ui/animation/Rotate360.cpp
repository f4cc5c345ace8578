/*
 * Loops a local rotation tween between enable and disable, clearing earlier tweens on the
 * transform first.
 */
#include "game/core/ui/animation/Rotate360.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void Rotate360::OnEnable() {
    engine::Transform& transform = GetTransform();
    engine::Tweens::KillTweensOf(&transform);
    // FastBeyond360 keeps large angles from being shortened: 720 from zero is two turns.
    engine::Tweens::LocalRotate(transform, rotation, cycleCompleteTime, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void Rotate360::OnDisable() {
    engine::Tweens::KillTweensOf(&GetTransform());
}
