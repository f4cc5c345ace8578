/*
 * Init takes a snapshot of the SDK's record into the static config; registering another SDK later
 * changes nothing until Init runs again.
 */
#include "game/core/settings/CardSystemRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::CardSystem {

CardSystemRemoteSettings CardSystemRemoteSettings::config;

void CardSystemRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<CardSystemRemoteSettings>();
}

const CardSystemRemoteSettings& CardSystemRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::CardSystem
