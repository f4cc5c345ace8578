#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Result.h"

namespace engine {

// The clips the game may play, by name. The table comes from the game or from assets/ as a
// JSON object of clip names to lengths in seconds: {"button_click": 0.25, "menu_theme": 92}.
class AudioClipLibrary {
public:
    // Adds or replaces a clip.
    void Add(const AudioClip& clip);
    // Adds every clip of the table, or none when any entry is malformed.
    [[nodiscard]] Status LoadFromJson(const nlohmann::ordered_json& table);
    [[nodiscard]] Status LoadFromJsonText(std::string_view text);

    // An unknown name is an error naming the clip, never a crash.
    [[nodiscard]] Result<AudioClip> Find(std::string_view clipName) const;
    bool Has(std::string_view clipName) const;
    std::size_t Count() const { return clips.size(); }
    void Clear() { clips.clear(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips;
};

} // namespace engine
