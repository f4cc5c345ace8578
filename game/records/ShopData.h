#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"

// The shop's saved records, nested in the saved game. Keys are the field names; a special
// offer finds its record by the field name "<cacheId>_data".

// One special-offer pack.
struct ShopOfferData {
    bool isPurchased = false; // the pack has been granted

    bool operator==(const ShopOfferData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<ShopOfferData>("ShopOfferData",
                                                 engine::Field("isPurchased", &ShopOfferData::isPurchased));
    }
};

// The video chest.
struct RVChestData {
    int usedAmount = 0; // chests granted so far; only grows
    // "yyyy-MM-dd HH:mm:ss" of the latest grants, oldest first; the grant keeps at most 3.
    std::vector<std::string> lastRvChestOfferUsedTimes;
    std::string lastUsedTime; // stamp of the last grant; "" before the first

    bool operator==(const RVChestData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<RVChestData>(
            "RVChestData", engine::Field("usedAmount", &RVChestData::usedAmount),
            engine::Field("lastRvChestOfferUsedTimes", &RVChestData::lastRvChestOfferUsedTimes),
            engine::Field("lastUsedTime", &RVChestData::lastUsedTime));
    }
};

// One card of the daily card offer.
struct DailyCardOfferData {
    std::string cardId;  // CardConfig.cardID of the offered card
    bool isUsed = false; // the offer has been bought

    bool operator==(const DailyCardOfferData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<DailyCardOfferData>("DailyCardOfferData",
                                                      engine::Field("cardId", &DailyCardOfferData::cardId),
                                                      engine::Field("isUsed", &DailyCardOfferData::isUsed));
    }
};

// The daily card offer.
struct DailyOfferData {
    std::string lastGeneratedDate; // "yyyy-MM-dd HH:mm:ss" of the last generation; "" before the first
    std::vector<DailyCardOfferData> offeredCards; // in slot order

    bool operator==(const DailyOfferData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<DailyOfferData>(
            "DailyOfferData", engine::Field("lastGeneratedDate", &DailyOfferData::lastGeneratedDate),
            engine::Field("offeredCards", &DailyOfferData::offeredCards));
    }
};

struct ShopData {
    ShopOfferData everything_offer_data;
    ShopOfferData spreadgun_offer_data;
    ShopOfferData grouped_guns1_data;
    ShopOfferData grouped_guns2_data;
    ShopOfferData grouped_guns3_data;
    ShopOfferData boosters_offer_data;
    RVChestData rvChestData;
    DailyOfferData dailyOfferData;

    bool operator==(const ShopData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<ShopData>(
            "ShopData", engine::Field("everything_offer_data", &ShopData::everything_offer_data),
            engine::Field("spreadgun_offer_data", &ShopData::spreadgun_offer_data),
            engine::Field("grouped_guns1_data", &ShopData::grouped_guns1_data),
            engine::Field("grouped_guns2_data", &ShopData::grouped_guns2_data),
            engine::Field("grouped_guns3_data", &ShopData::grouped_guns3_data),
            engine::Field("boosters_offer_data", &ShopData::boosters_offer_data),
            engine::Field("rvChestData", &ShopData::rvChestData),
            engine::Field("dailyOfferData", &ShopData::dailyOfferData));
    }
};
