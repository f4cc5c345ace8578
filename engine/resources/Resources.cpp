/*
 * Resolves checked names to files under one root folder, reads them as text or JSON, and turns
 * JSON into cached typed objects. The root, loaders, cache and set of running loads live in one
 * process-wide state. A typed load passes through the name check, the cache, the cycle check, the
 * JSON read and the type's loader, in that order, and is cached only if all succeed. Bad names and
 * unreadable files come back as failed results carrying the name.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#ifndef FLAK_ASSETS_DIR
#define FLAK_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ResourcesState {
    fs::path root = FLAK_ASSETS_DIR;
    std::map<std::type_index, std::function<Result<std::shared_ptr<const void>>(const Resources::Json&)>>
        loaders;
    // Keyed by type and file name, so "A" and "A.json" share one entry.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
    // Assets whose loader is running; a loader may load the assets its asset refers to.
    std::set<std::pair<std::type_index, std::string>> loading;
};

ResourcesState& State() {
    // Built on first call, so code that runs during static initialization in another source file
    // can already register a loader.
    static ResourcesState state;
    return state;
}

std::string_view LastSegment(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// "LevelConfigs/Level_1" -> "LevelConfigs/Level_1.json"; a name with an extension is kept.
std::string JsonFileName(std::string_view name) {
    std::string file(name);
    // Only the last segment counts, so a dot in a folder name does not pass for an extension:
    // "v1.2/Level" becomes "v1.2/Level.json".
    if (LastSegment(name).find('.') == std::string_view::npos) file += ".json";
    return file;
}

// Names are checked segment by segment, never by asking the file system, so a name that
// would leave the root is refused even when the target does not exist.
Status CheckName(std::string_view name, bool allowEmpty) {
    const auto fail = [&](const char* why) {
        return Status::Fail(Str("Resources: name '", name, "' ", why));
    };
    if (name.empty()) return allowEmpty ? Status::Success() : fail("is empty");
    if (name.find('\0') != std::string_view::npos) return fail("contains a NUL character");
    if (name.find('\\') != std::string_view::npos)
        return fail("contains a backslash; use '/' between folders");
    if (name.front() == '/') return fail("is absolute; names are relative to the resource folder");
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught. For "Folder/" the second pass starts at
    // 7, equal to the size, and finds an empty segment. After a normal last segment, start becomes
    // size + 1 and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty()) return fail("has an empty segment");
        if (segment == "..") return fail("leaves the resource folder");
        if (segment == ".") return fail("has a '.' segment");
        start = end + 1;
    }
    return Status::Success();
}

Result<std::string> ReadFile(std::string_view name, const fs::path& path) {
    const auto fail = [&](const std::string& why) {
        return Result<std::string>::Fail(
            Str("Resources: cannot read '", name, "' (", path.string(), "): ", why));
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return fail("no such file");
    if (!fs::is_regular_file(status)) return fail("not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on the output stream, not on the input, so it passes this
    // check and yields an empty string.
    if (in.bad()) return fail("read error");
    return text.str();
}

} // namespace

const fs::path& Resources::Root() {
    return State().root;
}

void Resources::SetRoot(fs::path root) {
    State().root = std::move(root);
    // Cache keys hold the type and relative file name but not the root, so entries kept here would
    // answer for files of the new root. Registered loaders stay.
    State().cache.clear();
}

void Resources::ResetRoot() {
    SetRoot(FLAK_ASSETS_DIR);
}

Status Resources::ValidateName(std::string_view name) {
    return CheckName(name, false);
}

Result<fs::path> Resources::PathOf(std::string_view name) {
    Status valid = ValidateName(name);
    if (!valid) return Error{valid.ErrorMessage()};
    // The name is used exactly as given, with no ".json" added; JsonPathOf is the variant that
    // completes it.
    return State().root / fs::path(std::string(name));
}

namespace {

// The name is checked before ".json" is added, so "" or "Folder/" cannot pass as ".json".
Result<fs::path> JsonPathOf(std::string_view name) {
    Status valid = Resources::ValidateName(name);
    if (!valid) return Error{valid.ErrorMessage()};
    return Resources::Root() / fs::path(JsonFileName(name));
}

} // namespace

bool Resources::Exists(std::string_view name) {
    Result<fs::path> path = JsonPathOf(name);
    std::error_code ec;
    // An invalid name stops at the first operand, so Value() is read only from a successful
    // result. With the error code, a file system failure reads as false instead of throwing.
    return path && fs::is_regular_file(path.Value(), ec);
}

Result<std::string> Resources::LoadText(std::string_view fileName) {
    Result<fs::path> path = PathOf(fileName);
    if (!path) return Error{path.ErrorMessage()};
    return ReadFile(fileName, path.Value());
}

Result<Resources::Json> Resources::LoadJson(std::string_view name) {
    Result<fs::path> path = JsonPathOf(name);
    if (!path) return Error{path.ErrorMessage()};
    Result<std::string> text = ReadFile(name, path.Value());
    if (!text) return Error{text.ErrorMessage()};
    Result<Json> parsed = ParseJson(text.Value());
    if (!parsed)
        return Result<Json>::Fail(Str("Resources: '", name, "' (", path.Value().string(),
                                      ") is not valid JSON: ", parsed.ErrorMessage()));
    return parsed;
}

Result<std::vector<std::string>> Resources::ListNames(std::string_view folder) {
    Status valid = CheckName(folder, true);
    if (!valid) return Error{valid.ErrorMessage()};
    const fs::path dir = folder.empty() ? State().root : State().root / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return Result<std::vector<std::string>>::Fail(
            Str("Resources: folder '", folder, "' (", dir.string(), ") does not exist"));

    std::vector<std::string> names;
    // A failed increment sets ec and ends the loop, so the check after it tells a broken listing
    // from a finished one and no partial list is returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        const std::string stem = file.stem().string();
        std::error_code fileEc;
        if (file.extension() != ".json" || stem.empty() || stem.front() == '.' ||
            !it->is_regular_file(fileEc))
            continue;
        // A stem with a dot would read back as a name with an extension; keep the file name.
        const std::string leaf = stem.find('.') == std::string::npos ? stem : file.filename().string();
        names.push_back(folder.empty() ? leaf : Str(folder, "/", leaf));
    }
    if (ec)
        return Result<std::vector<std::string>>::Fail(
            Str("Resources: cannot list folder '", folder, "' (", dir.string(), "): ", ec.message()));
    // Directory order is unspecified, so sorting makes the result repeatable. The order is by
    // character, not by number: "Level_10" comes before "Level_2".
    std::sort(names.begin(), names.end());
    return names;
}

void Resources::ClearCache() {
    State().cache.clear();
}

std::size_t Resources::CachedCount() {
    return State().cache.size();
}

void Resources::Reset() {
    State().loaders.clear();
    // Goes through SetRoot, which also empties the cache, so nothing made by the cleared loaders
    // remains.
    ResetRoot();
}

bool Resources::HasLoader(std::type_index type) {
    return State().loaders.contains(type);
}

void Resources::RegisterErasedLoader(std::type_index type, ErasedLoader loader) {
    ResourcesState& state = State();
    state.loaders[type] = std::move(loader);
    // Objects read by the previous loader would no longer match what a fresh load returns.
    std::erase_if(state.cache, [type](const auto& entry) { return entry.first.first == type; });
}

Result<std::shared_ptr<const void>> Resources::LoadErased(std::type_index type, std::string_view name) {
    ResourcesState& state = State();
    Status valid = ValidateName(name);
    if (!valid) return Error{valid.ErrorMessage()};
    const std::string file = JsonFileName(name);
    auto key = std::make_pair(type, file);
    // A hit returns the shared object without touching the disk, so a changed file is seen only
    // once its entry has been dropped.
    if (auto cached = state.cache.find(key); cached != state.cache.end()) return cached->second;

    const auto fail = [&](std::string_view why) {
        return Result<std::shared_ptr<const void>>::Fail(
            Str("Resources: '", name, "' (", (state.root / file).string(), "): ", why));
    };
    // If A's loader loads B and B's loader loads A as the same types, the second request for A
    // finds its key here and fails instead of recursing without end.
    if (state.loading.contains(key)) return fail("refers back to itself while loading");

    Result<Json> json = LoadJson(name);
    if (!json) return Error{json.ErrorMessage()};
    // Load registers a loader for the type before calling this method, so at() finds one.
    const auto loader = state.loaders.at(type); // a copy: a loader may register others
    state.loading.insert(key);
    // Removes the mark on every way out, including an exception not caught below; a key left
    // behind would make later loads of the asset fail as circular. It refers to key, which is
    // declared earlier and so outlives it.
    struct LoadingMark {
        std::set<std::pair<std::type_index, std::string>>& loading;
        const std::pair<std::type_index, std::string>& key;
        ~LoadingMark() { loading.erase(key); }
    } mark{state.loading, key};
    try {
        Result<std::shared_ptr<const void>> loaded = loader(json.Value());
        if (!loaded) return fail(loaded.ErrorMessage());
        // Only successes are stored, so a failed load is tried again on the next call. The cache
        // shares ownership with callers, whose objects survive ClearCache.
        state.cache.emplace(key, loaded.Value());
        return loaded;
    } catch (const Json::exception& e) {
        // A loader that meets a missing key or a wrong JSON type throws from the library; here
        // that becomes a failed result naming the asset and its path. Other exception types pass
        // through to the caller.
        return fail(e.what());
    }
}

} // namespace engine
