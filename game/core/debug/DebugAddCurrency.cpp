/*
 * Hands each amount on to DataManager once DebugTools allows the change under the method's own
 * name. A refusal or a null DataManager instance leaves the coins and gold as they were.
 */
#include "game/core/debug/DebugAddCurrency.h"

#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"

void DebugAddCurrency::AddDebugCoins(int amount) {
    if (!DebugTools::AllowsSavedStateChange("DebugAddCurrency.AddDebugCoins")) return;
    if (DataManager* data = DataManager::Instance()) data->UpdateCoinsAmount(amount);
}

void DebugAddCurrency::AddDebugGolds(int amount) {
    if (!DebugTools::AllowsSavedStateChange("DebugAddCurrency.AddDebugGolds")) return;
    if (DataManager* data = DataManager::Instance()) data->UpdateGoldAmount(amount);
}
