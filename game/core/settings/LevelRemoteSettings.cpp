/*
 * Init fills the static config from the current SDK, and GetConfig exposes it by const reference,
 * so readers share one set of values.
 */
#include "game/core/settings/LevelRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::BattleGameplay {

LevelRemoteSettings LevelRemoteSettings::config;

void LevelRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<LevelRemoteSettings>();
}

const LevelRemoteSettings& LevelRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::BattleGameplay
