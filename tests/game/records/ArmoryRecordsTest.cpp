/*
 * Fixes the saved form of the armory and skill records: key names, key order, default values and
 * what becomes of missing or bad input. Records are written to JSON text and read back, and both
 * the objects and the texts are compared, as old saves depend on them. Card records are reached by
 * position, by id or by field name, and all three must lead to the same object. Trial records get
 * the most attention because reading them rebuilds the object according to its kind, which drops
 * values that do not belong to that kind.
 */
#include "game/records/ArmoryRecords.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json/JsonSerializer.h"
#include "game/records/ArmoryData.h"
#include "game/records/SkillData.h"
#include "tests/support/JsonKeys.h"

using Brevanta::Veltrane::Armory::SkinData;
using engine::Json;

namespace {

// Reads one trial the way a save holds it, as an element of a list, which is why the problem paths
// in the tests start with "[0]". Even a bad element must leave one record in the list; if it does
// not, the test fails and an empty record is returned so that front() is not called on an empty
// list.
TemporaryEquippedArmoryCardInfo ReadTrial(std::string_view text, engine::JsonProblems* problems = nullptr) {
    std::vector<TemporaryEquippedArmoryCardInfo> list;
    engine::JsonProblems found = engine::ApplyJson(Json::array({Json::parse(text)}), list);
    if (problems) *problems = found;
    EXPECT_EQ(list.size(), 1u);
    return list.empty() ? TemporaryEquippedArmoryCardInfo() : list.front();
}

} // namespace

// A new record has -1 missiles, which keeps it apart from a record whose missiles are used up at
// 0.
TEST(ArmoryData, NewRecordHoldsThirtyEmptyCardsNoMissilesAndNoTrials) {
    const ArmoryData armory;
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i)
        EXPECT_EQ(armory.CardAt(i), CardData{});
    EXPECT_EQ(armory.missilesAmount, -1);
    EXPECT_TRUE(armory.TemporaryEquippedArmoryCardInfos.empty());

    const Json json = engine::ToJson(armory);
    // Builds the expected keys in writing order: one per card in the order of ArmoryCardIds, then
    // the four remaining fields. Moving or renaming a field fails here.
    std::vector<std::string> expected;
    for (std::string_view id : ArmoryCardIds)
        expected.push_back(std::string(id) + "_data");
    for (const char* key : {"BulletSpeedLevel", "missilesAmount", "missileTutorialCompleted",
                            "TemporaryEquippedArmoryCardInfos"})
        expected.push_back(key);
    EXPECT_EQ(Keys(json), expected);
    EXPECT_EQ(json["ciws_data"].dump(),
              R"({"isEquipped":false,"isUnlocked":false,"isPurchased":false,"collectedCardsAmount":0,)"
              R"("watchedRVAmount":0,"currentUpgradeLevel":0,"numberOfBattlesPlayed":0,"totalKillsAmount":0,)"
              R"("skinData":{"equipedSkin":"","unlockedSkins":[],"skinsWatchedRVAmounts":[]}})");
}

// The values depend on the card's position, so cards or fields swapped on the way show up. Card 7,
// for example, has 4 collected cards, 70 battles and 700 kills.
TEST(ArmoryData, FilledRecordRoundTripsThroughItsText) {
    ArmoryData armory;
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i) {
        CardData& card = armory.CardAt(i);
        const int n = static_cast<int>(i);
        card.isEquipped = i % 5 == 0;
        card.isUnlocked = true;
        card.isPurchased = i % 2 == 0;
        card.collectedCardsAmount = n - 3; // may be negative
        card.watchedRVAmount = n % 4;
        card.currentUpgradeLevel = n;
        card.numberOfBattlesPlayed = 10 * n;
        card.totalKillsAmount = 100 * n;
        card.skinData =
            SkinData{"guid-" + std::to_string(i), {"guid-a", "guid-" + std::to_string(i)}, {n, 0, 3}};
    }
    armory.BulletSpeedLevel = 4;
    armory.missilesAmount = 12;
    armory.missileTutorialCompleted = true;
    // Both kinds of trial go in. 7.25e6 is a whole number that a float holds exactly, so the
    // comparison does not hinge on rounding.
    armory.TemporaryEquippedArmoryCardInfos = {{"spreadgun", "ciws", 7.25e6f, 300.0f}, {"drone2", 14}};

    const std::string text = engine::ToJsonText(armory);
    engine::JsonProblems problems;
    auto back = engine::FromJsonText<ArmoryData>(text, &problems);
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back.Value(), armory);
    // Writing the copy again must give the same text, which also covers the order of the keys and
    // the way numbers are printed.
    EXPECT_EQ(engine::ToJsonText(back.Value()), text);
}

