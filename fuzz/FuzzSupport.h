#pragma once

// What the fuzz targets share: a quiet log, a check that stops the run at once (the fuzzer
// records the input), and the checks every saved record must pass.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/core/save/PrefsKeys.h"
#include "game/core/save/SavedRecordStore.h"

namespace fuzz {

// Drops log lines: a target logs on most inputs, and printing them slows the run.
void QuietLog();

// Ends the run as a crash, which the fuzzer reports with the input that caused it.
[[noreturn]] void Fail(std::string_view what);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of its own for asset files under the system temp folder, made once per process.
const std::filesystem::path& ScratchFolder();
// Writes `text` as the file `name` below the scratch folder's "assets" root, which becomes the
// resource root.
void WriteAsset(std::string_view name, std::string_view text);

// The saved-record loader on a stored text: it must load or refuse it, never crash; the text
// must still be in the store afterwards (under its key or a backup); and whatever was loaded
// must save to a text that loads back to the same record without a problem.
template <class T> void CheckSavedRecord(std::string_view key, std::string_view text) {
    engine::MemoryPrefsStore store;
    if (!store.SetString(key, text)) Fail("the memory store refused a write");
    T record{};
    const SavedRecordStore::LoadResult loaded = SavedRecordStore::Load(store, key, record);
    bool kept = store.GetString(key) == std::string(text);
    for (int n = 1; !kept && store.HasKey(PrefsKeys::CorruptKey(key, n)); ++n)
        kept = store.GetString(PrefsKeys::CorruptKey(key, n)) == std::string(text);
    if (!kept) Fail("the stored text was lost");
    if (loaded != SavedRecordStore::LoadResult::Loaded) return;

    const std::string saved = engine::ToJsonText(record);
    engine::JsonProblems problems;
    engine::Result<T> again = engine::FromJsonText<T>(saved, &problems);
    if (!again) Fail("a saved record does not parse: " + again.ErrorMessage());
    if (!problems.empty())
        Fail("a saved record reads back with a problem: " + engine::Describe(problems.front()));
    if (!(again.Value() == record)) Fail("a saved record reads back as another record");
}

} // namespace fuzz
