// The strategy layer's record and the generated leaderboard.
#include "game/core/save/DataManager.h"

#include "game/core/save/DataManagerRecords.h"
#include "game/core/save/PrefsKeys.h"
#include "game/core/save/SavedRecordStore.h"
#include "game/core/services/GameServices.h"

// Leaderboard

bool DataManager::LoadLeaderboardCache() {
    // Reads the store even when a cache is already held, so unsaved changes to the held one are
    // replaced.
    return SavedRecordStore::LoadOrCreate(GameServices::Prefs(), PrefsKeys::LEADERBOARD_CACHE,
                                          leaderboardCache);
}

bool DataManager::SaveLeaderboardCache(LeaderboardCache newLeaderboardCache) {
    // Assigning to a filled optional keeps the address of its value, so pointers from
    // GetLeaderboardCache stay valid and see the new contents.
    leaderboardCache = std::move(newLeaderboardCache);
    return SavedRecordStore::Save(GameServices::Prefs(), PrefsKeys::LEADERBOARD_CACHE, *leaderboardCache);
}

LeaderboardCache* DataManager::GetLeaderboardCache() {
    return leaderboardCache ? &*leaderboardCache : nullptr;
}

const LeaderboardCache* DataManager::GetLeaderboardCache() const {
    return leaderboardCache ? &*leaderboardCache : nullptr;
}

// Strategy

StrategyData& DataManager::GetStrategyData() {
    return SavedRecordStore::LoadedRecord(GameServices::Prefs(), PrefsKeys::STRATEGY_DATA, strategyData);
}

// GetStrategyData reads the store only while no record is held; this reads it at each call and
// overwrites unsaved changes in the live record.
bool DataManager::LoadStrategyData() {
    return SavedRecordStore::LoadOrCreate(GameServices::Prefs(), PrefsKeys::STRATEGY_DATA, strategyData);
}

bool DataManager::SaveStrategyData(StrategyData newStrategyData) {
    strategyData = std::move(newStrategyData);
    return ApplyStrategyDataChanges();
}

bool DataManager::ApplyStrategyDataChanges() {
    return SavedRecordStore::Save(GameServices::Prefs(), PrefsKeys::STRATEGY_DATA, GetStrategyData());
}

namespace {
// Maps a type to the address of its field in the live record, so that reading and adding share one
// mapping; null stands for a type without a field.
float* StrategyResource(StrategyResources& resources, StrategyCurrencyType type) {
    switch (type) {
    case StrategyCurrencyType::oil:
        return &resources.oil;
    case StrategyCurrencyType::metal:
        return &resources.metal;
    case StrategyCurrencyType::energy:
        return &resources.energy;
    case StrategyCurrencyType::diamond:
        return &resources.diamond;
    }
    return nullptr;
}
} // namespace

float DataManager::GetStrategyResourceAmount(StrategyCurrencyType type) {
    const float* amount = StrategyResource(GetStrategyData().resources, type);
    return amount ? *amount : 0.0f;
}

void DataManager::UpdateStrategyResource(StrategyCurrencyType type, float deltaAmount) {
    float* amount = StrategyResource(GetStrategyData().resources, type);
    // Oil at 10 with a delta of -15 becomes -5 and is saved like that.
    if (amount) *amount += deltaAmount;
    // Runs for an unmapped type too. The save leaves the live record in place, so amount still
    // points at the new value for the event.
    ApplyStrategyDataChanges();
    OnStrategyResourceUpdated.Emit(type, amount ? *amount : 0.0f);
}
