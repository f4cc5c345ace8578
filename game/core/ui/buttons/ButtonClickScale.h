#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
}

// Press feedback: a light haptic on every click of the button on the same object, and a short
// inward punch of the scale whenever the pointer goes down on it.
class ButtonClickScale : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float PunchAmount = -0.1f;
    static constexpr float PunchSeconds = 0.1f;
    static constexpr int PunchVibrato = 10;
    static constexpr float PunchElasticity = 1.0f;

    engine::Handle<engine::Button> _button; // authored, not read

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Subscription buttonClick;
};
