#pragma once

#include "engine/routine/Task.h"
#include "game/core/base/MonoManager.h"

// The local leaderboard of generated players.
//
// FIXME: generation, leagues and the table view come with the leaderboard feature.
class LeaderboardManager : public MonoManager<LeaderboardManager> {
public:
    // The stars won by the last battle; the game flow reads it after the battle and resets it.
    int prevLevelCollectedStarsAmount = 0;

    // Adds the stars to the saved cache, saves it and completes once the player's place-change
    // animation, if any, has finished.
    [[nodiscard]] engine::Task<void> CollectStars(int deltaAmount);
};
