#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Slider;
}

// A loading screen with a progress slider from 0 to 1; open exactly while its object is active.
class LoaderScreen : public engine::Component {
public:
    static constexpr float SliderTweenSeconds = 0.3f;

    engine::Handle<engine::Slider> loadingSlider;

    void ToggleScreen(bool activate);
    // Stops the slider's running tween; with force the value is set at once, otherwise it is
    // tweened there over SliderTweenSeconds.
    void UpdateSlider(float val, bool force);
};
