/*
 * Reads the clip table and the audio manager's settings from JSON resources and writes them into
 * the manager's sound records. The clip table has to be loaded first, because sounds name their
 * clips and these are looked up in the library. Errors come back as a Status or Result; while
 * settings are applied they are also logged, and one bad sound does not keep the others from being
 * set.
 */
#include "game/core/audio/GameAudioAssets.h"

#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/audio/AudioManager.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing key counts as success and leaves the out value as it was, so the default of 1 for
// volume and pitch stands. A key that is present with null is an error, as null is not a number.
engine::Status ReadNumber(const Json& json, const char* key, float& out) {
    auto it = json.find(key);
    if (it == json.end()) return engine::Status::Success();
    if (!it->is_number()) return engine::Status::Fail(engine::Str("\"", key, "\" is not a number"));
    out = it->get<float>();
    return engine::Status::Success();
}

} // namespace

engine::Status GameAudioAssets::LoadClipTable(engine::AudioClipLibrary& library) {
    engine::Result<Json> table = engine::Resources::LoadJson(ClipTableName);
    if (!table) return engine::Status::Fail(table.ErrorMessage());
    return library.LoadFromJson(table.Value());
}

// Builds a fresh record and returns it only if every key read is valid, so a caller does not
// receive a half-filled sound.
engine::Result<AudioData> GameAudioAssets::ReadAudioData(const Json& json,
                                                         const engine::AudioClipLibrary& clips) {
    if (!json.is_object()) return engine::Error{"a sound must be an object"};
    AudioData sound;
    // Without a "clip" key the record has no clip, and Init then leaves its source without one.
    if (auto it = json.find("clip"); it != json.end()) {
        if (!it->is_string()) return engine::Error{"\"clip\" is not a clip name"};
        engine::Result<engine::AudioClip> clip = clips.Find(it->get<std::string>());
        if (!clip) return engine::Error{clip.ErrorMessage()};
        sound.audioClip = clip.Value();
    }
    if (engine::Status s = ReadNumber(json, "volume", sound.volume); !s)
        return engine::Error{s.ErrorMessage()};
    if (engine::Status s = ReadNumber(json, "pitch", sound.pitch); !s) return engine::Error{s.ErrorMessage()};
    if (auto it = json.find("loop"); it != json.end()) {
        if (!it->is_boolean()) return engine::Error{"\"loop\" is not true or false"};
        sound.loop = it->get<bool>();
    }
    return sound;
}

// Must run before the manager's LoadClips, which copies the records' values to the audio sources.
// A failed status does not mean that nothing changed: the valid entries have been applied by then.
engine::Status GameAudioAssets::ApplyManagerSettings(AudioManager& manager, const Json& settings,
                                                     const engine::AudioClipLibrary& clips) {
    if (!settings.is_object()) {
        engine::Log::Error("Audio manager settings: not an object; the scene's values are kept");
        return engine::Status::Fail("audio manager settings are not an object");
    }
    std::string problems;
    // Logs each problem on its own and joins them for the returned status, for example: no sound
    // called "horn"; thunderSound: "volume" is not a number.
    auto note = [&problems](const std::string& problem) {
        engine::Log::Error("Audio manager settings: " + problem);
        if (!problems.empty()) problems += "; ";
        problems += problem;
    };
    if (auto it = settings.find("isAudioEnabled"); it != settings.end()) {
        if (it->is_boolean())
            manager.isAudioEnabled = it->get<bool>();
        else
            note("\"isAudioEnabled\" is not true or false");
    }
    if (auto sounds = settings.find("sounds"); sounds != settings.end() && sounds->is_object()) {
        for (const auto& [name, value] : sounds->items()) {
            AudioData* target = manager.FindSoundByName(name);
            if (target == nullptr) {
                note("no sound called \"" + name + "\"");
                continue;
            }
            // On success the whole record is replaced, its source and manager handles included,
            // and keys left out of the JSON fall back to AudioData's defaults instead of the
            // scene's values. On failure the old record stays untouched.
            engine::Result<AudioData> read = ReadAudioData(value, clips);
            if (!read) {
                note(name + ": " + read.ErrorMessage());
                continue;
            }
            *target = std::move(read).Value();
        }
    } else if (sounds != settings.end()) {
        // Reached only when the key exists with another type; leaving "sounds" out is allowed and
        // changes no sound.
        note("\"sounds\" is not an object");
    }
    if (problems.empty()) return engine::Status::Success();
    return engine::Status::Fail(problems);
}

engine::Status GameAudioAssets::ApplyBundledManagerSettings(AudioManager& manager,
                                                            const engine::AudioClipLibrary& clips) {
    engine::Result<Json> settings = engine::Resources::LoadJson(ManagerSettingsName);
    if (!settings) {
        engine::Log::Error("Audio manager settings: " + settings.ErrorMessage());
        return engine::Status::Fail(settings.ErrorMessage());
    }
    // Returned without logging, since ApplyManagerSettings has already logged its problems.
    return ApplyManagerSettings(manager, settings.Value(), clips);
}
