#pragma once

#include <functional>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// What the editor binds to a button's click: an action run on every click of the button on the
// same object, for as long as both live. The action resolves its target itself (a handle).
class ClickBinding : public engine::Component {
public:
    std::function<void()> action;

    // Adds a binding to the button's object.
    static void Bind(engine::Button& button, std::function<void()> action);

protected:
    void Awake() override;

private:
    engine::Subscription click;
};
