/*
 * A press starts the mounted weapons and a release stops them; the held flag follows the pointer
 * even when there is no turret to command.
 */
#include "game/battle/player/BattleFireButton.h"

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
