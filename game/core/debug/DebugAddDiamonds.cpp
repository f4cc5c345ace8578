/*
 * Asks DebugTools for leave first, then adds the diamonds through DataManager if an instance
 * exists.
 */
#include "game/core/debug/DebugAddDiamonds.h"

#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"

void DebugAddDiamonds::AddDebugDiamonds(int amount) {
    if (!DebugTools::AllowsSavedStateChange("DebugAddDiamonds.AddDebugDiamonds")) return;
    if (DataManager* data = DataManager::Instance()) data->UpdateDiamondsAmount(amount);
}
