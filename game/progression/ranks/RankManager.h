#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "game/core/base/MonoManager.h"
#include "game/progression/ranks/Rank.h"

// One rank of the ladder (authored).
struct RankConfig {
    std::string icon; // sprite name of the badge
    int points = 0;   // points, counted within the previous rank, to reach this rank

    static constexpr auto Fields() {
        return engine::JsonFields<RankConfig>("RankConfig", engine::Field("icon", &RankConfig::icon),
                                              engine::Field("points", &RankConfig::points));
    }
};

// The rank ladder and the rule that climbs it: each won defence battle adds a fixed number of
// points, and reaching the next rank's threshold moves the player up one rank and, with skills in
// use, grants a few diamonds.
//
// The ladder's last entry serves only as the threshold of the rank before it. A saved rank index
// outside the ladder (a broken ladder or save) is looked up clamped to it, and no rank-up leaves
// the ladder: on its last entry the points are kept and an error is logged.
class RankManager : public MonoManager<RankManager> {
public:
    std::vector<RankConfig> oldRankConfigs; // authored; index 0 is the starting rank
    int rankPointsIncrementPerLevel = 0;    // authored
    static constexpr auto Fields() {
        return engine::JsonFields<RankManager>(
            "RankManager",
            engine::Field("rankPointsIncrementPerLevel", &RankManager::rankPointsIncrementPerLevel),
            engine::Field("oldRankConfigs", &RankManager::oldRankConfigs));
    }
    engine::Signal<int> OnRankLevelIncreased; // the new rank index

    int GetPlayerOldRankIndex() const;
    int GetPlayerRankPoints() const;
    const std::vector<RankConfig>& GetAllOldRankConfigs() const { return oldRankConfigs; }

    // Lookups, clamped to the ladder (the first or last entry; an empty entry for an empty ladder).
    const RankConfig& RankConfigAt(int rankIndex) const;
    // The points that lead from rank `rankIndex` to the next one.
    int PointsToNextRank(int rankIndex) const { return RankConfigAt(rankIndex + 1).points; }
    // Whether a rank follows `rankIndex` on the ladder.
    bool HasNextRank(int rankIndex) const;

    // Shows the saved rank on the map page and the end screen.
    void InitializeSimpleRankSystem();
    // The points of one won defence battle, a rank-up when they reach the next threshold, the
    // hand-over to the end screen and the save.
    void DoRankPointUpdate();
    void IncreaseDiamondsAmount(int amount);
    // A badge for a generated opponent: a uniformly drawn rank of the ladder.
    Rank GetRandomRank() const;
};
