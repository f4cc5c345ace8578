/*
 * Keeps one offer's purchase state in memory and in the saved shop record. Initialize reads it and
 * MarkAsPurchased writes it back, both under the name from RecordName; until Initialize has run,
 * the copy held here says nothing about earlier purchases.
 */
#include "game/progression/ShopPackController.h"

#include "engine/core/Require.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataManagerFields.h"

namespace {

DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "ShopPackController: no DataManager holds the shop record");
    return *data;
}

} // namespace

const ShopPackConfig& ShopPackController::GetShopPackConfig() const {
    engine::Require(shopPackConfig != nullptr, "ShopPackController " + Name() + " has no pack configuration");
    return *shopPackConfig;
}

std::string ShopPackController::RecordName() const {
    const ShopPackConfig& config = GetShopPackConfig();
    engine::Require(!config.shopPackItems.empty(),
                    "ShopPackController " + Name() + ": a special offer needs an item");
    // A cacheId of "starter" gives "starter_data". Changing the first item or its cacheId points
    // the pack at another record.
    return config.shopPackItems.front().cacheId + "_data";
}

void ShopPackController::Initialize() {
    _offerData = DataManager::GetDataByName<ShopOfferData>(Data().GetShopData(), RecordName());
}

void ShopPackController::MarkAsPurchased() {
    _offerData.isPurchased = true;
    SaveData();
}

void ShopPackController::SaveData() {
    DataManager& data = Data();
    // The field goes into the shop record before the game data is saved, so that the save includes
    // it.
    DataManager::SetDataByName<ShopOfferData>(data.GetShopData(), RecordName(), _offerData);
    data.SaveGameData();
}
