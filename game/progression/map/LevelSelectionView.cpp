/*
 * Starts defence battles from the level picker, which hides itself on waking and after each
 * choice.
 */
#include "game/progression/map/LevelSelectionView.h"

#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/progression/services/IProgressionFlow.h"

void LevelSelectionView::Awake() {
    Hide(0);
}

void LevelSelectionView::OnLevelBtnClicked(int levelIndex) {
    // Set before the battle starts, because StartBattle is given only the mode and no level.
    if (DataManager* data = DataManager::Instance()) data->SetLevelNum(levelIndex);
    StartDefenceBattle();
    Hide(0);
}

void LevelSelectionView::OnNextLevelClick() {
    StartDefenceBattle();
    Hide(0);
}

void LevelSelectionView::StartDefenceBattle() {
    GameServices::Get<IProgressionFlow>().StartBattle(GameplayType::Defence);
}
