/*
 * Sets, animates and reads the fill of one image, which is one segment of a larger bar. The image
 * is looked up on each call.
 */
#include "game/core/ui/layout/SubSlider.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

void SubSlider::SetValue(float value) {
    if (engine::Image* image = fill.Get()) image->SetFillAmount(value);
}

engine::Tween SubSlider::DOFillAmount(float fillAmount, float duration) {
    engine::Image* image = fill.Get();
    // Without an image the tween changes nothing but keeps its duration, so a sequence built from
    // it keeps its timing.
    if (image == nullptr) return engine::Tweens::Float(0.0f, fillAmount, duration, [](float) {});
    return engine::Tweens::FillAmount(*image, fillAmount, duration);
}

float SubSlider::Value() const {
    const engine::Image* image = fill.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}
