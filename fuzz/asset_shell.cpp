// The UI shell's values, read from their file beside the bundled home scene values.
#include <exception>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzSupport.h"
#include "game/home/scenes/StartupScenes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    std::ifstream in(std::string(FLAK_ASSETS_DIR) + "/" + MainSceneAssets::AssetName + ".json",
                     std::ios::binary);
    const std::string scene{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fuzz::WriteAsset(std::string(MainSceneAssets::AssetName) + ".json", scene);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteAsset(std::string(MainSceneAssets::ShellAssetName) + ".json", fuzz::AsText(data, size));
    try {
        (void)MainSceneAssets::Load();
    } catch (const std::exception&) {
        // Values that the checks refuse are reported by their exception: an expected outcome.
    }
    return 0;
}
