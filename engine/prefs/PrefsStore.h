#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// The preferences store: typed values (string, int, float) by key.
// A key holds one value of one type; writing another type replaces it. A read of a missing
// key, or of a key holding another type, gives no value. Writes report failure as a Status;
// once a write has succeeded its value survives closing the store.
class PrefsStore {
public:
    enum class StoredKind { String, Int, Float, Other };
    // A stored value as it is kept, whatever its kind: a string's exact bytes, a number in decimal.
    struct StoredValue {
        std::string bytes;
        StoredKind kind = StoredKind::String;
    };

    virtual ~PrefsStore() = default;

    // Reading
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // The value under `key` whatever its kind; no value when the key is missing, an error when
    // the store could not read it (never taken for a missing key). This default reads through
    // the typed getters, for stores that cannot fail to read.
    virtual Result<std::optional<StoredValue>> ReadStoredValue(std::string_view key) const;

    std::string GetStringOr(std::string_view key, std::string_view fallback) const;
    int GetIntOr(std::string_view key, int fallback) const;
    float GetFloatOr(std::string_view key, float fallback) const;

    // Writing
    virtual Status SetString(std::string_view key, std::string_view value) = 0;
    virtual Status SetInt(std::string_view key, int value) = 0;
    virtual Status SetFloat(std::string_view key, float value) = 0;
    virtual Status DeleteKey(std::string_view key) = 0;
    virtual Status DeleteAll() = 0;
    // Flushes anything not yet on disk; stores that write through may do nothing.
    virtual Status Save() = 0;
};

} // namespace engine
