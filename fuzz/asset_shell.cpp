// The UI shell's values, read from their file.
#include "fuzz/FuzzSupport.h"
#include "game/core/shell/ShellConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteAsset(std::string(ShellConfig::AssetName) + ".json", fuzz::AsText(data, size));
    (void)ShellConfig::Load();
    return 0;
}
