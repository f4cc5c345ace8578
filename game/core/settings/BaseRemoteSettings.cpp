/*
 * Init asks whichever SDK GameServices answers at that moment, so the real one must be registered
 * with SetSdk first.
 */
#include "game/core/settings/BaseRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Base {

BaseRemoteSettings BaseRemoteSettings::config;

void BaseRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<BaseRemoteSettings>();
}

const BaseRemoteSettings& BaseRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Base
