// The home scene's values, read from their file beside the bundled shell values.
#include <fstream>
#include <iterator>

#include "fuzz/FuzzSupport.h"
#include "game/core/shell/ShellConfig.h"
#include "game/core/startup/StartupScenes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // Read straight from the assets folder and copied to the scratch root, because WriteAsset
    // makes that root the one resources load from.
    std::ifstream in(std::string(FLAK_ASSETS_DIR) + "/" + ShellConfig::AssetName + ".json", std::ios::binary);
    const std::string shell{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fuzz::WriteAsset(std::string(ShellConfig::AssetName) + ".json", shell);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only the scene file is rewritten for each input; the shell copy stays from start-up.
    fuzz::WriteAsset(std::string(MainSceneConfig::AssetName) + ".json", fuzz::AsText(data, size));
    (void)MainSceneConfig::Load();
    return 0;
}
