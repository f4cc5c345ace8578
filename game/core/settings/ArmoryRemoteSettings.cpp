/*
 * Init replaces the whole static config with the SDK's record, so references from GetConfig stay
 * valid and show the new values.
 */
#include "game/core/settings/ArmoryRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Armory {

ArmoryRemoteSettings ArmoryRemoteSettings::config;

void ArmoryRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<ArmoryRemoteSettings>();
}

const ArmoryRemoteSettings& ArmoryRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Armory
