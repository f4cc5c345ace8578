/*
 * Gives fuzz targets a silent log, a fatal check and a scratch resource root, so that input bytes
 * reach the asset loaders as ordinary files.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <fstream>

#include "engine/resources/Resources.h"

namespace fuzz {

void QuietLog() {
    engine::Log::SetSink([](const engine::LogEntry&) {});
}

void Fail(std::string_view what) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        // mkdtemp replaces the trailing X characters in place, so the pattern must be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "flak-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) Fail("no scratch folder");
        std::filesystem::path made = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return made;
    }();
    return folder;
}

void WriteAsset(std::string_view name, std::string_view text) {
    const std::filesystem::path root = ScratchFolder() / "assets";
    const std::filesystem::path file = root / std::string(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) Fail("an asset file could not be written");
    if (engine::Resources::Root() != root) engine::Resources::SetRoot(root);
    // Targets rewrite the same name for each input, so cached results must go or a later load
    // could return the earlier content.
    engine::Resources::ClearCache();
}

} // namespace fuzz
