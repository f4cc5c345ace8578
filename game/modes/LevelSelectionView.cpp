#include "game/modes/LevelSelectionView.h"

#include "engine/core/Log.h"
#include "game/core/save/DataManager.h"

void LevelSelectionView::Awake() {
    Hide(0);
}

void LevelSelectionView::OnLevelBtnClicked(int levelIndex) {
    if (DataManager* data = DataManager::Instance()) data->SetLevelNum(levelIndex);
    StartDefenceBattle();
    Hide(0);
}

void LevelSelectionView::OnNextLevelClick() {
    StartDefenceBattle();
    Hide(0);
}

void LevelSelectionView::StartDefenceBattle() {
    // FIXME: GameManager.StartBattle(Defence) once the game flow starts battles.
    engine::Log::Warning("LevelSelectionView: battles cannot be started yet");
}
