/*
 * Keeps one process-wide source pointer and falls back to the environment whenever that pointer is
 * empty.
 */
#include "engine/localization/DeviceLanguage.h"

#include "engine/localization/EnvironmentDeviceLanguage.h"

namespace engine {

namespace {

std::shared_ptr<IDeviceLanguageSource>& Registered() {
    static std::shared_ptr<IDeviceLanguageSource> source;
    return source;
}

} // namespace

void DeviceLanguage::SetSource(std::shared_ptr<IDeviceLanguageSource> source) {
    Registered() = std::move(source);
}

// A reference kept across SetSource may outlive the source it names.
const IDeviceLanguageSource& DeviceLanguage::Source() {
    static const EnvironmentDeviceLanguage environment;
    if (Registered()) return *Registered();
    return environment;
}

} // namespace engine
