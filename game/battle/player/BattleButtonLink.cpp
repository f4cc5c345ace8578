/*
 * Holds a single click subscription, so linking again replaces the earlier one.
 */
#include "game/battle/player/BattleButtonLink.h"

#include "engine/ui/Button.h"

void BattleButtonLink::Link(engine::Button& button, std::function<void()> action) {
    clicks = button.OnClick().Subscribe(std::move(action));
}
