/*
 * Works on the saved rank index and points, which it reads from and writes to DataManager on each
 * use, so no copy is kept here. A won battle goes through DoRankPointUpdate, which tells the end
 * screen the old and new points first, then settles a rank-up, then hands over the diamonds and
 * saves the points. The ladder lookups clamp, so a bad index still gives an entry.
 */
#include "game/progression/ranks/RankManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "game/armory/skills/SkillManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "game/progression/map/MapPageUI.h"
#include "game/progression/ranks/RankUIController.h"
#include "game/records/GameData.h"

namespace {

DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "RankManager: no DataManager holds the saved game");
    return *data;
}

bool AreSkillsAvailable() {
    return SkillManager::AreSkillsAvailable();
}
int GetDiamondsForRank() {
    return SkillManager::GetDiamondsForRank();
}

} // namespace

int RankManager::GetPlayerOldRankIndex() const {
    return Data().GameData().oldRankIndex;
}

int RankManager::GetPlayerRankPoints() const {
    return Data().GameData().rankPoints;
}

// The static empty entry lets the reference stay valid after the call when the ladder is empty.
// With 5 entries, index 7 gives entry 4 and index -1 gives entry 0.
const RankConfig& RankManager::RankConfigAt(int rankIndex) const {
    static const RankConfig none;
    if (oldRankConfigs.empty()) return none;
    const int last = static_cast<int>(oldRankConfigs.size()) - 1;
    return oldRankConfigs[static_cast<std::size_t>(std::clamp(rankIndex, 0, last))];
}

bool RankManager::HasNextRank(int rankIndex) const {
    return rankIndex >= 0 && rankIndex + 1 < static_cast<int>(oldRankConfigs.size());
}

void RankManager::InitializeSimpleRankSystem() {
    if (MapPageUI* map = MapPageUI::Instance())
        if (RankUIController* widget = map->_rankUIController.Get()) widget->SetRank();
    if (OldBattleEndView* endView = OldBattleEndView::Instance()) endView->SetRank();
}

void RankManager::DoRankPointUpdate() {
    DataManager& data = Data();
    const int n = static_cast<int>(oldRankConfigs.size());
    // With 5 configs, ranks 0 to 2 carry their points, while ranks 3 and 4 start from 0 at each
    // battle.
    const int i = GetPlayerOldRankIndex();
    // On the last two ranks the points of earlier battles are not carried.
    const int oldPoints = i < n - 2 ? GetPlayerRankPoints() : 0;
    const int newPoints = oldPoints + rankPointsIncrementPerLevel;
    OldBattleEndView* endView = OldBattleEndView::Instance();
    if (endView != nullptr) endView->UpdateRankPoints(oldPoints, newPoints, i);

    int keptPoints = newPoints;
    int diamonds = 0;
    if (HasNextRank(i)) {
        const int need = PointsToNextRank(i);
        // One call climbs one rank at most. With 90 points, 20 added and 100 needed, 110 reaches
        // the threshold and 10 are kept for the new rank. The local i still holds the old index
        // after the increase, hence i + 1 in the signal.
        if (newPoints >= need) {
            data.IncreasePlayerOldRank();
            OnRankLevelIncreased.Emit(i + 1);
            keptPoints = newPoints - need;
            if (AreSkillsAvailable()) {
                diamonds = GetDiamondsForRank();
                IncreaseDiamondsAmount(diamonds);
            }
        }
    } else {
        // The top of the ladder (or a saved index outside it): no rank to climb to.
        engine::Log::Error(engine::Str("RankManager: rank ", i, " has no next rank in ", n, " rank configs"));
    }
    if (endView != nullptr) endView->PrepareCollectedDiamondsAnimation(diamonds);
    data.SetPlayerRankPoints(keptPoints);
}

void RankManager::IncreaseDiamondsAmount(int amount) {
    Data().UpdateDiamondsAmount(amount);
}

Rank RankManager::GetRandomRank() const {
    Rank rank;
    if (oldRankConfigs.empty()) return rank;
    const int k = engine::Random::Range(0, static_cast<int>(oldRankConfigs.size()));
    rank.icon = oldRankConfigs[static_cast<std::size_t>(k)].icon;
    // The drawn index counts from 0 and the shown rank from 1, so entry 0 is named "Rank: 1".
    rank.name = engine::Str("Rank: ", k + 1);
    return rank;
}
