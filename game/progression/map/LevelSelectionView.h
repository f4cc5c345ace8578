#pragma once

#include "game/core/base/GameUIView.h"

// The developer level picker, opened by a battle start button in debug mode.
class LevelSelectionView : public GameUIView<LevelSelectionView> {
public:
    bool debugModeActive = false;

    // Sets the saved mission level, starts a defence battle and hides at once.
    void OnLevelBtnClicked(int levelIndex);
    // Starts a defence battle at the saved level and hides at once.
    void OnNextLevelClick();

protected:
    void Awake() override;

private:
    static void StartDefenceBattle();
};
