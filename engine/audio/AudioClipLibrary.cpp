/*
 * Turns a JSON table into named clips and looks them up by name. Text is parsed first and then
 * takes the same path as an already parsed table, where entries are checked into a temporary list
 * before the map is touched. Failures come back as a Status or Result with a message.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace engine {

void AudioClipLibrary::Add(const AudioClip& clip) {
    // A plain insert would keep the old length for a name that is already known.
    clips.insert_or_assign(clip.Name(), clip);
}

Status AudioClipLibrary::LoadFromJson(const nlohmann::ordered_json& table) {
    if (!table.is_object()) return Status::Fail("Audio clip table must be a JSON object of names to lengths");
    std::vector<AudioClip> loaded;
    loaded.reserve(table.size());
    for (const auto& [clipName, value] : table.items()) {
        if (clipName.empty()) return Status::Fail("Audio clip table has an entry without a name");
        if (!value.is_number())
            return Status::Fail(Str("Audio clip \"", clipName, "\" needs a length in seconds"));
        const double seconds = value.get<double>();
        // A length past the largest float would become infinite once stored.
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > std::numeric_limits<float>::max())
            return Status::Fail(Str("Audio clip \"", clipName, "\" has an invalid length ", seconds));
        loaded.emplace_back(clipName, static_cast<float>(seconds));
    }
    // Reached only when all entries passed, so a bad third entry keeps the first two out of the
    // map as well.
    for (const AudioClip& clip : loaded)
        Add(clip);
    return Status::Success();
}

Status AudioClipLibrary::LoadFromJsonText(std::string_view text) {
    Result<Json> table = ParseJson(text);
    if (!table) return Status::Fail(Str("Audio clip table is not valid JSON: ", table.ErrorMessage()));
    return LoadFromJson(table.Value());
}

Result<AudioClip> AudioClipLibrary::Find(std::string_view clipName) const {
    // The map's transparent comparator lets a string_view search without building a std::string.
    auto it = clips.find(clipName);
    if (it == clips.end()) return Result<AudioClip>::Fail(Str("Unknown audio clip \"", clipName, "\""));
    return it->second;
}

bool AudioClipLibrary::Has(std::string_view clipName) const {
    return clips.find(clipName) != clips.end();
}

} // namespace engine
