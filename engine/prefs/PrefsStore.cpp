/*
 * Gives every store the reads that build on its virtual getters: the ones with a fallback, and the
 * default ReadStoredValue, which tries one type after another.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"

namespace engine {

std::string PrefsStore::GetStringOr(std::string_view key, std::string_view fallback) const {
    std::optional<std::string> value = GetString(key);
    return value ? std::move(*value) : std::string(fallback);
}

int PrefsStore::GetIntOr(std::string_view key, int fallback) const {
    return GetInt(key).value_or(fallback);
}

float PrefsStore::GetFloatOr(std::string_view key, float fallback) const {
    return GetFloat(key).value_or(fallback);
}

Result<std::optional<PrefsStore::StoredValue>> PrefsStore::ReadStoredValue(std::string_view key) const {
    using Found = std::optional<StoredValue>;
    if (std::optional<std::string> text = GetString(key))
        return Found(StoredValue{std::move(*text), StoredKind::String});
    // HasKey separates a missing key from a value that is not a string; a key that is there but
    // that no typed getter can read ends as Other with empty bytes.
    if (!HasKey(key)) return Found();
    if (std::optional<int> number = GetInt(key))
        return Found(StoredValue{std::to_string(*number), StoredKind::Int});
    if (std::optional<float> number = GetFloat(key))
        return Found(StoredValue{Str(*number), StoredKind::Float});
    return Found(StoredValue{std::string(), StoredKind::Other});
}

} // namespace engine
