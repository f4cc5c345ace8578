/*
 * Passes the reset on to DataManager if DebugTools allows it and an instance exists.
 */
#include "game/core/debug/DebugResetData.h"

#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"

void DebugResetData::ResetData() {
    if (!DebugTools::AllowsSavedStateChange("DebugResetData.ResetData")) return;
    if (DataManager* data = DataManager::Instance()) data->ResetData();
}
