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
    virtual ~PrefsStore() = default;

    // Reading
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual std::optional<float> GetFloat(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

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
