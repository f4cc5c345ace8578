#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

// One segment of a segmented progress bar (SliderOfSubSliders): a fill image whose fill
// amount shows how full the segment is.
class SubSlider : public engine::Component {
public:
    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Image> fillMask;

    // Sets the fill amount (0..1) at once.
    void SetValue(float value);
    // A tween of the fill amount, for the bar to put into its sequence. Without a fill image it
    // still runs for its duration (and calls its callbacks), showing nothing.
    engine::Tween DOFillAmount(float fillAmount, float duration);
    // The fill amount shown now; 0 without a fill image.
    float Value() const;
};
