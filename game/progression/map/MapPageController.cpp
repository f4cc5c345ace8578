/*
 * Numbers one page's buttons with consecutive level indices and refreshes them when the page is
 * shown. Initialize has to run before ContainsLevel is asked, because it records the range that
 * test reads.
 */
#include "game/progression/map/MapPageController.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BattleGameData.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/progression/map/LevelButtonController.h"

void MapPageController::Initialize(int& levelIndex, int bossGoldAmount) {
    _firstLevelIndex = levelIndex;
    const IBattleRecord& battleData = GameServices::Get<IBattleRecord>();
    for (const auto& handle : _buttonControllers) {
        const BattleOpponentType type = battleData.GetOpponentTypeFromLevelNum(levelIndex);
        if (LevelButtonController* button = handle.Get())
            button->Initialize(levelIndex, type, bossGoldAmount);
        // An empty handle still uses up a level number, so the range spans LevelCount() levels.
        ++levelIndex;
    }
    // Without buttons the last index falls one below the first, and ContainsLevel is false for
    // every level.
    _lastLevelIndex = levelIndex - 1;
}

void MapPageController::Toggle(bool state) {
    Owner().SetActive(state);
    if (!state) return;
    for (const auto& handle : _buttonControllers)
        if (LevelButtonController* button = handle.Get()) button->UpdateState();
}

void MapPageController::OnMapExitButtonClicked() {
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::StrategyPage, false);
}
