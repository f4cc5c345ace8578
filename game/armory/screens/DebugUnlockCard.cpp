/*
 * Unlocks the card while the popup still shows it, then closes the popup and opens home; a refusal
 * from DebugTools or a missing popup ends it early.
 */
#include "game/armory/screens/DebugUnlockCard.h"

#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/core/debug/DebugTools.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"

void DebugUnlockCard::UnlockCard() {
    if (!DebugTools::AllowsSavedStateChange("DebugUnlockCard.UnlockCard")) return;
    ArmoryCardPopup* popup = _armoryCardPopup.Get();
    if (popup == nullptr) return;
    popup->Debug_UnlockCard();
    popup->ClosePopup();
    GameServices::Get<IGameFlow>().OpenHome();
}
