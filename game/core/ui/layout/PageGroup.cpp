/*
 * Switches between pages by activating one and deactivating the rest; pageIndex is the only state
 * behind the choice.
 */
#include "game/core/ui/layout/PageGroup.h"

#include "game/core/ui/layout/Page.h"

void PageGroup::InitPages() {
    for (const engine::Handle<Page>& page : pages) {
        if (Page* live = page.Get()) {
            live->HidePage();
            live->InitPage();
        }
    }
    ShowCurrentPanel();
}

void PageGroup::ShowCurrentPanel() {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Page* live = pages[i].Get();
        // A destroyed or unassigned page is passed over but still uses up its number.
        if (live == nullptr) continue;
        if (static_cast<int>(i) == pageIndex)
            live->ShowPage();
        else
            live->HidePage();
    }
}

void PageGroup::SetPageIndex(int index) {
    pageIndex = index;
    ShowCurrentPanel();
}
