/*
 * Loops a scale tween on the owner's rectangle from enable to disable.
 */
#include "game/core/ui/animation/UIScale.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void UIScale::OnEnable() {
    auto& rect = Owner().GetTransformAs<engine::RectTransform>();
    engine::Tweens::KillTweensOf(&rect);
    // The tween begins at the current scale, so this must precede it, or re-enabling midway would
    // narrow the range.
    rect.SetLocalScale(fromScale);
    engine::Tweens::Scale(rect, toScale, duration)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIScale::OnDisable() {
    engine::Tweens::KillTweensOf(&GetTransform());
}
