#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

// On/off switch widget: a tinted background and a knob that slides between two positions.
// It keeps no state of its own; the owner of the switch decides the value and shows it with
// SetValue. A Button on the same object calls ToggleClicked.
class UIToggleButton : public engine::Component {
public:
    static constexpr float OnHandleX = 0.0f;
    static constexpr float OffHandleX = -52.2f;
    static constexpr float AnimationSeconds = 0.4f;

    engine::Handle<engine::Image> bg; // background, tinted by state
    engine::Color onColor = engine::Color::White();
    engine::Color offColor = engine::Color::White();
    engine::Handle<engine::RectTransform> handle; // the knob, moved horizontally
    engine::Signal<UIToggleButton&> OnButtonToggled;

    // Raises OnButtonToggled with itself when anyone listens.
    void ToggleClicked();
    // Moves the knob and tints the background over 0.4 s, or at once with isForce.
    void SetValue(bool newVal, bool isForce);

protected:
    void Awake() override;

private:
    engine::Subscription buttonClick;
};
