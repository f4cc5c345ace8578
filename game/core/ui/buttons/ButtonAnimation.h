#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
}

// Press animation of a button that blocks repeated clicks: a click makes the button not
// interactable, scales the object down to 0.9 and back to 1, and raises onAnimationComplete
// once per click (at the click with forceCompleteFunctionCall, else when the scale is back).
class ButtonAnimation : public engine::Component {
public:
    static constexpr float PressedScale = 0.9f;

    engine::Handle<engine::Button> button;
    bool activateButtonOnCompletion = true;
    bool forceCompleteFunctionCall = false;
    engine::Signal<> onAnimationComplete;
    float time = 0.1f; // seconds of each half of the press
    engine::Ease inEase = engine::Ease::InQuad;
    engine::Ease outEase = engine::Ease::OutQuad;

    void OnClick();

protected:
    void Start() override;

private:
    void Finish();

    engine::Subscription buttonClick;
    engine::Sequence pressSequence;
    bool completionRaised = false;
};
