#pragma once

#include <vector>

#include "engine/json/JsonFields.h"

// One generated row of the league table.
struct LeaderboardUser {
    int usernameIndex = 0;    // into the name pool; -1 marks the player's row
    int profilePicIndex = 0;  // into the avatar pool; -1 for the player's row
    float starsAmount = 0.0f; // whole numbers in practice

    bool operator==(const LeaderboardUser&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<LeaderboardUser>(
            "LeaderboardUser", engine::Field("usernameIndex", &LeaderboardUser::usernameIndex),
            engine::Field("profilePicIndex", &LeaderboardUser::profilePicIndex),
            engine::Field("starsAmount", &LeaderboardUser::starsAmount));
    }
};

// The saved league table. The player's own row is never stored; it joins the table when the
// table is ordered.
struct LeaderboardCache {
    std::vector<LeaderboardUser> LeaderboardUsers; // in generation order
    float playerStarsAmount = 0.0f;

    bool operator==(const LeaderboardCache&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<LeaderboardCache>(
            "LeaderboardCache", engine::Field("LeaderboardUsers", &LeaderboardCache::LeaderboardUsers),
            engine::Field("playerStarsAmount", &LeaderboardCache::playerStarsAmount));
    }
};
