#include "game/progression/map/MapManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/progression/map/MapPageController.h"
#include "game/progression/services/IProgressionFlow.h"

namespace {

// The gold of the next boss level, which every boss badge of the map shows: asked only when boss
// badges can show (the draw reseeds the engine's generator).
int BossGoldAmount() {
    if (!Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable) return 0;
    if (!Brevanta::BattleGameplay::LevelRemoteSettings::config.bossLevelsAvailable) return 0;
    DataManager* data = DataManager::Instance();
    if (data == nullptr) return 0;
    return GameServices::Get<IProgressionFlow>().GetGoldAmountWithBossNumber(data->GetBossLevelNumber());
}

} // namespace

void MapManager::Initialize() {
    // A second pass covers a page list that changed under the first; a map that still has no page
    // for the current level is broken and is reported instead of being laid out for ever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!LayOut()) {
            engine::Log::Error("MapManager: the map has no level button to lay the levels out on");
            return;
        }
        ToggleShowMap(false);
        if (IsAnyPageActive()) return;
    }
    engine::Log::Error(engine::Str("MapManager: no map page holds level ", currentLevelIndex + 1,
                                   " after laying the map out twice"));
}

bool MapManager::LayOut() {
    if (DataManager* data = DataManager::Instance()) currentLevelIndex = data->GetTotalLevelNumber();
    const MapPageController* first = _pages.empty() ? nullptr : _pages.front().Get();
    const int blockSize = first != nullptr ? static_cast<int>(_pages.size()) * first->LevelCount() : 0;
    if (blockSize <= 0) return false;
    const int current = currentLevelIndex > 0 ? currentLevelIndex : 0;
    int levelIndex = blockSize * (current / blockSize);
    const int bossGold = BossGoldAmount();
    for (const auto& handle : _pages)
        if (MapPageController* page = handle.Get()) page->Initialize(levelIndex, bossGold);
    return true;
}

void MapManager::ToggleShowMap(bool /*state*/) {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        MapPageController* page = _pages[i].Get();
        if (page == nullptr) continue;
        const bool holdsCurrent = page->ContainsLevel(currentLevelIndex);
        page->Toggle(holdsCurrent);
        if (holdsCurrent) _currentActivePageIndex = static_cast<int>(i);
    }
}

bool MapManager::IsAnyPageActive() const {
    for (const auto& handle : _pages)
        if (const MapPageController* page = handle.Get(); page != nullptr && page->Owner().ActiveSelf())
            return true;
    return false;
}

void MapManager::ToggleBuildingPopupMap(bool /*state*/) {
    bool shown = false;
    for (std::size_t i = 0; i < _building_pages.size(); ++i) {
        MapPageController* page = _building_pages[i].Get();
        if (page == nullptr) continue;
        const bool holdsCurrent = page->ContainsLevel(currentLevelIndex);
        page->Toggle(holdsCurrent);
        if (holdsCurrent) {
            _currentActivePageIndex = static_cast<int>(i);
            shown = true;
        }
    }
    if (!shown) Initialize();
}
