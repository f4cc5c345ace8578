#pragma once

#include <memory>
#include <string>

#include "engine/localization/IDeviceLanguageSource.h"

namespace engine {

// The registered device language source; the environment's until another one is set.
class DeviceLanguage {
public:
    // An empty pointer goes back to the environment source.
    static void SetSource(std::shared_ptr<IDeviceLanguageSource> source);
    static const IDeviceLanguageSource& Source();
    static std::string SystemLanguage() { return Source().SystemLanguage(); }
    static void Reset() { SetSource(nullptr); }
};

} // namespace engine
