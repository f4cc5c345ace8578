/*
 * Matches a card id against a pack: one item must sell armory cards, allow recommendation and list
 * exactly that id, so an empty pack never matches.
 */
#include "game/progression/ShopPackConfig.h"

#include <algorithm>

bool ShopPackConfig::RecommendsCard(const std::string& cardID) const {
    return std::any_of(shopPackItems.begin(), shopPackItems.end(), [&cardID](const ShopPackItem& item) {
        if (item.itemType != ShopPackItem::ItemType::armoryCards || !item.canComeUpAsRecommendedFromCard)
            return false;
        const auto& ids = item.cardConfigsIdsBeingSold;
        return std::find(ids.begin(), ids.end(), cardID) != ids.end();
    });
}
