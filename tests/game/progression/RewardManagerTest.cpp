/*
 * Checks that ChestRewardCollected raises a count which BattleStarted sets back to 0, and that the
 * task looking for collected rewards ends without an error when that count is 0.
 */
#include <gtest/gtest.h>

#include "game/progression/RewardManager.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {
class RewardManagerTest : public GameTest {};
} // namespace

TEST_F(RewardManagerTest, PacksAreCountedPerBattle) {
    RewardManager& rewards = TestScene().Spawn<RewardManager>("RewardManager");
    rewards.ChestRewardCollected();
    rewards.ChestRewardCollected();
    rewards.ChestRewardCollected();
    EXPECT_EQ(rewards.GameplayCollectedRewardPacksAmount(), 3);
    rewards.BattleStarted();
    EXPECT_EQ(rewards.GameplayCollectedRewardPacksAmount(), 0);
    rewards.ChestRewardCollected();
    EXPECT_EQ(rewards.GameplayCollectedRewardPacksAmount(), 1);
}

TEST_F(RewardManagerTest, CollectedRewardsCheckCompletesAtOnceWhenNothingWasCollected) {
    RewardManager& rewards = TestScene().Spawn<RewardManager>("RewardManager");
    rewards.BattleStarted();
    auto outcome =
        ObserveTask(rewards.CheckForGameplayCollectedRewards({RewardedChestConfig::ChestType::gameplay, 0}));
    // One step is all the task gets; if it waited for a reward view that nobody opens, done would
    // stay false.
    Step(1);
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(outcome->error);
}
