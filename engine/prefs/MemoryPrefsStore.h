/*
 * Stores preferences in memory behind the PrefsStore interface, with writes that report success
 * throughout; ReadStoredValue is inherited, so it works through the typed getters declared here.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// An in-memory store for tests; nothing outlives the object.
class MemoryPrefsStore final : public PrefsStore {
public:
    std::optional<std::string> GetString(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;

    Status SetString(std::string_view key, std::string_view value) override;
    Status SetInt(std::string_view key, int value) override;
    Status SetFloat(std::string_view key, float value) override;
    Status DeleteKey(std::string_view key) override;
    Status DeleteAll() override;
    Status Save() override { return Status::Success(); }

    std::size_t KeyCount() const { return values.size(); }

private:
    using Value = std::variant<std::string, int, float>;
    template <class T> std::optional<T> Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    // std::less<> makes the lookup transparent, so find takes a string_view without building a
    // std::string; the variant's active type is the kind of the stored value.
    std::map<std::string, Value, std::less<>> values;
};

} // namespace engine
