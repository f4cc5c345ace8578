/*
 * Runs the shared saved-record checks on ShopData and the record types nested in it, then tests
 * reaching its members by name. The filled chest and daily offer come from two helpers, used both
 * for their own cases and inside the filled ShopData. The name tests go through
 * engine::FieldByName, which returns a reference into the given record, so a write through it
 * shows up in the saved JSON. The last test applies a partial document to a filled shop and checks
 * what is replaced and what stays.
 */
#include "game/records/ShopData.h"

#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "tests/game/records/SavedRecordChecks.h"

namespace {

// Each call builds an equal chest, which lets the last ShopData test call it again to check that
// the chest was left alone.
RVChestData FilledChest() {
    RVChestData chest;
    chest.usedAmount = 7;
    chest.lastRvChestOfferUsedTimes = {"2024-03-01 09:15:00", "2024-03-02 23:59:00", "2024-03-03 00:01:00"};
    chest.lastUsedTime = "2024-03-03 00:01:00";
    return chest;
}

DailyOfferData FilledDailyOffer() {
    DailyOfferData offer;
    offer.lastGeneratedDate = "2024-03-03 08:00:00";
    // One entry is unused, which the fill check permits because it does not look inside lists; the
    // isUsed key is checked through DailyCardOfferData's own case.
    offer.offeredCards = {{"ciws", true}, {"spreadgun", false}, {"rocket_launcher", true}};
    return offer;
}

} // namespace

template <> struct SavedRecordCase<ShopOfferData> {
    static constexpr std::string_view NewText = R"({"isPurchased":false})";
    static ShopOfferData Filled() { return {true}; }
};

template <> struct SavedRecordCase<RVChestData> {
    static constexpr std::string_view NewText =
        R"({"usedAmount":0,"lastRvChestOfferUsedTimes":[],"lastUsedTime":""})";
    static RVChestData Filled() { return FilledChest(); }
};

template <> struct SavedRecordCase<DailyCardOfferData> {
    static constexpr std::string_view NewText = R"({"cardId":"","isUsed":false})";
    static DailyCardOfferData Filled() { return {"laser_gun", true}; }
};

template <> struct SavedRecordCase<DailyOfferData> {
    static constexpr std::string_view NewText = R"({"lastGeneratedDate":"","offeredCards":[]})";
    static DailyOfferData Filled() { return FilledDailyOffer(); }
};

template <> struct SavedRecordCase<ShopData> {
    // The comparison is on the whole text, so reordering, renaming or adding a field in ShopData
    // or a nested record means changing this literal too.
    static constexpr std::string_view NewText =
        R"({"everything_offer_data":{"isPurchased":false},"spreadgun_offer_data":{"isPurchased":false},)"
        R"("grouped_guns1_data":{"isPurchased":false},"grouped_guns2_data":{"isPurchased":false},)"
        R"("grouped_guns3_data":{"isPurchased":false},"boosters_offer_data":{"isPurchased":false},)"
        R"("rvChestData":{"usedAmount":0,"lastRvChestOfferUsedTimes":[],"lastUsedTime":""},)"
        R"("dailyOfferData":{"lastGeneratedDate":"","offeredCards":[]}})";
    static ShopData Filled() {
        ShopData shop;
        // The pointers refer to members of the local shop, so the loop sets the flags in the
        // record that is returned. An offer left out here would keep false and fail the fill
        // check.
        for (ShopOfferData* offer :
             {&shop.everything_offer_data, &shop.spreadgun_offer_data, &shop.grouped_guns1_data,
              &shop.grouped_guns2_data, &shop.grouped_guns3_data, &shop.boosters_offer_data})
            offer->isPurchased = true;
        shop.rvChestData = FilledChest();
        shop.dailyOfferData = FilledDailyOffer();
        return shop;
    }
};

using ShopRecords =
    ::testing::Types<ShopData, ShopOfferData, RVChestData, DailyOfferData, DailyCardOfferData>;
INSTANTIATE_TYPED_TEST_SUITE_P(Shop, SavedRecord, ShopRecords);

TEST(ShopData, OfferRecordsAreReachedByTheirFieldNames) {
    ShopData shop;
    const struct {
        std::string_view name;
        ShopOfferData* member;
    } offers[] = {
        {"everything_offer_data", &shop.everything_offer_data},
        {"spreadgun_offer_data", &shop.spreadgun_offer_data},
        {"grouped_guns1_data", &shop.grouped_guns1_data},
        {"grouped_guns2_data", &shop.grouped_guns2_data},
        {"grouped_guns3_data", &shop.grouped_guns3_data},
        {"boosters_offer_data", &shop.boosters_offer_data},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.name);
        // Addresses are compared because all six offers hold equal values in a new shop; comparing
        // values would pass even if a name led to the wrong member.
        EXPECT_EQ(&engine::FieldByName<ShopOfferData>(shop, offer.name), offer.member);
    }
    EXPECT_EQ(&engine::FieldByName<RVChestData>(shop, "rvChestData"), &shop.rvChestData);
    EXPECT_EQ(&engine::FieldByName<DailyOfferData>(shop, "dailyOfferData"), &shop.dailyOfferData);
}

TEST(ShopData, UnknownOrMistypedRecordNamesAreRefused) {
    ShopData shop;
    // A cache id without the suffix, a misspelt one, and a name holding a record of another type.
    for (std::string_view name :
         {"everything_offer", "spreadGun_offer_data", "grouped_guns4_data", "", "rvChestData"}) {
        SCOPED_TRACE(name);
        // The cast to void drops the returned reference, as only the exception matters here.
        EXPECT_THROW((void)engine::FieldByName<ShopOfferData>(shop, name), std::logic_error);
    }
}

TEST(ShopData, WritingAnOfferBackByNameIsSavedUnderThatName) {
    ShopData shop;
    // Assigning through the returned reference changes shop itself. The neighbours
    // grouped_guns1_data and grouped_guns3_data are checked below because their names differ by
    // one digit.
    engine::FieldByName<ShopOfferData>(shop, "grouped_guns2_data") = ShopOfferData{true};

    const engine::Json tree = engine::ToJson(shop);
    EXPECT_TRUE(tree["grouped_guns2_data"]["isPurchased"].get<bool>());
    EXPECT_FALSE(tree["grouped_guns1_data"]["isPurchased"].get<bool>());
    EXPECT_FALSE(tree["grouped_guns3_data"]["isPurchased"].get<bool>());
}

TEST(ShopData, StoredCardListReplacesTheListAndMissingEntryKeysTakeDefaults) {
    ShopData shop = SavedRecordCase<ShopData>::Filled();
    const engine::Json stored =
        engine::Json::parse(R"({"dailyOfferData":{"offeredCards":[{"cardId":"ciws"},{"isUsed":true}]}})");
    EXPECT_TRUE(engine::ApplyJson(stored, shop).empty());

    // The filled list had three cards, with "ciws" used and "spreadgun" second. The result has
    // two: "ciws" is unused again and the second has an empty cardId, so nothing is carried over
    // from the old entries.
    const std::vector<DailyCardOfferData> expected = {{"ciws", false}, {"", true}};
    EXPECT_EQ(shop.dailyOfferData.offeredCards, expected);
    // Unlike the list, the nested dailyOfferData object is merged: its date has no stored key and
    // stays.
    EXPECT_EQ(shop.dailyOfferData.lastGeneratedDate, "2024-03-03 08:00:00");
    EXPECT_EQ(shop.rvChestData, FilledChest());
}
