/*
 * Schedules the animation on enable, then runs a drop and a delayed looping pulse as two tweens on
 * the same rectangle, which lets disable kill both by target.
 */
#include "game/core/ui/animation/TutorialHandAnimated.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utilities/Utilities.h"

void TutorialHandAnimated::OnEnable() {
    Utilities::Invoke(
        *this, [this] { StartAnimation(); }, StartDelay);
}

void TutorialHandAnimated::StartAnimation() {
    engine::RectTransform* rect = rectTransform.Get();
    // The handle is resolved after the delay, so a rectangle that is gone by then gets no tweens.
    if (rect == nullptr) return;
    engine::Tweens::KillTweensOf(rect);
    rect->SetLocalScale(engine::Vector3::One() * DropScale);
    engine::Tweens::Scale(*rect, engine::Vector3::One(), DropSeconds);
    // Yoyo runs every other loop backwards, so a full pulse takes 2 x 0.5 = 1 second.
    engine::Tweens::Scale(*rect, engine::Vector3::One() * PulseScale, PulseSeconds)
        .SetDelay(PulseDelay)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialHandAnimated::OnDisable() {
    if (engine::RectTransform* rect = rectTransform.Get()) engine::Tweens::KillTweensOf(rect);
}
