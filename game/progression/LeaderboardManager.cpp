/*
 * Adds battle stars to the saved leaderboard cache through DataManager, loading the cache first
 * when it is not in memory yet.
 */
#include "game/progression/LeaderboardManager.h"

#include "engine/core/Log.h"
#include "game/core/save/DataManager.h"
#include "game/records/LeaderboardCache.h"

engine::Task<void> LeaderboardManager::CollectStars(int deltaAmount) {
    DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        engine::Log::Error("LeaderboardManager.CollectStars: no DataManager holds the leaderboard cache");
        co_return;
    }
    if (data->GetLeaderboardCache() == nullptr) data->LoadLeaderboardCache();
    // The sum is made on a copy, which is then handed over to the save call.
    LeaderboardCache cache = *data->GetLeaderboardCache();
    cache.playerStarsAmount += static_cast<float>(deltaAmount);
    data->SaveLeaderboardCache(std::move(cache));
    // FIXME: reorder the table and wait for the player's place-change animation.
}
