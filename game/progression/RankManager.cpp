#include "game/progression/RankManager.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "game/core/save/DataManager.h"
#include "game/progression/OldBattleEndView.h"
#include "game/records/GameData.h"

namespace {

DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "RankManager: no DataManager holds the saved game");
    return *data;
}

} // namespace

int RankManager::GetPlayerOldRankIndex() const {
    return Data().GameData().oldRankIndex;
}

int RankManager::GetPlayerRankPoints() const {
    return Data().GameData().rankPoints;
}

void RankManager::InitializeSimpleRankSystem() {
    // FIXME: RankUIController.SetRank on the map page's widget once the rank widgets exist.
    if (OldBattleEndView* endView = OldBattleEndView::Instance()) endView->SetRank();
}

void RankManager::DoRankPointUpdate() {
    DataManager& data = Data();
    const int n = static_cast<int>(oldRankConfigs.size());
    const int i = GetPlayerOldRankIndex();
    // On the last two ranks the points of earlier battles are not carried.
    const int oldPoints = i < n - 2 ? GetPlayerRankPoints() : 0;
    const int newPoints = oldPoints + rankPointsIncrementPerLevel;
    OldBattleEndView* endView = OldBattleEndView::Instance();
    if (endView != nullptr) endView->UpdateRankPoints(oldPoints, newPoints, i);

    int keptPoints = newPoints;
    int diamonds = 0;
    if (i + 1 < n) {
        const int need = oldRankConfigs[static_cast<std::size_t>(i + 1)].points;
        if (newPoints >= need) {
            data.IncreasePlayerOldRank();
            OnRankLevelIncreased.Emit(i + 1);
            keptPoints = newPoints - need;
            // FIXME: with skills in use, SkillManager.GetDiamondsForRank() diamonds through
            // IncreaseDiamondsAmount once the skills exist.
        }
    } else {
        // A ladder without a next rank cannot be climbed; the points are kept.
        engine::Log::Error(engine::Str("RankManager: rank ", i, " has no next rank in ", n, " rank configs"));
    }
    if (endView != nullptr) endView->PrepareCollectedDiamondsAnimation(diamonds);
    data.SetPlayerRankPoints(keptPoints);
}

void RankManager::IncreaseDiamondsAmount(int amount) {
    Data().UpdateDiamondsAmount(amount);
}
