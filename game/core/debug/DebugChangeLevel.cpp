/*
 * Steps the level number through DataManager, then opens home, in that order so that home opens
 * after the change. A refusal by DebugTools stops both steps, while a null DataManager skips just
 * the level change.
 */
#include "game/core/debug/DebugChangeLevel.h"

#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"

void DebugChangeLevel::IncreaseLevel() {
    if (!DebugTools::AllowsSavedStateChange("DebugChangeLevel.IncreaseLevel")) return;
    if (DataManager* data = DataManager::Instance()) data->IncreaseLevelNumber();
    GameServices::Get<IGameFlow>().OpenHome();
}

void DebugChangeLevel::DecreaseLevel() {
    if (!DebugTools::AllowsSavedStateChange("DebugChangeLevel.DecreaseLevel")) return;
    if (DataManager* data = DataManager::Instance()) data->DecreaseLevelNumber();
    GameServices::Get<IGameFlow>().OpenHome();
}
