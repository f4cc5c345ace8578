// The loader of the saved record VersionCacheData, as DataManager reads it at start.
#include "fuzz/FuzzSupport.h"
#include "game/records/SmallRecords.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckSavedRecord<VersionCacheData>("version_cache_data7.0.1", fuzz::AsText(data, size));
    return 0;
}
