/*
 * Keeps one endless rotation tween on the component's own transform, started on enable and removed
 * on disable. Both methods kill by target, so other tweens on that transform end too.
 */
#include "game/core/ui/animation/Rotate.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void Rotate::OnEnable() {
    engine::Transform& transform = GetTransform();
    engine::Tweens::KillTweensOf(&transform);
    // Clockwise is the negative direction: the default settings give (0, 0, -360).
    const float turn = isClockWise ? -360.0f : 360.0f;
    engine::Vector3 angles;
    switch (axis) {
    case Axis::X:
        angles = {turn, 0.0f, 0.0f};
        break;
    case Axis::Y:
        angles = {0.0f, turn, 0.0f};
        break;
    case Axis::Z:
        angles = {0.0f, 0.0f, turn};
        break;
    }
    engine::Tween spin = isLocal ? engine::Tweens::LocalRotate(transform, angles, loopCompletionTime,
                                                               engine::RotateMode::FastBeyond360)
                                 : engine::Tweens::Rotate(transform, angles, loopCompletionTime,
                                                          engine::RotateMode::FastBeyond360);
    // Relative makes the angles an offset from the current rotation, so each Restart jumps back
    // one whole turn and no seam shows.
    spin.SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

void Rotate::OnDisable() {
    engine::Tweens::KillTweensOf(&GetTransform());
}
