// The start scene's values, read from their file as the start-up reads them.
#include "fuzz/FuzzSupport.h"
#include "game/core/startup/StartupScenes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteAsset("startup/Preload.json", fuzz::AsText(data, size));
    (void)PreloadConfig::Load();
    return 0;
}
