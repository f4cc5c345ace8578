/*
 * Takes the saved total level; without a DataManager the index stays.
 */
#include "game/progression/MapManager.h"

#include "game/core/save/DataManager.h"

void MapManager::Initialize() {
    if (DataManager* data = DataManager::Instance()) currentLevelIndex = data->GetTotalLevelNumber();
}
