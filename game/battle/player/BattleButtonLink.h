#pragma once

#include <functional>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// Binds a HUD button's clicks to an action for as long as the button's object lives.
class BattleButtonLink : public engine::Component {
public:
    void Link(engine::Button& button, std::function<void()> action);

private:
    engine::Subscription clicks;
};
