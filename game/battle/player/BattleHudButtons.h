#pragma once

#include <functional>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
}

// The HUD's fire button: the turret's weapons fire while it is held.
class BattleFireButton : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    bool IsHeld() const { return held; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    bool held = false;
};

// Binds a HUD button's clicks to an action for as long as the button's object lives.
class BattleButtonLink : public engine::Component {
public:
    void Link(engine::Button& button, std::function<void()> action);

private:
    engine::Subscription clicks;
};
