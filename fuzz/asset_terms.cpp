// A language's term file, read into the localization runtime.
#include "engine/localization/Localization.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Localization& terms = engine::Localization::Instance();
    // The instance is shared by all runs in the process, so it is reset first to keep one input's
    // terms from affecting the next.
    terms.Reset();
    if (terms.LoadLanguageFromText("French", fuzz::AsText(data, size), "fuzz input")) {
        (void)terms.SetCurrentLanguage("French");
        (void)terms.Translate("You");
    }
    return 0;
}
