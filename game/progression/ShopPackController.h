#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/progression/ShopPackConfig.h"
#include "game/records/ShopData.h"

// One special offer on the shop page. Its saved record is the field "<cacheId>_data" of the
// saved shop record, named by the first item's cacheId; the controller keeps a copy and writes
// it back on every save.
//
// FIXME: price labels, card tiles and the grant come with the shop page.
class ShopPackController : public engine::Component {
public:
    std::shared_ptr<const ShopPackConfig> shopPackConfig; // authored

    // Loads the saved record.
    void Initialize();
    // Marks the pack bought and saves.
    void MarkAsPurchased();
    bool IsAvailableForPurchase() const { return !_offerData.isPurchased; }
    const ShopOfferData& GetOfferData() const { return _offerData; }
    const ShopPackConfig& GetShopPackConfig() const;

private:
    std::string RecordName() const;
    void SaveData();

    ShopOfferData _offerData;
};
