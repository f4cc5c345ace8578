#include "game/progression/map/MapPageController.h"

#include "engine/scene/SceneObject.h"
#include "game/core/flow/BattleGameDataManager.h"
#include "game/core/shell/UI_Menu.h"
#include "game/progression/map/LevelButtonController.h"

void MapPageController::Initialize(int& levelIndex, int bossGoldAmount) {
    _firstLevelIndex = levelIndex;
    const BattleGameDataManager* battleData = BattleGameDataManager::Instance();
    for (const auto& handle : _buttonControllers) {
        const BattleOpponentType type = battleData != nullptr
                                            ? battleData->GetOpponentTypeFromLevelNum(levelIndex)
                                            : BattleOpponentType::Bot;
        if (LevelButtonController* button = handle.Get())
            button->Initialize(levelIndex, type, bossGoldAmount);
        ++levelIndex;
    }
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
