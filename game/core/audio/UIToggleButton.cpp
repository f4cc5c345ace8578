/*
 * Turns button clicks into a signal and draws whatever value the signal's listener decides on. A
 * click alone changes nothing on screen; the look changes only when SetValue is called.
 */
#include "game/core/audio/UIToggleButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UIToggleButton::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>())
        buttonClick = button->OnClick().Subscribe([this] { ToggleClicked(); });
}

void UIToggleButton::ToggleClicked() {
    if (OnButtonToggled.SubscriberCount() > 0) OnButtonToggled.Emit(*this);
}

void UIToggleButton::SetValue(bool newVal, bool isForce) {
    const float x = newVal ? OnHandleX : OffHandleX;
    const engine::Color color = newVal ? onColor : offColor;
    if (engine::RectTransform* knob = handle.Get()) {
        // An unfinished slide would otherwise go on writing the position and compete with the new
        // target.
        engine::Tweens::KillTweensOf(knob);
        if (isForce) {
            // Only x is replaced, so the knob keeps its vertical position; turning off puts x at
            // -52.2.
            engine::Vector2 position = knob->AnchoredPosition();
            position.x = x;
            knob->SetAnchoredPosition(position);
        } else {
            engine::Tweens::AnchorPosX(*knob, x, AnimationSeconds);
        }
    }
    if (engine::Image* background = bg.Get()) {
        engine::Tweens::KillTweensOf(background);
        if (isForce)
            background->SetColor(color);
        else
            engine::Tweens::ColorTo(*background, color, AnimationSeconds);
    }
}
