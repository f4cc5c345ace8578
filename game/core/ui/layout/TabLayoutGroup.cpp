/*
 * Selecting a tab stores it, repaints the tab backgrounds and moves the page group to the matching
 * page.
 */
#include "game/core/ui/layout/TabLayoutGroup.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/ui/layout/PageGroup.h"
#include "game/core/ui/layout/TabLayoutButton.h"

void TabLayoutGroup::OnTabSelected(TabLayoutButton& button) {
    selectedTab = engine::Handle<TabLayoutButton>(&button);
    for (const engine::Handle<TabLayoutButton>& tab : tabButtons) {
        TabLayoutButton* live = tab.Get();
        if (live == nullptr || live == &button) continue;
        if (engine::Image* background = live->background.Get()) background->SetColor(tabIdle.ToColor());
    }
    if (engine::Image* background = button.background.Get()) background->SetColor(tabActive.ToColor());
    // The page number is the button's place among its siblings, not its place in tabButtons: the
    // third child opens page 2, so reordering the children changes which page a tab shows.
    if (PageGroup* pages = pageGroup.Get()) pages->SetPageIndex(button.GetTransform().SiblingIndex());
}

void TabLayoutGroup::InitTabButtons() {
    for (const engine::Handle<TabLayoutButton>& tab : tabButtons) {
        // Handles that no longer resolve are passed over, so the first live tab is chosen.
        if (TabLayoutButton* first = tab.Get()) {
            OnTabSelected(*first);
            return;
        }
    }
}