// FieldByName wants the full field name, with "_data", while FindCardData takes the bare id.
// Comparing addresses proves that both return the stored card and not a copy.
TEST(ArmoryData, CardRecordsAreReachedByFieldNameAsLiveObjects) {
    ArmoryData armory;
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i) {
        SCOPED_TRACE(ArmoryCardIds[i]);
        CardData& card = engine::FieldByName<CardData>(armory, std::string(ArmoryCardIds[i]) + "_data");
        EXPECT_EQ(&card, &armory.CardAt(i));
        EXPECT_EQ(armory.FindCardData(ArmoryCardIds[i]), &armory.CardAt(i));
    }
    // A change made through the reference must appear when the record is written.
    engine::FieldByName<CardData>(armory, "irondome_data").currentUpgradeLevel = 6;
    EXPECT_EQ(engine::ToJson(armory)["irondome_data"]["currentUpgradeLevel"], 6);

    // These cover an unknown card, a missing suffix, a doubled one, an empty id, a field of
    // another type and a field that belongs to the card and not to the armory. All of them throw.
    for (const char* name : {"laser_data", "ciws", "ciws_data_data", "_data", "missilesAmount", "skinData"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(engine::FieldByName<CardData>(armory, name), std::logic_error);
    }
    // The lookup by id answers null for an unknown card, where the lookup by name throws.
    EXPECT_EQ(armory.FindCardData("laser"), nullptr);
}

// Here laser is no known card and is skipped without failing the read; cards that the text leaves
// out keep their default values.
TEST(ArmoryData, TextWithoutSomeCardsKeepsTheirNewRecordsAndIgnoresUnknownCards) {
    auto armory = engine::FromJsonText<ArmoryData>(
        R"({"laser_data":{"isEquipped":true},"drone3_data":{"isPurchased":true},"missilesAmount":3})");
    ASSERT_TRUE(armory.Ok());
    EXPECT_TRUE(armory.Value().FindCardData("drone3")->isPurchased);
    EXPECT_EQ(*armory.Value().FindCardData("ciws"), CardData{});
    EXPECT_EQ(armory.Value().missilesAmount, 3);
    EXPECT_FALSE(armory.Value().missileTutorialCompleted);
}

// The argument types pick the constructor: two floats at the end make a timed trial, one int a
// battle-limited one. The values of the other kind stay 0, and a missing previous card is an empty
// id.
TEST(TemporaryEquippedArmoryCardInfo, ConstructorsMakeTimedOrBattleLimitedRecords) {
    using Type = TemporaryEquipmentType;
    struct Case {
        const char* name;
        TemporaryEquippedArmoryCardInfo info;
        std::string previous;
        float start;
        float duration;
        int endBattles;
        Type type;
    };
    const Case cases[] = {
        {"timed with previous", {"burstgun", "ciws", 100.0f, 60.0f}, "ciws", 100.0f, 60.0f, 0, Type::Timed},
        {"timed", {"burstgun", 100.0f, 60.0f}, "", 100.0f, 60.0f, 0, Type::Timed},
        {"battles with previous", {"burstgun", "ciws", 3}, "ciws", 0.0f, 0.0f, 3, Type::BattleLimited},
        {"battles", {"burstgun", 3}, "", 0.0f, 0.0f, 3, Type::BattleLimited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.info.TemporaryEquippedCardId(), "burstgun");
        EXPECT_EQ(c.info.ToString(), "burstgun");
        EXPECT_EQ(c.info.PreviouslyEquippedArmoryCardId(), c.previous);
        EXPECT_EQ(c.info.StartTime, c.start);
        EXPECT_EQ(c.info.Duration, c.duration);
        EXPECT_EQ(c.info.EndNumberOfBattles, c.endBattles);
        EXPECT_EQ(c.info.TemporaryEquipmentType, c.type);
    }
    TemporaryEquippedArmoryCardInfo info("burstgun", 2);
    info.SetPreviousCardId("doublegun");
    EXPECT_EQ(info.PreviouslyEquippedArmoryCardId(), "doublegun");
}

// All six keys are written for either kind, with zeros in those that do not apply. The kind is
// stored as a number, 0 for timed and 1 for battle-limited, so reordering the enum would change
// the meaning of existing saves.
TEST(TemporaryEquippedArmoryCardInfo, WritesItsSixKeysInOrder) {
    EXPECT_EQ(engine::ToJsonText(TemporaryEquippedArmoryCardInfo("spreadgun", "ciws", 1.5f, 60.0f)),
              R"({"tempCardId":"spreadgun","prevCardId":"ciws","startTime":1.5,"duration":60.0,)"
              R"("endNumberOfBattles":0,"tempEquipmentType":0})");
    EXPECT_EQ(engine::ToJsonText(TemporaryEquippedArmoryCardInfo("singlerocket", 5)),
              R"({"tempCardId":"singlerocket","prevCardId":"","startTime":0.0,"duration":0.0,)"
              R"("endNumberOfBattles":5,"tempEquipmentType":1})");
}

