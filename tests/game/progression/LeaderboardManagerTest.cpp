/*
 * Checks that stars collected in two separate calls are summed, both in the cache the data manager
 * holds and in the copy written to preferences.
 */
#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "game/progression/LeaderboardManager.h"
#include "game/records/LeaderboardCache.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {
class LeaderboardManagerTest : public ProgressionServiceTest {};
} // namespace

TEST_F(LeaderboardManagerTest, CollectedStarsAddUpInTheSavedCache) {
    LeaderboardManager& leaderboard = TestScene().Spawn<LeaderboardManager>("LeaderboardManager");
    auto first = ObserveTask(leaderboard.CollectStars(3));
    Step(1);
    auto second = ObserveTask(leaderboard.CollectStars(4));
    Step(1);
    EXPECT_TRUE(first->done);
    EXPECT_TRUE(second->done);
    ASSERT_NE(data->GetLeaderboardCache(), nullptr);
    EXPECT_FLOAT_EQ(data->GetLeaderboardCache()->playerStarsAmount, 7.0f);
    // Parsing the stored JSON text shows that the total was saved and not just kept in memory: 3 +
    // 4 gives 7 in both places.
    Result<LeaderboardCache> stored = FromJsonText<LeaderboardCache>(*prefs.GetString("leaderboard_cache"));
    ASSERT_TRUE(stored.Ok());
    EXPECT_FLOAT_EQ(stored.Value().playerStarsAmount, 7.0f);
}
