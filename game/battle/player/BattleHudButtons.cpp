/*
 * Passes HUD input on: holding the fire button drives the turret's weapons, and other buttons run
 * whatever action they were linked to.
 */
#include "game/battle/player/BattleHudButtons.h"

#include "engine/ui/Button.h"
#include "game/battle/player/BattleGunSystemManager.h"

void BattleFireButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    held = true;
    if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance()) turret->PropagateShootCommand();
}

void BattleFireButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    held = false;
    if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance())
        turret->PropagateStopShootingCommand();
}

void BattleButtonLink::Link(engine::Button& button, std::function<void()> action) {
    // The subscription is kept in a member because the binding should last as long as this
    // component.
    clicks = button.OnClick().Subscribe(std::move(action));
}
