// The quality tiers asset, read from its file as the start-up reads it.
#include "fuzz/FuzzSupport.h"
#include "game/core/quality/QualityTiersAsset.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteAsset(std::string(QualityTiersAsset::DefaultName) + ".json", fuzz::AsText(data, size));
    (void)QualityTiersAsset::Load();
    return 0;
}
