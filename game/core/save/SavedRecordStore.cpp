/*
 * Writes record texts to the store and keeps copies of texts that could not be fully read. Load
 * calls KeepDamagedText before it reports a damaged text, and LoadOrCreate then saves a new record
 * over the original key, so the copy has to come first. Store failures are logged here.
 */
#include "game/core/save/SavedRecordStore.h"

#include "engine/core/Log.h"
#include "game/core/save/PrefsKeys.h"

namespace {

// The backup key for `text`: the first free one of "<key>_corrupt", "<key>_corrupt_2", ...,
// or the one that already holds exactly these bytes (`alreadyKept`).
std::optional<std::string> BackupKeyFor(const engine::PrefsStore& store, std::string_view key,
                                        std::string_view text, bool& alreadyKept) {
    constexpr int MostBackups = 10000;
    alreadyKept = false;
    // Stops at the first free key: with other text under "k_corrupt" and nothing under
    // "k_corrupt_2", number 2 is returned.
    for (int number = 1; number <= MostBackups; ++number) {
        std::string candidate = PrefsKeys::CorruptKey(key, number);
        engine::Result<std::optional<engine::PrefsStore::StoredValue>> held =
            store.ReadStoredValue(candidate);
        if (!held) continue; // a backup that cannot be read is left alone
        if (!held.Value()) return candidate;
        // The same damaged text can be met at each start until its record is saved again; this
        // match stops it from taking a new key each time.
        if (held.Value()->bytes == text) {
            alreadyKept = true;
            return candidate;
        }
    }
    // Reached when each key tried holds other bytes or cannot be read.
    return std::nullopt;
}

} // namespace

bool SavedRecordStore::SaveText(engine::PrefsStore& store, std::string_view key, std::string_view text) {
    engine::Status written = store.SetString(key, text);
    if (written) return true;
    engine::Log::Error(engine::Str("Could not save \"", key, "\": ", written.ErrorMessage()));
    return false;
}

std::string SavedRecordStore::KindNote(engine::PrefsStore::StoredKind kind) {
    switch (kind) {
    case engine::PrefsStore::StoredKind::String:
        return {};
    case engine::PrefsStore::StoredKind::Int:
        // Load cuts the leading " (" and the closing ")" off this note for one of its messages, so
        // the notes must keep that shape.
        return " (stored as an integer, not as text)";
    case engine::PrefsStore::StoredKind::Float:
        return " (stored as a number, not as text)";
    case engine::PrefsStore::StoredKind::Other:
        break;
    }
    return " (stored as a value of no known kind, not as text)";
}

void SavedRecordStore::ReportUnreadable(std::string_view key, std::string_view reason) {
    engine::Log::Error(engine::Str("Saved data \"", key, "\" could not be read (", reason,
                                   "); it is kept as it is and nothing is saved over it"));
}

void SavedRecordStore::KeepDamagedText(engine::PrefsStore& store, std::string_view key, std::string_view text,
                                       std::string_view problem, std::string_view reason,
                                       std::string_view outcome) {
    bool alreadyKept = false;
    const std::optional<std::string> backupKey = BackupKeyFor(store, key, text, alreadyKept);
    // Starts as success when a key was found, so an already kept text needs no write. Success
    // implies a key, which the dereference of backupKey below relies on.
    engine::Status kept =
        backupKey ? engine::Status::Success() : engine::Status::Fail("every backup key is taken");
    if (backupKey && !alreadyKept) kept = store.SetString(*backupKey, text);
    if (kept) {
        engine::Log::Error(engine::Str("Saved data \"", key, "\" ", problem, " (", reason,
                                       "); kept its text under \"", *backupKey, "\", ", outcome));
    } else {
        // With no key found, the message names the first backup key.
        engine::Log::Error(engine::Str(
            "Saved data \"", key, "\" ", problem, " (", reason, ") and could not be kept under \"",
            backupKey.value_or(PrefsKeys::CorruptKey(key)), "\": ", kept.ErrorMessage(), "; ", outcome));
    }
}

std::string SavedRecordStore::DescribeProblems(const engine::JsonProblems& problems) {
    std::string text;
    for (const engine::JsonProblem& problem : problems) {
        // Problems A and B read "A; B"; an empty list gives an empty text.
        if (!text.empty()) text += "; ";
        text += engine::Describe(problem);
    }
    return text;
}
