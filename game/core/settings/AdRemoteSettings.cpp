/*
 * Init copies the SDK's record into the static config; GetConfig returns that same object, so
 * before Init it shows the defaults.
 */
#include "game/core/settings/AdRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Monetization {

AdRemoteSettings AdRemoteSettings::config;

void AdRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<AdRemoteSettings>();
}

const AdRemoteSettings& AdRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Monetization
