// The audio clip table, read from its file into a clip library.
#include "engine/audio/AudioClipLibrary.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/audio/GameAudioAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteAsset(std::string(GameAudioAssets::ClipTableName) + ".json", fuzz::AsText(data, size));
    engine::AudioClipLibrary clips;
    (void)GameAudioAssets::LoadClipTable(clips);
    return 0;
}
