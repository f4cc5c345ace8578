/*
 * Runs the shared saved-record checks on HomeBaseData and on AttackedEnemyData, the type of its
 * list entries. The list's elements are not walked by the shared checks of the outer record, so
 * the entry type has its own SavedRecordCase. Further tests cover the search for an entry that is
 * not revenged, the reading of partial entries and the precision of the attack time.
 */
#include "game/records/HomeBaseData.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "tests/game/records/SavedRecordChecks.h"

template <> struct SavedRecordCase<AttackedEnemyData> {
    static constexpr std::string_view NewText =
        R"({"profilePicIndex":0,"usernameIndex":0,"rankIndex":0,"leagueIndex":0,"leaguePlace":0,"isRevenged":false})";
    static AttackedEnemyData Filled() { return {5, 81, 3, 2, 189, true}; }
};

template <> struct SavedRecordCase<HomeBaseData> {
    static constexpr std::string_view NewText =
        R"({"isBaseDestroyed":false,"previousAttackTime":0.0,"previousTotalNumberOfDefenceGameModeSessions":0,)"
        R"("numberOfAttacksOnBase":0,"unlockedBaseItemGuids":[],"attackedEnemyDatas":[]})";
    static HomeBaseData Filled() {
        HomeBaseData data;
        data.isBaseDestroyed = true;
        data.previousAttackTime = 1717430400.25;
        data.previousTotalNumberOfDefenceGameModeSessions = 14;
        data.numberOfAttacksOnBase = 2;
        data.unlockedBaseItemGuids = {"0f8fad5b-d9cb-469f-a165-70867728950e",
                                      "7c9e6679-7425-40de-944b-e07fc1f90ae7"};
        // The second entry may hold zeros and false, since the fill check only asks that the list
        // itself is not empty.
        data.attackedEnemyDatas = {{5, 81, 3, 2, 189, true}, {0, 12, 0, 0, 1, false}};
        return data;
    }
};

using HomeBaseRecords = ::testing::Types<HomeBaseData, AttackedEnemyData>;
INSTANTIATE_TYPED_TEST_SUITE_P(HomeBase, SavedRecord, HomeBaseRecords);

TEST(HomeBaseData, RevengeIsAvailableWhileSomeEntryIsNotRevenged) {
    const AttackedEnemyData open{1, 2, 0, 0, 10, false};
    const AttackedEnemyData revenged{3, 4, 0, 0, 20, true};
    const struct {
        const char* name;
        std::vector<AttackedEnemyData> list;
        bool expected;
    } cases[] = {
        {"empty list", {}, false},
        {"all revenged", {revenged, revenged}, false},
        {"one open among revenged", {revenged, open, revenged}, true},
        {"all open", {open, open}, true},
    };
    // The mixed case puts the open entry between two revenged ones, so looking at just the first
    // or last entry would give the wrong answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HomeBaseData data;
        data.attackedEnemyDatas = c.list;
        EXPECT_EQ(data.AnyRevengeEnemyAvailable(), c.expected);
    }
}

TEST(HomeBaseData, StoredRevengeEntriesWithMissingKeysStartFromNewEntryValues) {
    HomeBaseData data = SavedRecordCase<HomeBaseData>::Filled();
    const engine::Json stored = engine::Json::parse(
        R"({"attackedEnemyDatas":[{"usernameIndex":9,"isRevenged":true},{"leaguePlace":188}]})");
    EXPECT_TRUE(engine::ApplyJson(stored, data).empty());

    // Entries are built afresh, not merged by position: the filled first entry had profilePicIndex
    // 5 and leaguePlace 189, and both are 0 here.
    const std::vector<AttackedEnemyData> expected = {{0, 9, 0, 0, 0, true}, {0, 0, 0, 0, 188, false}};
    EXPECT_EQ(data.attackedEnemyDatas, expected);
    // The key is absent from the stored text, so the two filled guids stay.
    EXPECT_EQ(data.unlockedBaseItemGuids.size(), 2u);
}

TEST(HomeBaseData, AttackTimeKeepsItsFractionOfASecond) {
    HomeBaseData data;
    // The fraction is 1/8, which a double holds exactly at this size, so exact comparison works. A
    // float could not hold it: near 1.7 billion its neighbouring values are 128 apart.
    data.previousAttackTime = 1717430400.125;
    engine::Result<HomeBaseData> read = engine::FromJsonText<HomeBaseData>(engine::ToJsonText(data));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value().previousAttackTime, 1717430400.125);
}
