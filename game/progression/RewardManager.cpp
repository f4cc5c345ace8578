#include "game/progression/RewardManager.h"

void RewardManager::BattleStarted() {
    gameplayCollectedRewardPacksAmount = 0;
}

void RewardManager::ChestRewardCollected() {
    gameplayCollectedRewardPacksAmount += 1;
    // FIXME: also +1 on the running battle record's collectedRewardsAmount once the battle exists.
}

engine::Task<void> RewardManager::CheckForGameplayCollectedRewards(RewardedChestConfig /*config*/) {
    // FIXME: with packs collected, queue the chests on the reward view and wait until the last
    // one is dismissed; until the view exists nothing is shown.
    co_return;
}
