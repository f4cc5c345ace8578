// The start scene's values, read from their file as the start-up reads them.
#include <exception>

#include "fuzz/FuzzSupport.h"
#include "game/core/base/SceneAsset.h"
#include "game/core/startup/Preload.h"
#include "game/home/scenes/StartupScenes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteAsset(std::string(StartupScenes::PreloadAssetName) + ".json", fuzz::AsText(data, size));
    auto values = SceneAsset::Load(StartupScenes::PreloadAssetName, "Start scene values");
    if (!values) return 0;
    try {
        values.Value().Check<Preload>();
    } catch (const std::exception&) {
        // Values that the checks refuse are reported by their exception: an expected outcome.
    }
    return 0;
}
