#pragma once

#include <string>
#include <string_view>

// The preference keys of the saved state. Only DataManager reads and writes them.
struct PrefsKeys {
    static constexpr std::string_view GAME_DATA = "game_data";
    static constexpr std::string_view STRATEGY_DATA = "strategy_data";
    static constexpr std::string_view LEADERBOARD_CACHE = "leaderboard_cache";
    static constexpr std::string_view CURRENT_BASE_FILLED_LOOT = "current_base_filled_loot";
    // Followed at once by the application's version string (VersionCacheKey).
    static constexpr std::string_view VERSION_CACHE_DATA = "version_cache_data";
    static constexpr std::string_view QUALITY_DATA = "quality_data";
    static constexpr std::string_view DEBUG_DATA = "debug_data";
    // The language chosen in the settings panel, by its name; the next start applies it.
    static constexpr std::string_view CURRENT_LANGUAGE = "current_language";
    // Declared for the rank system; nothing reads or writes them.
    static constexpr std::string_view CURRENT_RANK = "current_rank";
    static constexpr std::string_view CURRENT_RANK_POINTS = "current_rank_points";

    // Where a stored text that could not be read is kept: the key followed by this, and from the
    // second backup of one key on, by "_<number>" too.
    static constexpr std::string_view CorruptSuffix = "_corrupt";

    // The version cache key of the running application version.
    static std::string VersionCacheKey();
    static std::string CorruptKey(std::string_view key);
    // "<key>_corrupt" for number 1, "<key>_corrupt_<number>" for later backups.
    static std::string CorruptKey(std::string_view key, int number);
};
