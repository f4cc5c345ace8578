/*
 * Checks when a start of the game counts as a sign-in and how collected reward days are recorded.
 * Init compares the device clock with the dates in the saved record, then raises the sign-in count
 * and marks a reward as pending, or leaves both alone. Tests move the fake clock between Init
 * calls; the collection test sets the count directly instead.
 */
#include <gtest/gtest.h>

#include "game/progression/DailyRewardsManager.h"
#include "game/records/DailyRewardsData.h"
#include "game/records/GameData.h"
#include "game/records/SmallRecords.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {

class DailyRewardsManagerTest : public ProgressionServiceTest {
protected:
    DailyRewardsManagerTest() {
        rewards = &TestScene().Spawn<DailyRewardsManager>("DailyRewardsManager");
        // Three reward days, so everything is collected once days 1, 2 and 3 are in the record.
        rewards->dailySignInRewardWrappers = {{1}, {2}, {3}};
    }
    // Gives a reference to the live record, so each check sees the latest values without loading
    // again.
    const DailyRewardsData& Record() { return data->GameData().dailyRewardsData; }

    DailyRewardsManager* rewards = nullptr;
};

} // namespace

TEST_F(DailyRewardsManagerTest, WithDebugOnTheFirstStartStampsTheDatesAndTheSecondCountsASignIn) {
    // Debug mode lets a second start on the same day count as a sign-in.
    data->DebugData().DebugMode = true;
    rewards->IsPendingForInitialization = true;
    // The first start has no earlier date to compare with, so it stamps both dates and leaves the
    // count at 0 with no reward pending.
    rewards->Init();
    EXPECT_FALSE(rewards->IsPendingForInitialization);
    EXPECT_EQ(Record().signInsAmount, 0);
    EXPECT_EQ(Record().firstSignInDate, "2024-01-01 00:00:00");
    EXPECT_EQ(Record().lastSignInDate, "2024-01-01 00:00:00");
    EXPECT_FALSE(rewards->isPendingForReward);

    deviceClock.AdvanceSeconds(60); // the same day
    rewards->Init();
    EXPECT_EQ(Record().signInsAmount, 1);
    EXPECT_EQ(Record().lastSignInDate, "2024-01-01 00:01:00");
    EXPECT_TRUE(rewards->isPendingForReward);
    EXPECT_TRUE(rewards->IsThereAnySignInRewardPendingToBeCollected());
}

TEST_F(DailyRewardsManagerTest, WithDebugOffASignInCountsOnlyOnALaterCalendarDay) {
    rewards->Init();
    // One hour later it is still January 1, so without debug mode this start does not count.
    deviceClock.AdvanceSeconds(3600);
    rewards->Init();
    EXPECT_EQ(Record().signInsAmount, 0);
    EXPECT_FALSE(rewards->isPendingForReward);

    // Five seconds into January 2 are enough for the sign-in to count, while the first date stays
    // as it was.
    deviceClock.Set(DateTime::Of(2024, 1, 2, 0, 0, 5));
    rewards->Init();
    EXPECT_EQ(Record().signInsAmount, 1);
    EXPECT_TRUE(rewards->isPendingForReward);
    EXPECT_EQ(Record().firstSignInDate, "2024-01-01 00:00:00");
}

TEST_F(DailyRewardsManagerTest, CollectedDaysAreRecordedOnceAndTheButtonHidesWhenAllAreCollected) {
    // Three sign-ins open all three days for collecting, with no need to move the clock.
    data->GameData().dailyRewardsData.signInsAmount = 3;
    int collectedEvents = 0;
    Subscription collected = rewards->OnRewardCollected.Subscribe([&] { ++collectedEvents; });
    EXPECT_TRUE(rewards->IsDailyRewardOpenButtonVisible());
    rewards->CollectedDailyReward(2);
    rewards->CollectedDailyReward(2);
    rewards->CollectedDailyReward(1);
    // Day 2 was collected twice but is recorded once, and the days keep the order of collecting.
    // The event is raised for the repeat too, hence three events for two recorded days.
    EXPECT_EQ(Record().collectedRewardDays, (std::vector<int>{2, 1}));
    EXPECT_EQ(collectedEvents, 3);
    // Day 3 is still open: three sign-ins against two collected days.
    EXPECT_TRUE(rewards->IsThereAnySignInRewardPendingToBeCollected());
    rewards->CollectedDailyReward(3);
    EXPECT_FALSE(rewards->IsThereAnySignInRewardPendingToBeCollected());
    EXPECT_FALSE(rewards->AnyDailySignInRewardLeft());
    EXPECT_FALSE(rewards->IsDailyRewardOpenButtonVisible());
    EXPECT_NE(prefs.GetString("game_data")->find("\"collectedRewardDays\":[2,1,3]"), std::string::npos);
}
