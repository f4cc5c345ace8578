/*
 * Answers whether developer actions may run by asking the data manager on each call, so no copy of
 * the switch is kept here.
 */
#include "game/core/debug/DebugTools.h"

#include "engine/core/Log.h"
#include "game/core/save/DataManager.h"

bool DebugTools::IsDebugModeOn() {
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsDebugModeOn();
}

bool DebugTools::AllowsSavedStateChange(const char* action) {
    if (IsDebugModeOn()) return true;
    engine::Log::Warning(engine::Str(action, ": only in debug mode"));
    return false;
}
