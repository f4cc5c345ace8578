#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/PrefsStore.h"

// Whole records kept as compact JSON text under preference keys, with the policy for a stored
// text that cannot be read: it is never dropped. Its exact text is copied under
// "<key>_corrupt" and an error naming the key is logged.
class SavedRecordStore {
public:
    enum class LoadResult {
        Loaded,  // the record holds the stored text (values that could not be applied keep their defaults)
        Missing, // nothing is stored under the key; the record is untouched
        Damaged, // the stored text is not a JSON object; it was kept and the record is untouched
    };

    // Reads the text under `key` onto a new record and moves it into `record`. A text that parses
    // but holds values of the wrong type still loads; its copy is kept as for a damaged one.
    template <class T> static LoadResult Load(engine::PrefsStore& store, std::string_view key, T& record);

    // Loads `key` into `record` (made when empty); when nothing readable is stored, `record`
    // becomes a new record, which is saved at once. True when it was created.
    template <class T>
    static bool LoadOrCreate(engine::PrefsStore& store, std::string_view key, std::optional<T>& record) {
        if (!record) record.emplace();
        if (Load(store, key, *record) == LoadResult::Loaded) return false;
        *record = T{};
        Save(store, key, *record);
        return true;
    }
    // The record, loaded (or created) on first use.
    template <class T>
    static T& LoadedRecord(engine::PrefsStore& store, std::string_view key, std::optional<T>& record) {
        if (!record) LoadOrCreate(store, key, record);
        return *record;
    }

    // Writes the record's text under `key`; a write the store refuses is logged with the key and
    // answers false.
    template <class T> static bool Save(engine::PrefsStore& store, std::string_view key, const T& record) {
        return SaveText(store, key, engine::ToJsonText(record));
    }
    static bool SaveText(engine::PrefsStore& store, std::string_view key, std::string_view text);

private:
    // The stored value as text: the string, or an integer or float written under the key by
    // mistake; nothing when the key is missing.
    static std::optional<std::string> ReadText(const engine::PrefsStore& store, std::string_view key);
    // Copies `text` under the backup key and logs "Saved data "<key>" <problem> (<reason>); ...".
    static void KeepDamagedText(engine::PrefsStore& store, std::string_view key, std::string_view text,
                                std::string_view problem, std::string_view reason, std::string_view outcome);
    static std::string DescribeProblems(const engine::JsonProblems& problems);
};

template <class T>
SavedRecordStore::LoadResult SavedRecordStore::Load(engine::PrefsStore& store, std::string_view key,
                                                    T& record) {
    std::optional<std::string> text = ReadText(store, key);
    if (!text) return LoadResult::Missing;
    engine::Result<engine::Json> parsed = engine::ParseJson(*text);
    if (!parsed) {
        KeepDamagedText(store, key, *text, "could not be read", parsed.ErrorMessage(),
                        "starting a new record");
        return LoadResult::Damaged;
    }
    if (!parsed.Value().is_object()) {
        KeepDamagedText(store, key, *text, "could not be read",
                        engine::Str("a JSON ", engine::JsonTypeName(parsed.Value()), " is no record"),
                        "starting a new record");
        return LoadResult::Damaged;
    }
    T loaded{};
    engine::JsonProblems problems = engine::ApplyJson(parsed.Value(), loaded);
    if (!problems.empty())
        KeepDamagedText(store, key, *text, "holds values that could not be read", DescribeProblems(problems),
                        "those values keep their defaults");
    record = std::move(loaded);
    return LoadResult::Loaded;
}
