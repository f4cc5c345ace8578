#pragma once

#include <string>
#include <vector>

// One item of a shop pack (authored, inside the pack's configuration).
struct ShopPackItem {
    enum class ItemType {
        armoryCards = 0,
        boosterPack = 1,
        coins = 2,
        diamonds = 3,
        golds = 4,
        chest = 5,
        strategy_speedups = 6,
        strategy_currency = 7,
    };
    ItemType itemType = ItemType::armoryCards;
    bool canComeUpAsRecommendedFromCard = true; // an armoryCards item may be recommended for one of its cards
    std::string cacheId; // on a special offer's first item: the stem of its saved record
    // FIXME: the card configurations sold, by CardConfig.cardID until the armory's configurations land.
    std::vector<std::string> cardConfigsIdsBeingSold;
    int currencyAmount = 0;
};

// The configuration of one shop pack (read-only at run time).
struct ShopPackConfig {
    std::vector<ShopPackItem> shopPackItems;
    bool hasPopup = false; // opens a popup when clicked and may be offered automatically
    std::string USPrice;

    // Whether an armoryCards item that may be recommended sells the card.
    bool RecommendsCard(const std::string& cardID) const;
};
