#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

class ButtonInteractableTransition;

// A button whose decorations follow its interactable state: when created, and whenever the
// state is set through SetInteractable, every transition shows the button's flag, in list order.
class ButtonInteractable : public engine::Component {
public:
    engine::Handle<engine::Button> _button;
    std::vector<engine::Handle<ButtonInteractableTransition>> _transitions;

    void SetInteractable(bool interactable);

protected:
    void Awake() override;

private:
    void ApplyTransitions();
};
