#pragma once

// The resource folder: configuration assets and level configs read by name from assets/.
//
// A name is a path relative to the root with "/" between folders ("LevelConfigs/Level_1").
// Names come from data, so every name is checked to stay inside the root: no absolute paths,
// no "." or ".." segments, no empty segments, no backslashes.
//
// Typed assets (`Load<T>`) are read once, kept in a cache and handed out as shared read-only
// objects. A type is read by the loader registered for it, or, when it has none, by its
// nlohmann from_json for ordered_json. Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Require.h"
#include "engine/core/Result.h"

namespace engine {

class Resources {
public:
    using Json = nlohmann::ordered_json;
    template <class T> using Loader = std::function<Result<T>(const Json& json)>;

    // Root. Starts at the repository's assets/ folder; tests point it at their own folder.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root); // also empties the cache
    static void ResetRoot();

    // Names
    static Status ValidateName(std::string_view name);
    // The file a name stands for; fails for a name that would leave the root.
    static Result<std::filesystem::path> PathOf(std::string_view name);
    // True when `name` (".json" added when it has no extension) is a readable file.
    static bool Exists(std::string_view name);

    // Files. LoadText takes the file's own name ("remote_config.json"); LoadJson adds ".json"
    // when the last segment has no extension ("LevelConfigs/Level_1").
    static Result<std::string> LoadText(std::string_view fileName);
    static Result<Json> LoadJson(std::string_view name);
    // The JSON assets directly inside `folder` ("" for the root), sorted, each a name that
    // LoadJson and Load accept ("LevelConfigs/Level_1").
    static Result<std::vector<std::string>> ListNames(std::string_view folder);

    // Typed assets
    template <class T> static void RegisterLoader(Loader<T> loader);
    template <class T> static Result<std::shared_ptr<const T>> Load(std::string_view name);
    static void ClearCache();
    static std::size_t CachedCount();

    // Root, loaders and cache back to the start; for test fixtures.
    static void Reset();

private:
    using ErasedLoader = std::function<Result<std::shared_ptr<const void>>(const Json& json)>;

    template <class T>
    static constexpr bool IsJsonReadable = std::is_default_constructible_v<T>&& requires(const Json& json,
                                                                                         T& value) {
        nlohmann::adl_serializer<T>::from_json(json, value);
    };

    static bool HasLoader(std::type_index type);
    static void RegisterErasedLoader(std::type_index type, ErasedLoader loader);
    static Result<std::shared_ptr<const void>> LoadErased(std::type_index type, std::string_view name);
};

template <class T> void Resources::RegisterLoader(Loader<T> loader) {
    Require(static_cast<bool>(loader), "Resources::RegisterLoader: empty loader");
    RegisterErasedLoader(
        typeid(T), [loader = std::move(loader)](const Json& json) -> Result<std::shared_ptr<const void>> {
            Result<T> loaded = loader(json);
            if (!loaded) return Error{loaded.ErrorMessage()};
            return std::shared_ptr<const void>(std::make_shared<const T>(std::move(loaded).Value()));
        });
}

template <class T> Result<std::shared_ptr<const T>> Resources::Load(std::string_view name) {
    if (!HasLoader(typeid(T))) {
        if constexpr (IsJsonReadable<T>) {
            RegisterLoader<T>([](const Json& json) -> Result<T> {
                T value{};
                nlohmann::adl_serializer<T>::from_json(json, value);
                return value;
            });
        } else {
            Require(false, [&] {
                return std::string("Resources::Load: no loader registered for ") + typeid(T).name();
            });
        }
    }
    Result<std::shared_ptr<const void>> loaded = LoadErased(typeid(T), name);
    if (!loaded) return Error{loaded.ErrorMessage()};
    return std::static_pointer_cast<const T>(loaded.Value());
}

} // namespace engine
