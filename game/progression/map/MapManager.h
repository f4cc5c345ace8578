#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

class MapPageController;

// The mission map of the home screen: chapter pages of numbered level buttons, laid out from the
// saved total level number each time the home opens. The pages show the block of
// pages × buttons consecutive levels that holds the current one; the page holding it is shown.
//
// Invariant of the authored map: every page holds the same number of buttons, and there is at
// least one page with one button. A map that breaks it is reported as an error: without buttons
// nothing is laid out, and when no page holds the current level after the layout, the layout is
// tried once more and then given up.
class MapManager : public MonoManager<MapManager> {
public:
    std::vector<engine::Handle<MapPageController>> _pages;          // authored, in path order
    std::vector<engine::Handle<MapPageController>> _building_pages; // authored: the building popup's map
    int currentLevelIndex = 0;       // the level played next: the saved total level number
    int _currentActivePageIndex = 0; // index in _pages of the page shown

    // Lays the map out and shows the page of the current level.
    void Initialize();
    // Shows the page that holds the current level and hides the others; the argument is not used.
    void ToggleShowMap(bool state);
    void DebugShowMap() { ToggleShowMap(false); }
    int GetCurrentChapterIndex() const { return _currentActivePageIndex; }
    // The building popup's map: shows the building page whose range holds the current level, or
    // lays the main map out again when none does. Nothing in the game calls it.
    void ToggleBuildingPopupMap(bool state);

    // Whether some page of _pages is shown.
    bool IsAnyPageActive() const;

private:
    // Numbers the pages for the current level's block; false when the map has no button.
    bool LayOut();
};
