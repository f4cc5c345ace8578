#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "game/core/audio/AudioData.h"

namespace engine {
class AudioClipLibrary;
}
class AudioManager;

// The authored audio data in assets/audio/: the clip table (every sound's name and length)
// and the audio manager's scene values (each sound's clip, volume, pitch and loop flag, and
// the starting sound-effects switch).
class GameAudioAssets {
public:
    static constexpr const char* ClipTableName = "audio/clips";
    static constexpr const char* ManagerSettingsName = "audio/AudioManager";

    // Adds every clip of the table to the library, or none when the table is broken.
    [[nodiscard]] static engine::Status LoadClipTable(engine::AudioClipLibrary& library);

    // One sound: {"clip": name, "volume": v, "pitch": p, "loop": b}; missing keys keep the
    // record's defaults, a clip the library lacks is an error.
    [[nodiscard]] static engine::Result<AudioData> ReadAudioData(const nlohmann::ordered_json& json,
                                                                 const engine::AudioClipLibrary& clips);

    // Sets the manager's sounds from the settings; call before the manager is created (its
    // object inactive), as a scene build does. Broken entries are logged and left at their
    // defaults, the others are applied; the result names every problem.
    [[nodiscard]] static engine::Status ApplyManagerSettings(AudioManager& manager,
                                                             const nlohmann::ordered_json& settings,
                                                             const engine::AudioClipLibrary& clips);
    // The same with the bundled settings file.
    [[nodiscard]] static engine::Status ApplyBundledManagerSettings(AudioManager& manager,
                                                                    const engine::AudioClipLibrary& clips);
};
