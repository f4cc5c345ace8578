/*
 * Replaces the whole static record on Init; a reader that comes earlier sees the defaults, with
 * the three features off.
 */
#include "game/core/settings/ShopRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Shop {

ShopRemoteSettings ShopRemoteSettings::config;

void ShopRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<ShopRemoteSettings>();
}

const ShopRemoteSettings& ShopRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Shop
