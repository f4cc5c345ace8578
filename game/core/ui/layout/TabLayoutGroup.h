#pragma once

#include <vector>

#include "engine/render/Color32.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PageGroup;
class TabLayoutButton;

// Tabs of which one is selected: the selected tab's background is painted tabActive, the others
// tabIdle, and the page group shows the page numbered like the tab's place among its siblings.
class TabLayoutGroup : public engine::Component {
public:
    engine::Color32 tabIdle{255, 255, 255, 255};
    engine::Color32 tabActive{255, 255, 255, 255};
    engine::Handle<PageGroup> pageGroup;
    std::vector<engine::Handle<TabLayoutButton>> tabButtons;
    engine::Handle<TabLayoutButton> selectedTab;

    void OnTabSelected(TabLayoutButton& button);
    // Selects the first button; nothing without buttons.
    void InitTabButtons();
};
