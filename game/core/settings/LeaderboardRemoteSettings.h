#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Leaderboard {

// The leaderboard's star mode. Fetched from the publisher SDK once at start; read through `config`.
class LeaderboardRemoteSettings {
public:
    static LeaderboardRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const LeaderboardRemoteSettings& GetConfig();

    bool leaderboardWithStars = false;

    static constexpr auto Fields() {
        return engine::JsonFields<LeaderboardRemoteSettings>(
            "LeaderboardRemoteSettings",
            engine::Field("leaderboardWithStars", &LeaderboardRemoteSettings::leaderboardWithStars));
    }
};

} // namespace Brevanta::Leaderboard
