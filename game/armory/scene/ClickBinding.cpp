/*
 * Ties an action to a button's click through a component on the button's own object, which holds
 * the subscription.
 */
#include "game/armory/scene/ClickBinding.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void ClickBinding::Bind(engine::Button& button, std::function<void()> action) {
    button.Owner().AddComponent<ClickBinding>().action = std::move(action);
}

void ClickBinding::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>())
        click = button->OnClick().Subscribe([this] {
            // Read at click time, so Bind may set the action after Awake has subscribed.
            if (action) action();
        });
}
