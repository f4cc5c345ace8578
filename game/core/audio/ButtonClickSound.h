#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

// Plays the shared click sound when the Button on the same object is clicked.
class ButtonClickSound : public engine::Component {
public:
    void ButtonSound();

protected:
    void Awake() override;

private:
    engine::Subscription buttonClick;
};
