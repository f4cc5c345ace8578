/*
 * Runs the shared saved-record checks on LeaderboardCache and its row type LeaderboardUser, then
 * pins the exact saved text of a table and the way partial rows are read.
 */
#include "game/records/LeaderboardCache.h"

#include <string_view>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "tests/game/records/SavedRecordChecks.h"

template <> struct SavedRecordCase<LeaderboardUser> {
    static constexpr std::string_view NewText =
        R"({"usernameIndex":0,"profilePicIndex":0,"starsAmount":0.0})";
    static LeaderboardUser Filled() { return {42, 7, 299.0f}; }
};

template <> struct SavedRecordCase<LeaderboardCache> {
    static constexpr std::string_view NewText = R"({"LeaderboardUsers":[],"playerStarsAmount":0.0})";
    static LeaderboardCache Filled() { return {{{12, 3, 99.0f}, {57, 3, 48.0f}, {4, 19, 0.0f}}, 12.5f}; }
};

using LeaderboardRecords = ::testing::Types<LeaderboardCache, LeaderboardUser>;
INSTANTIATE_TYPED_TEST_SUITE_P(Leaderboard, SavedRecord, LeaderboardRecords);

TEST(LeaderboardCache, TableIsSavedWithItsDocumentKeys) {
    // The row with -1 indexes shows that negative values are written as they are, and whole star
    // amounts keep their ".0" in the text.
    const LeaderboardCache cache{{{12, 3, 99.0f}, {-1, -1, 5.0f}}, 12.5f};
    EXPECT_EQ(engine::ToJsonText(cache),
              R"({"LeaderboardUsers":[{"usernameIndex":12,"profilePicIndex":3,"starsAmount":99.0},)"
              R"({"usernameIndex":-1,"profilePicIndex":-1,"starsAmount":5.0}],"playerStarsAmount":12.5})");
}

TEST(LeaderboardCache, StoredRowsWithMissingKeysStartFromNewRowValues) {
    LeaderboardCache cache = SavedRecordCase<LeaderboardCache>::Filled();
    const engine::Json stored =
        engine::Json::parse(R"({"LeaderboardUsers":[{"starsAmount":7},{"usernameIndex":3}]})");
    EXPECT_TRUE(engine::ApplyJson(stored, cache).empty());

    // The three filled rows give way to two new ones. The stored integer 7 is accepted for the
    // float starsAmount, and the second row gets 0 stars instead of the 48 held before at its
    // position.
    const std::vector<LeaderboardUser> expected = {{0, 0, 7.0f}, {3, 0, 0.0f}};
    EXPECT_EQ(cache.LeaderboardUsers, expected);
    EXPECT_EQ(cache.playerStarsAmount, 12.5f);
}
