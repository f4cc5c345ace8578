#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "game/core/base/MonoManager.h"

// One rank of the ladder (authored).
struct RankConfig {
    std::string icon;  // sprite name of the badge
    int points = 0;    // points, counted within the previous rank, to reach this rank

    static constexpr auto Fields() {
        return engine::JsonFields<RankConfig>("RankConfig", engine::Field("icon", &RankConfig::icon),
                                              engine::Field("points", &RankConfig::points));
    }
};

// The rank ladder and the rule that climbs it: each won defence battle adds a fixed number of
// points, and reaching the next rank's threshold moves the player up one rank.
//
// FIXME: the rank widgets and the skill diamonds of a rank-up come with the rank widgets and
// the skills.
class RankManager : public MonoManager<RankManager> {
public:
    std::vector<RankConfig> oldRankConfigs;  // authored; index 0 is the starting rank
    int rankPointsIncrementPerLevel = 0;     // authored
    static constexpr auto Fields() {
        return engine::JsonFields<RankManager>(
            "RankManager", engine::Field("rankPointsIncrementPerLevel", &RankManager::rankPointsIncrementPerLevel),
            engine::Field("oldRankConfigs", &RankManager::oldRankConfigs));
    }
    engine::Signal<int> OnRankLevelIncreased;  // the new rank index

    int GetPlayerOldRankIndex() const;
    int GetPlayerRankPoints() const;
    const std::vector<RankConfig>& GetAllOldRankConfigs() const { return oldRankConfigs; }

    // Shows the saved rank on the map page and the end screen.
    void InitializeSimpleRankSystem();
    // The points of one won defence battle, a rank-up when they reach the next threshold, the
    // hand-over to the end screen and the save.
    void DoRankPointUpdate();
    void IncreaseDiamondsAmount(int amount);
};
