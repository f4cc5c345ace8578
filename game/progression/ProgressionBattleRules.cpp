/*
 * Forwards the battle's chest call to RewardManager and writes its star count into
 * LeaderboardManager's field, where a later call replaces the earlier count.
 */
#include "game/progression/ProgressionBattleRules.h"

#include "game/progression/LeaderboardManager.h"
#include "game/progression/RewardManager.h"

void ProgressionBattleRules::ChestRewardCollected() {
    if (RewardManager* rewards = RewardManager::Instance()) rewards->ChestRewardCollected();
}

void ProgressionBattleRules::SetPrevLevelCollectedStars(int stars) {
    if (LeaderboardManager* leaderboard = LeaderboardManager::Instance())
        leaderboard->prevLevelCollectedStarsAmount = stars;
}
