#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Page;
class TabLayoutGroup;

// Panels of which one is shown at a time, chosen by number (by the tab group's buttons).
class PageGroup : public engine::Component {
public:
    engine::Handle<TabLayoutGroup> tabGroup;
    std::vector<engine::Handle<Page>> pages;
    int pageIndex = 0;

    // Hides every page and recomputes its height, then shows the current one.
    void InitPages();
    // Shows page number pageIndex and hides the others (all of them for a number with no page).
    void ShowCurrentPanel();
    void SetPageIndex(int index);
};
