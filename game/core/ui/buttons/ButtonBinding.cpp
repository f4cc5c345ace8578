/*
 * Bind attaches a component to the button's object, and Awake subscribes it to the clicks there.
 */
#include "game/core/ui/buttons/ButtonBinding.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void ButtonBinding::Bind(engine::Button& button, std::function<void()> action) {
    button.Owner().AddComponent<ButtonBinding>().action = std::move(action);
}

void ButtonBinding::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>())
        click = button->OnClick().Subscribe([this] {
            // Read at click time, so an action assigned after Awake still runs.
            if (action) action();
        });
}
