// The audio manager's sounds, each read as the manager's settings read it, against the bundled
// clip table.
#include "engine/audio/AudioClipLibrary.h"
#include "engine/resources/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/audio/GameAudioAssets.h"

namespace {
// Filled once at start and then reused for every input.
engine::AudioClipLibrary clips;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // This must come before the first WriteAsset, which moves the resource root to the scratch
    // folder, away from the bundled table.
    if (!GameAudioAssets::LoadClipTable(clips)) fuzz::Fail("the bundled clip table does not load");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteAsset(std::string(GameAudioAssets::ManagerSettingsName) + ".json", fuzz::AsText(data, size));
    engine::Result<engine::Json> settings = engine::Resources::LoadJson(GameAudioAssets::ManagerSettingsName);
    // Input that does not parse, or whose top level or "sounds" value is not an object, ends the
    // run normally; only well-shaped tables reach ReadAudioData.
    if (!settings || !settings.Value().is_object()) return 0;
    const auto sounds = settings.Value().find("sounds");
    if (sounds == settings.Value().end() || !sounds->is_object()) return 0;
    for (const auto& [name, value] : sounds->items())
        (void)GameAudioAssets::ReadAudioData(value, clips);
    return 0;
}
