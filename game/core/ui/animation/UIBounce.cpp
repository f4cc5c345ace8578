/*
 * Loops a vertical tween on the owner's rectangle from enable to disable.
 */
#include "game/core/ui/animation/UIBounce.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

void UIBounce::OnEnable() {
    auto& rect = Owner().GetTransformAs<engine::RectTransform>();
    engine::Tweens::KillTweensOf(&rect);
    // Yoyo returns to where the tween began, so without this reset re-enabling in mid-bob would
    // shift the range.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Tweens::AnchorPosY(rect, Height, Seconds)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIBounce::OnDisable() {
    engine::Tweens::KillTweensOf(&GetTransform());
}
