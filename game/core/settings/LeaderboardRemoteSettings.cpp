/*
 * Init assigns the SDK's record over the static config as a whole, so values changed by hand
 * beforehand do not survive it.
 */
#include "game/core/settings/LeaderboardRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Leaderboard {

LeaderboardRemoteSettings LeaderboardRemoteSettings::config;

void LeaderboardRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<LeaderboardRemoteSettings>();
}

const LeaderboardRemoteSettings& LeaderboardRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Leaderboard
