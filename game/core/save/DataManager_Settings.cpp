// The quality, version-cache and debug records, and the developer resets.
#include "game/core/save/DataManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/save/DataManagerRecords.h"
#include "game/core/save/PrefsKeys.h"
#include "game/core/save/SavedRecordStore.h"
#include "game/core/services/GameServices.h"

::QualityData& DataManager::QualityData() {
    return SavedRecordStore::LoadedRecord(GameServices::Prefs(), PrefsKeys::QUALITY_DATA, qualityData);
}

// QualityData() loads the record first when none is held, so a save before the first use writes
// back what was stored instead of replacing it with defaults.
bool DataManager::SaveQualityData() {
    return SavedRecordStore::Save(GameServices::Prefs(), PrefsKeys::QUALITY_DATA, QualityData());
}

::VersionCacheData& DataManager::VersionCacheData() {
    if (!versionCacheData) {
        // The key is built at the first load and remembered, so saves go to the same key the
        // record was read from.
        versionCacheKey = PrefsKeys::VersionCacheKey();
        SavedRecordStore::LoadOrCreate(GameServices::Prefs(), versionCacheKey, versionCacheData);
    }
    return *versionCacheData;
}

bool DataManager::SaveVersionCacheData() {
    ::VersionCacheData& record = VersionCacheData();
    // The call above has to come first: it fills versionCacheKey, which is empty until the first
    // load.
    return SavedRecordStore::Save(GameServices::Prefs(), versionCacheKey, record);
}

::DebugData& DataManager::DebugData() {
    return SavedRecordStore::LoadedRecord(GameServices::Prefs(), PrefsKeys::DEBUG_DATA, debugData);
}

bool DataManager::SaveDebugData() {
    return SavedRecordStore::Save(GameServices::Prefs(), PrefsKeys::DEBUG_DATA, DebugData());
}

void DataManager::ToggleDebugMode(bool enable) {
    DebugData().DebugMode = enable;
    // The save comes before Quit because the next run reads the switch from the store.
    SaveDebugData();
    engine::Application::Quit();
}

// This question can write: when it is the first use of the debug record and nothing is stored, a
// new one is created and saved.
bool DataManager::IsDebugModeOn() {
    return DebugData().DebugMode;
}

// Language

std::string DataManager::GetCurrentLanguage() const {
    const engine::PrefsStore& prefs = GameServices::Prefs();
    auto stored = prefs.ReadStoredValue(PrefsKeys::CURRENT_LANGUAGE);
    if (!stored.Ok()) {
        engine::Log::Error(
            engine::Str("Could not read \"", PrefsKeys::CURRENT_LANGUAGE, "\": ", stored.ErrorMessage()));
        return {};
    }
    const std::optional<engine::PrefsStore::StoredValue>& value = stored.Value();
    // Only text counts as a language; a missing value and one of another kind, such as an integer,
    // both answer empty without an error.
    if (!value || value->kind != engine::PrefsStore::StoredKind::String) return {};
    return value->bytes;
}

bool DataManager::SaveCurrentLanguage(std::string_view language) {
    engine::Status saved = GameServices::Prefs().SetString(PrefsKeys::CURRENT_LANGUAGE, language);
    if (!saved)
        engine::Log::Error(
            engine::Str("Could not save \"", PrefsKeys::CURRENT_LANGUAGE, "\": ", saved.ErrorMessage()));
    return saved.Ok();
}

// Resets

void DataManager::DeleteKey(std::string_view key) {
    // A refused delete is only logged, so a reset goes on to its remaining keys.
    engine::Status deleted = GameServices::Prefs().DeleteKey(key);
    if (!deleted) engine::Log::Error(engine::Str("Could not delete \"", key, "\": ", deleted.ErrorMessage()));
}

// The live records are not cleared, so a later save would store them again. The quality, debug,
// language, filled loot and backup keys stay in the store.
void DataManager::ResetData() {
    DeleteKey(PrefsKeys::GAME_DATA);
    DeleteKey(PrefsKeys::VersionCacheKey());
    DeleteKey(PrefsKeys::STRATEGY_DATA);
    DeleteKey(PrefsKeys::LEADERBOARD_CACHE);
    engine::Application::Quit();
}

void DataManager::ResetStrategyData() {
    DeleteKey(PrefsKeys::STRATEGY_DATA);
    engine::Application::Quit();
}

void DataManager::ResetGameData() {
    // DeleteAll also takes the backup copies, which the other resets leave.
    engine::Status deleted = GameServices::Prefs().DeleteAll();
    if (!deleted)
        engine::Log::Error(engine::Str("Could not delete the saved data: ", deleted.ErrorMessage()));
    engine::Application::Quit();
}
