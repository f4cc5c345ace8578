/*
 * Runs the shared saved-record checks on DailyRewardsData and adds tests for its date fields,
 * which can hold no value at all. The SavedRecordCase specialisation supplies the new-record text
 * and a filled record, and the filled record is also the starting point of the ApplyJson tests.
 * Together the tests keep apart null, an empty string, an absent key and a value of the wrong
 * type.
 */
#include "game/records/DailyRewardsData.h"

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "tests/game/records/SavedRecordChecks.h"

template <> struct SavedRecordCase<DailyRewardsData> {
    static constexpr std::string_view NewText =
        R"({"lastSignInDate":null,"firstSignInDate":null,"collectedRewardDays":[],"signInsAmount":0})";
    // The days are out of order, so a round trip that sorted them would not compare equal.
    static DailyRewardsData Filled() { return {"2024-06-03 07:30:00", "2024-06-01 21:05:10", {2, 1, 3}, 3}; }
};

INSTANTIATE_TYPED_TEST_SUITE_P(DailyRewards, SavedRecord, ::testing::Types<DailyRewardsData>);

TEST(DailyRewardsData, DatesWithoutValueAndEmptyDatesStayApart) {
    struct Case {
        const char* name;
        std::optional<std::string> date;
        std::string_view text;
    };
    const Case cases[] = {
        {"no value", std::nullopt, "null"},
        {"empty", std::string(), R"("")"},
        {"stamped", std::string("2024-06-03 07:30:00"), R"("2024-06-03 07:30:00")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyRewardsData data;
        data.lastSignInDate = c.date;
        const std::string text = engine::ToJsonText(data);
        EXPECT_EQ(text, std::string(R"({"lastSignInDate":)") + std::string(c.text) +
                            R"(,"firstSignInDate":null,"collectedRewardDays":[],"signInsAmount":0})");

        engine::JsonProblems problems;
        engine::Result<DailyRewardsData> read = engine::FromJsonText<DailyRewardsData>(text, &problems);
        ASSERT_TRUE(read.Ok());
        EXPECT_TRUE(problems.empty());
        EXPECT_EQ(read.Value().lastSignInDate, c.date);
    }
}

TEST(DailyRewardsData, StoredNullClearsADateAndAnAbsentKeyKeepsIt) {
    DailyRewardsData data = SavedRecordCase<DailyRewardsData>::Filled();
    // Both dates are already set in the record, so clearing one and keeping the other both show;
    // in a new record both start without a value.
    const engine::Json stored = engine::Json::parse(R"({"lastSignInDate":null})");
    EXPECT_TRUE(engine::ApplyJson(stored, data).empty());

    EXPECT_EQ(data.lastSignInDate, std::nullopt);
    EXPECT_EQ(data.firstSignInDate, "2024-06-01 21:05:10");
}

TEST(DailyRewardsData, DateOfAnotherTypeIsReportedAndLeavesTheDate) {
    DailyRewardsData data = SavedRecordCase<DailyRewardsData>::Filled();
    // The 4 differs from the filled 3, so it shows that reading goes on past the rejected date.
    const engine::Json stored = engine::Json::parse(R"({"firstSignInDate":20240601,"signInsAmount":4})");
    const engine::JsonProblems problems = engine::ApplyJson(stored, data);

    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].path, "firstSignInDate");
    EXPECT_EQ(problems[0].message, "expected string or null, got integer");
    EXPECT_EQ(data.firstSignInDate, "2024-06-01 21:05:10");
    EXPECT_EQ(data.signInsAmount, 4);
}
