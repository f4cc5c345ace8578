/*
 * Derives an item's unlocked flag from the saved list of guids, adding default unlocks to that
 * list.
 */
#include "game/modes/HomeBaseItemController.h"

#include <algorithm>

#include "game/core/save/DataManager.h"
#include "game/records/GameData.h"

void HomeBaseItemController::Init() {
    DataManager* data = DataManager::Instance();
    // Without a DataManager the flag keeps its current value, even for a default-unlocked item.
    if (data == nullptr) return;
    std::vector<std::string>& unlocked = data->GameData().homeBaseData.unlockedBaseItemGuids;
    isUnlocked = std::find(unlocked.begin(), unlocked.end(), guidStr) != unlocked.end();
    if (!isUnlocked && isUnlockedByDefault) {
        unlocked.push_back(guidStr);
        data->SaveGameData();
        isUnlocked = true;
    }
}
