/*
 * The static config holds the defaults until Init overwrites it with the SDK's record; GetConfig
 * only reads it and never fetches.
 */
#include "game/core/settings/BoostersRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Armory {

BoostersRemoteSettings BoostersRemoteSettings::config;

void BoostersRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<BoostersRemoteSettings>();
}

const BoostersRemoteSettings& BoostersRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Armory
