/*
 * Builds the keys that are put together at run time: version "1.4" gives "version_cache_data1.4",
 * and backup 3 of "game_data" gives "game_data_corrupt_3".
 */
#include "game/core/save/PrefsKeys.h"

#include "engine/core/Application.h"

std::string PrefsKeys::VersionCacheKey() {
    return std::string(VERSION_CACHE_DATA) + engine::Application::Version();
}

std::string PrefsKeys::CorruptKey(std::string_view key) {
    return std::string(key) + std::string(CorruptSuffix);
}

std::string PrefsKeys::CorruptKey(std::string_view key, int number) {
    std::string backup = CorruptKey(key);
    if (number > 1) backup.append("_").append(std::to_string(number));
    return backup;
}