// The kind in the text decides which values survive. With kind 1, a start of 12.5 and a duration
// of 30 are dropped and the 9 battles kept; with kind 0 it is the other way round.
TEST(TemporaryEquippedArmoryCardInfo, ReadingRebuildsTheRecordByItsKind) {
    using Type = TemporaryEquipmentType;
    struct Case {
        const char* text;
        std::string id;
        std::string previous;
        float start;
        float duration;
        int endBattles;
        Type type;
    };
    const Case cases[] = {
        // Only an id: a timed trial that is already over.
        {R"({"tempCardId":"burstgun"})", "burstgun", "", 0.0f, 0.0f, 0, Type::Timed},
        {R"({})", "", "", 0.0f, 0.0f, 0, Type::Timed},
        // A timed record keeps no end battle count, whatever the text holds.
        {R"({"tempCardId":"a","prevCardId":"b","startTime":12.5,"duration":30,"endNumberOfBattles":9,)"
         R"("tempEquipmentType":0})",
         "a", "b", 12.5f, 30.0f, 0, Type::Timed},
        // Any kind but 0 is battle-limited, without start or duration.
        {R"({"tempCardId":"a","startTime":12.5,"duration":30,"endNumberOfBattles":9,"tempEquipmentType":1})",
         "a", "", 0.0f, 0.0f, 9, Type::BattleLimited},
        {R"({"tempCardId":"a","endNumberOfBattles":4,"tempEquipmentType":2})", "a", "", 0.0f, 0.0f, 4,
         Type::BattleLimited},
        {R"({"tempEquipmentType":-1})", "", "", 0.0f, 0.0f, 0, Type::BattleLimited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::JsonProblems problems;
        const TemporaryEquippedArmoryCardInfo info = ReadTrial(c.text, &problems);
        // Missing keys and unknown kinds are accepted quietly; only values of the wrong type count
        // as problems.
        EXPECT_TRUE(problems.empty());
        EXPECT_EQ(info.TemporaryEquippedCardId(), c.id);
        EXPECT_EQ(info.PreviouslyEquippedArmoryCardId(), c.previous);
        EXPECT_EQ(info.StartTime, c.start);
        EXPECT_EQ(info.Duration, c.duration);
        EXPECT_EQ(info.EndNumberOfBattles, c.endBattles);
        EXPECT_EQ(info.TemporaryEquipmentType, c.type);
    }
}

// One bad value gives one problem with its exact path, and the record is still built. A kind of
// 1.5 is not cut down to 1 but treated as missing, so the trial is timed. A bare string in place
// of the object is reported for the element itself.
TEST(TemporaryEquippedArmoryCardInfo, BadValuesAreReportedAndReadAsMissing) {
    struct Case {
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {R"("burstgun")", "[0]"},
        {R"({"tempCardId":7,"duration":60})", "[0].tempCardId"},
        {R"({"tempCardId":"a","startTime":"soon"})", "[0].startTime"},
        {R"({"tempCardId":"a","tempEquipmentType":1.5})", "[0].tempEquipmentType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::JsonProblems problems;
        const TemporaryEquippedArmoryCardInfo info = ReadTrial(c.text, &problems);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].path, c.path);
        EXPECT_EQ(info.TemporaryEquipmentType, TemporaryEquipmentType::Timed);
        EXPECT_EQ(info.StartTime, 0.0f);
    }
}

// The list keeps the order of purchase, so 3, 1, 4 must come back unsorted.
TEST(SkillData, SavesThePurchaseOrder) {
    SkillData skills;
    EXPECT_EQ(engine::ToJsonText(skills), R"({"purchasedSkillIndexes":[]})");
    skills.purchasedSkillIndexes = {0, 2};
    EXPECT_EQ(engine::ToJsonText(skills), R"({"purchasedSkillIndexes":[0,2]})");
    EXPECT_TRUE(skills.IsPurchased(2));
    // The entries are skill indexes, not flags by position: with 0 and 2 in the list, position 1
    // exists but skill 1 is not purchased.
    EXPECT_FALSE(skills.IsPurchased(1));
    auto back = engine::FromJsonText<SkillData>(R"({"purchasedSkillIndexes":[3,1,4]})");
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value().purchasedSkillIndexes, (std::vector<int>{3, 1, 4}));
}
