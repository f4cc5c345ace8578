/*
 * Forwards touches to the aiming component and ignores them while none is set.
 */
#include "game/battle/player/BattleTouchArea.h"

#include "game/battle/player/BattleGunSystemMovement.h"

void BattleTouchArea::OnPointerDown(engine::PointerEventData& eventData) {
    if (BattleGunSystemMovement* aim = movement.Get()) aim->PointerDown(eventData.position);
}

void BattleTouchArea::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (BattleGunSystemMovement* aim = movement.Get()) aim->PointerUp();
}

// Goes to PointerDrag, not PointerDown, so the offset still counts from the original press.
void BattleTouchArea::OnBeginDrag(engine::PointerEventData& eventData) {
    if (BattleGunSystemMovement* aim = movement.Get()) aim->PointerDrag(eventData.position);
}

void BattleTouchArea::OnDrag(engine::PointerEventData& eventData) {
    if (BattleGunSystemMovement* aim = movement.Get()) aim->PointerDrag(eventData.position);
}

// Release and drag end both clear the drag; the second call changes nothing.
void BattleTouchArea::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    if (BattleGunSystemMovement* aim = movement.Get()) aim->PointerUp();
}
