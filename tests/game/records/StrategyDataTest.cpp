/*
 * Runs the shared saved-record checks on StrategyData and the record types nested in it, and tests
 * access to its buildings by name. BuildingRecords pairs each building's key with a pointer to its
 * member, and the expected text, the filled record and the name tests all loop over that one
 * table. FilledBuilding makes building values that vary with a seed. The remaining tests cover
 * documents without building keys and the names of SpeedupType values.
 */
#include "game/records/StrategyData.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "tests/game/records/SavedRecordChecks.h"

namespace {

// Serves both as BuildingData's own expected text and as the value under every building key in the
// StrategyData text.
constexpr std::string_view NewBuildingText =
    R"({"isUpgradeTimerWorking":false,"isBuildTimerWorking":false,"timerStartDateTime":"",)"
    R"("unlockedSubItems":[],"subItemLevels":[],"isUnlocked":false,"isBuilt":false,"currentLevel":0})";

// The twelve building records in document order.
std::vector<std::pair<std::string_view, BuildingData*>> BuildingRecords(StrategyData& data) {
    // The pointers refer into the caller's record, so they are valid only while it lives. The
    // order counts: the expected StrategyData text is built in this order and compared as a whole.
    return {
        {"commandCenter_data", &data.commandCenter_data},
        {"airport_data", &data.airport_data},
        {"oilFactory_data", &data.oilFactory_data},
        {"oilPlatform_data", &data.oilPlatform_data},
        {"metalFactory_data", &data.metalFactory_data},
        {"energyFactory_1_data", &data.energyFactory_1_data},
        {"energyFactory_2_data", &data.energyFactory_2_data},
        {"militaryWarehouse_data", &data.militaryWarehouse_data},
        {"bulletFactory_data", &data.bulletFactory_data},
        {"defenceTower_data", &data.defenceTower_data},
        {"shopBuilding_data", &data.shopBuilding_data},
        {"armoryBuilding_data", &data.armoryBuilding_data},
    };
}

// Seeds from 0 up give a filled record: the flags are true, and the level is seed + 1, so even
// seed 0 differs from the new record's level 0.
BuildingData FilledBuilding(int seed) {
    BuildingData building;
    building.isUpgradeTimerWorking = true;
    building.isBuildTimerWorking = true;
    // The remainder keeps the day to one digit after the "0": seed 4 gives "2024-07-05" and seed
    // 11 gives 11 % 9 + 1 = 3, so "2024-07-03". Dates repeat after nine seeds, but the levels
    // still differ.
    building.timerStartDateTime = "2024-07-0" + std::to_string(seed % 9 + 1) + " 12:00:00";
    building.unlockedSubItems = {2, 0, seed};
    building.subItemLevels = {seed + 1, 0, 3};
    building.isUnlocked = true;
    building.isBuilt = true;
    building.currentLevel = seed + 1;
    return building;
}

} // namespace

template <> struct SavedRecordCase<StrategyResources> {
    static constexpr std::string_view NewText = R"({"oil":0.0,"metal":0.0,"energy":0.0,"diamond":0.0})";
    // These amounts are exact in binary, so they survive the trip through text and compare equal.
    static StrategyResources Filled() { return {150.5f, 80.0f, 0.25f, 12.0f}; }
};

template <> struct SavedRecordCase<SpeedupsData> {
    static constexpr std::string_view NewText =
        R"({"speedup_1_amount":0,"speedup_2_amount":0,"speedup_3_amount":0,"speedupsIntroduced":false})";
    static SpeedupsData Filled() { return {5, 2, -1, true}; }
};

template <> struct SavedRecordCase<EnemyAttackData> {
    static constexpr std::string_view NewText =
        R"({"isAttackActive":false,"timerStartDateTime":"","attackIndex":-1,"isRewardNotClaimed":false,)"
        R"("isRequirementReached":false})";
    // An attackIndex of 0 is a filled value here, because a new record has -1.
    static EnemyAttackData Filled() { return {true, "2024-07-04 18:30:00", 0, true, true}; }
};

template <> struct SavedRecordCase<QuestData> {
    static constexpr std::string_view NewText =
        R"({"currentQuestsIndexes":[],"maxGeneratedQuestIndex":0,"questsIntroduced":false})";
    static QuestData Filled() { return {{4, 5, 6}, 6, true}; }
};

template <> struct SavedRecordCase<TutorialData> {
    static constexpr std::string_view NewText =
        R"({"tutorialProgress":0,"enemyAttackEventisQueued":false,"enemyAttackRequirementCompletedQueued":false})";
    static TutorialData Filled() { return {20, true, true}; }
};

template <> struct SavedRecordCase<BuildingData> {
    static constexpr std::string_view NewText = NewBuildingText;
    static BuildingData Filled() { return FilledBuilding(4); }
};

