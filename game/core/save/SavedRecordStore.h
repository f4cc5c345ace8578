#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/PrefsStore.h"

// Whole records kept as compact JSON text under preference keys, with the policy for a stored
// text that cannot be read: it is never dropped. Its exact bytes, whatever kind of value the
// store holds them as, are copied under a backup key of their own ("<key>_corrupt", then
// "<key>_corrupt_2", "<key>_corrupt_3", ...; a text already kept is not kept twice) and an error
// naming the key is logged. A key the store fails to read is left as it is: nothing is written
// over it.
class SavedRecordStore {
public:
    enum class LoadResult {
        Loaded,     // the record holds the stored text (values that could not be applied keep their defaults)
        Missing,    // nothing is stored under the key; the record is untouched
        Damaged,    // the stored text is not a JSON object; it was kept and the record is untouched
        Unreadable, // the store could not read the key; nothing was written and the record is untouched
    };

    // Reads the text under `key` onto a new record and moves it into `record`. A text that parses
    // but holds values of the wrong type, or is stored as another kind of value than text, still
    // loads; its copy is kept as for a damaged one.
    template <class T> static LoadResult Load(engine::PrefsStore& store, std::string_view key, T& record);

    // Loads `key` into `record` (made when empty); when nothing readable is stored, `record`
    // becomes a new record, which is saved at once unless the store failed to read the key. True
    // when it was created.
    template <class T>
    static bool LoadOrCreate(engine::PrefsStore& store, std::string_view key, std::optional<T>& record) {
        if (!record) record.emplace();
        const LoadResult loaded = Load(store, key, *record);
        if (loaded == LoadResult::Loaded) return false;
        *record = T{};
        if (loaded != LoadResult::Unreadable) Save(store, key, *record);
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
    // Copies `text` under a backup key and logs "Saved data "<key>" <problem> (<reason>); ...".
    static void KeepDamagedText(engine::PrefsStore& store, std::string_view key, std::string_view text,
                                std::string_view problem, std::string_view reason, std::string_view outcome);
    static void ReportUnreadable(std::string_view key, std::string_view reason);
    // " (stored as an integer, not as text)" for a value of another kind; empty for text.
    static std::string KindNote(engine::PrefsStore::StoredKind kind);
    static std::string DescribeProblems(const engine::JsonProblems& problems);
};

template <class T>
SavedRecordStore::LoadResult SavedRecordStore::Load(engine::PrefsStore& store, std::string_view key,
                                                    T& record) {
    engine::Result<std::optional<engine::PrefsStore::StoredValue>> read = store.ReadStoredValue(key);
    if (!read) {
        ReportUnreadable(key, read.ErrorMessage());
        return LoadResult::Unreadable;
    }
    if (!read.Value()) return LoadResult::Missing;
    const std::string& text = read.Value()->bytes;
    const std::string kindNote = KindNote(read.Value()->kind);
    engine::Result<engine::Json> parsed = engine::ParseJson(text);
    if (!parsed) {
        KeepDamagedText(store, key, text, "could not be read", parsed.ErrorMessage() + kindNote,
                        "starting a new record");
        return LoadResult::Damaged;
    }
    if (!parsed.Value().is_object()) {
        KeepDamagedText(
            store, key, text, "could not be read",
            engine::Str("a JSON ", engine::JsonTypeName(parsed.Value()), " is no record", kindNote),
            "starting a new record");
        return LoadResult::Damaged;
    }
    T loaded{};
    engine::JsonProblems problems = engine::ApplyJson(parsed.Value(), loaded);
    if (!problems.empty())
        KeepDamagedText(store, key, text, "holds values that could not be read",
                        DescribeProblems(problems) + kindNote, "those values keep their defaults");
    else if (!kindNote.empty())
        KeepDamagedText(store, key, text, "is not stored as text", kindNote.substr(2, kindNote.size() - 3),
                        "its record is read from it");
    record = std::move(loaded);
    return LoadResult::Loaded;
}
