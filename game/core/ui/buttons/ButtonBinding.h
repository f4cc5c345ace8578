#pragma once

#include <functional>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// What the editor binds to a button's click: an action run on every click of the button on the
// same object, for as long as both live.
class ButtonBinding final : public engine::Component {
public:
    std::function<void()> action;

    // Binds `action` to the clicks of `button`.
    static void Bind(engine::Button& button, std::function<void()> action);

protected:
    void Awake() override;

private:
    engine::Subscription click;
};
