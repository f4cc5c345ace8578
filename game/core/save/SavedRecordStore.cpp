#include "game/core/save/SavedRecordStore.h"

#include "engine/core/Log.h"
#include "game/core/save/PrefsKeys.h"

bool SavedRecordStore::SaveText(engine::PrefsStore& store, std::string_view key, std::string_view text) {
    engine::Status written = store.SetString(key, text);
    if (written) return true;
    engine::Log::Error(engine::Str("Could not save \"", key, "\": ", written.ErrorMessage()));
    return false;
}

std::optional<std::string> SavedRecordStore::ReadText(const engine::PrefsStore& store, std::string_view key) {
    if (std::optional<std::string> text = store.GetString(key)) return text;
    if (!store.HasKey(key)) return std::nullopt;
    if (std::optional<int> number = store.GetInt(key)) return std::to_string(*number);
    if (std::optional<float> number = store.GetFloat(key)) return engine::Str(*number);
    // Present but of no readable kind: read as an empty text, which is damaged.
    return std::string();
}

void SavedRecordStore::KeepDamagedText(engine::PrefsStore& store, std::string_view key, std::string_view text,
                                       std::string_view problem, std::string_view reason,
                                       std::string_view outcome) {
    const std::string backupKey = PrefsKeys::CorruptKey(key);
    engine::Status kept = store.SetString(backupKey, text);
    if (kept) {
        engine::Log::Error(engine::Str("Saved data \"", key, "\" ", problem, " (", reason,
                                       "); kept its text under \"", backupKey, "\", ", outcome));
    } else {
        engine::Log::Error(engine::Str("Saved data \"", key, "\" ", problem, " (", reason,
                                       ") and could not be kept under \"", backupKey,
                                       "\": ", kept.ErrorMessage(), "; ", outcome));
    }
}

std::string SavedRecordStore::DescribeProblems(const engine::JsonProblems& problems) {
    std::string text;
    for (const engine::JsonProblem& problem : problems) {
        if (!text.empty()) text += "; ";
        text += engine::Describe(problem);
    }
    return text;
}
