#include "game/core/save/PrefsKeys.h"

#include "engine/core/Application.h"

std::string PrefsKeys::VersionCacheKey() {
    return std::string(VERSION_CACHE_DATA) + engine::Application::Version();
}

std::string PrefsKeys::CorruptKey(std::string_view key) {
    return std::string(key) + std::string(CorruptSuffix);
}
