/*
 * Each optional is one record, empty until it is loaded, and that emptiness triggers loading on
 * first use. DataManager refers into this block, so it must outlive those references.
 */
#pragma once

// DataManager's block of records, for its own sources.

#include <optional>

#include "game/core/save/DataManager.h"
#include "game/records/GameData.h"
#include "game/records/LeaderboardCache.h"
#include "game/records/SmallRecords.h"
#include "game/records/StrategyData.h"

struct DataManager::Records {
    std::optional<::GameData> gameData;
    std::optional<::VersionCacheData> versionCacheData;
    std::optional<::QualityData> qualityData;
    std::optional<::DebugData> debugData;
    std::optional<LeaderboardCache> leaderboardCache;
    std::optional<StrategyData> strategyData;
};
