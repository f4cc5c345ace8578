#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class LevelButtonController;

// One chapter page of the mission map: its level buttons in path order and the range of level
// indices the layout gave them.
class MapPageController : public engine::Component {
public:
    std::vector<engine::Handle<LevelButtonController>> _buttonControllers; // authored
    int _firstLevelIndex = 0;
    int _lastLevelIndex = 0;

    int LevelCount() const { return static_cast<int>(_buttonControllers.size()); }

    // Numbers the buttons from levelIndex on and advances levelIndex past them.
    void Initialize(int& levelIndex, int bossGoldAmount);
    // Shows or hides the page; a shown page refreshes every button.
    void Toggle(bool state);
    bool ContainsLevel(int level) const { return _firstLevelIndex <= level && level <= _lastLevelIndex; }
    // The map's exit button: the strategy page.
    void OnMapExitButtonClicked();
};
