#include "engine/prefs/PrefsStore.h"

namespace engine {

std::string PrefsStore::GetStringOr(std::string_view key, std::string_view fallback) const {
    std::optional<std::string> value = GetString(key);
    return value ? std::move(*value) : std::string(fallback);
}

int PrefsStore::GetIntOr(std::string_view key, int fallback) const { return GetInt(key).value_or(fallback); }

float PrefsStore::GetFloatOr(std::string_view key, float fallback) const {
    return GetFloat(key).value_or(fallback);
}

} // namespace engine