template <> struct SavedRecordCase<StrategyData> {
    // Built at run time by a lambda, as the text is joined from pieces; it is therefore a
    // std::string where the other cases use a constexpr string_view.
    static inline const std::string NewText = [] {
        std::string text =
            R"({"resources":{"oil":0.0,"metal":0.0,"energy":0.0,"diamond":0.0},)"
            R"("speedups":{"speedup_1_amount":0,"speedup_2_amount":0,"speedup_3_amount":0,)"
            R"("speedupsIntroduced":false},)"
            R"("enemyAttack":{"isAttackActive":false,"timerStartDateTime":"","attackIndex":-1,)"
            R"("isRewardNotClaimed":false,"isRequirementReached":false},)"
            R"("questData":{"currentQuestsIndexes":[],"maxGeneratedQuestIndex":0,"questsIntroduced":false},)"
            R"("tutorialData":{"tutorialProgress":0,"enemyAttackEventisQueued":false,)"
            R"("enemyAttackRequirementCompletedQueued":false},)"
            R"("lastSessionDateTime":"")";
        // Needed only because BuildingRecords takes a record; the loop uses the names and leaves
        // the pointers alone.
        StrategyData keys;
        // The text so far ends after lastSessionDateTime with its object still open, so each
        // building brings its own leading comma and the closing brace comes last.
        for (const auto& [name, record] : BuildingRecords(keys))
            text += ",\"" + std::string(name) + "\":" + std::string(NewBuildingText);
        return text + "}";
    }();

    static StrategyData Filled() {
        StrategyData data;
        data.resources = SavedRecordCase<StrategyResources>::Filled();
        data.speedups = SavedRecordCase<SpeedupsData>::Filled();
        data.enemyAttack = SavedRecordCase<EnemyAttackData>::Filled();
        data.questData = SavedRecordCase<QuestData>::Filled();
        data.tutorialData = SavedRecordCase<TutorialData>::Filled();
        data.lastSessionDateTime = "2024-07-04 22:10:05";
        // The twelve buildings get seeds 0 to 11 and so levels 1 to 12. No two are equal, so a
        // building read into another's place would break the round trip.
        int seed = 0;
        for (const auto& [name, record] : BuildingRecords(data))
            *record = FilledBuilding(seed++);
        return data;
    }
};

using StrategyRecords = ::testing::Types<StrategyData, StrategyResources, SpeedupsData, EnemyAttackData,
                                         QuestData, TutorialData, BuildingData>;
INSTANTIATE_TYPED_TEST_SUITE_P(Strategy, SavedRecord, StrategyRecords);

TEST(StrategyData, BuildingRecordsAreReachedByTheirFieldNames) {
    StrategyData data;
    for (const auto& [name, record] : BuildingRecords(data)) {
        SCOPED_TRACE(name);
        // All buildings are equal in a new record, so only the address can tell whether the name
        // led to the right member.
        EXPECT_EQ(&engine::FieldByName<BuildingData>(data, name), record);
    }
    EXPECT_EQ(&engine::FieldByName<StrategyResources>(data, "resources"), &data.resources);
    EXPECT_EQ(&engine::FieldByName<SpeedupsData>(data, "speedups"), &data.speedups);
    EXPECT_EQ(&engine::FieldByName<EnemyAttackData>(data, "enemyAttack"), &data.enemyAttack);
    EXPECT_EQ(&engine::FieldByName<QuestData>(data, "questData"), &data.questData);
    EXPECT_EQ(&engine::FieldByName<TutorialData>(data, "tutorialData"), &data.tutorialData);
}

TEST(StrategyData, UnknownOrMistypedBuildingNamesAreRefused) {
    StrategyData data;
    // A bare building id, an unnumbered wind farm, a wrong number, case, and a record of another type.
    for (std::string_view name : {"commandCenter", "energyFactory_data", "energyFactory_3_data",
                                  "CommandCenter_data", "", "resources"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)engine::FieldByName<BuildingData>(data, name), std::logic_error);
    }
}

TEST(StrategyData, BuildingWrittenBackByNameIsSavedUnderItsKeyOnly) {
    StrategyData data;
    engine::FieldByName<BuildingData>(data, "energyFactory_2_data") = FilledBuilding(1);

    // Reading the saved text back checks both directions: the changed building must land in its
    // own member, and the loop below finds the other eleven still new.
    engine::Result<StrategyData> read = engine::FromJsonText<StrategyData>(engine::ToJsonText(data));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value().energyFactory_2_data, FilledBuilding(1));
    // The pointers lead into the record held by read, which stays alive for the whole loop.
    for (const auto& [name, record] : BuildingRecords(read.Value())) {
        SCOPED_TRACE(name);
        if (name != "energyFactory_2_data") {
            EXPECT_EQ(*record, BuildingData{});
        }
    }
}

TEST(StrategyData, DocumentWithoutBuildingKeysKeepsNewBuildingRecords) {
    // A document from before the buildings existed.
    engine::JsonProblems problems;
    // Absent keys are not problems, and the integer 10 is accepted for the float oil.
    engine::Result<StrategyData> read = engine::FromJsonText<StrategyData>(
        R"({"resources":{"oil":10,"diamond":2.5},"tutorialData":{"tutorialProgress":21}})", &problems);
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(problems.empty());

    StrategyData expected;
    expected.resources.oil = 10.0f;
    expected.resources.diamond = 2.5f;
    expected.tutorialData.tutorialProgress = 21;
    // Comparing whole records also covers what the document leaves out, such as metal, energy and
    // all the buildings.
    EXPECT_EQ(read.Value(), expected);
    // The default is -1, not 0, so this would catch a reader that zeroed fields with no stored
    // key.
    EXPECT_EQ(read.Value().enemyAttack.attackIndex, -1);
}

TEST(SpeedupType, NameIsTheEnumeratorName) {
    // The last case has a value that matches none of the three named enumerators listed; its name
    // is the number in decimal.
    const struct {
        SpeedupType type;
        const char* name;
    } cases[] = {
        {SpeedupType::oneMin, "oneMin"},
        {SpeedupType::fiveMin, "fiveMin"},
        {SpeedupType::oneHour, "oneHour"},
        {static_cast<SpeedupType>(7), "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpeedupTypeName(c.type), c.name);
    }
}
