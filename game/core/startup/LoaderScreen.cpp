/*
 * Opens or closes the loading screen through its owner object and moves the progress slider, at
 * once or by tween.
 */
#include "game/core/startup/LoaderScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Slider.h"

void LoaderScreen::ToggleScreen(bool activate) {
    Owner().SetActive(activate);
}

void LoaderScreen::UpdateSlider(float val, bool force) {
    engine::Slider* slider = loadingSlider.Get();
    if (slider == nullptr) return;
    // An older tween left running would go on overwriting the new value.
    engine::Tweens::KillTweensOf(slider, engine::Complete::No);
    if (force) {
        slider->SetValue(val);
        return;
    }
    engine::Tweens::Value(*slider, val, SliderTweenSeconds);
}
