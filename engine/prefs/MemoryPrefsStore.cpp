/*
 * Keeps preferences in a map from key to a variant, so that each key holds one value together with
 * its type. Every setter goes through Put and every typed getter through Find; the writes here
 * report success whatever the key held before.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace engine {

// A key that holds another type counts as missing: after SetInt, GetString on that key gives no
// value while HasKey is still true.
template <class T> std::optional<T> MemoryPrefsStore::Find(std::string_view key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return std::nullopt;
}

void MemoryPrefsStore::Put(std::string_view key, Value value) {
    // Looking the key up as a view first means a std::string is built just for a new key.
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

std::optional<std::string> MemoryPrefsStore::GetString(std::string_view key) const {
    return Find<std::string>(key);
}
std::optional<int> MemoryPrefsStore::GetInt(std::string_view key) const {
    return Find<int>(key);
}
std::optional<float> MemoryPrefsStore::GetFloat(std::string_view key) const {
    return Find<float>(key);
}
bool MemoryPrefsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

Status MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return Status::Success();
}
Status MemoryPrefsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    return Status::Success();
}
Status MemoryPrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
    return Status::Success();
}
Status MemoryPrefsStore::DeleteKey(std::string_view key) {
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    return Status::Success();
}
Status MemoryPrefsStore::DeleteAll() {
    values.clear();
    return Status::Success();
}

} // namespace engine
