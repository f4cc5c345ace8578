/*
 * Keeps the current page and announces each change through a signal, which pages and footer
 * buttons answer by switching themselves.
 */
#include "game/core/ui/menu/UI_Menu.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IHomeScreen.h"

void UI_Menu::OpenPage(MenuPage page, bool force) {
    // Set before the signal, so that a follower reading currentActivePage during the event sees
    // the new page.
    currentActivePage = page;
    ScreenLog::Report(std::string("page ") + MenuPageName(page) + " opened");
    OnMenuPageOpened.Emit(page, force, page);
    GameServices::Get<IHomeScreen>().HideUnstablePopups();
}

void UI_Menu::PageBtnClicked(MenuPage page) {
    // Stops a repeated click from raising the event and closing the popups again; OpenPage itself
    // has no such check.
    if (page == currentActivePage) return;
    OpenPage(page, false);
}

void UI_Menu::ShowFooter() {
    if (engine::SceneObject* footer = footerContainer.Get()) footer->SetActive(true);
}

void UI_Menu::HideFooter() {
    if (engine::SceneObject* footer = footerContainer.Get()) footer->SetActive(false);
}

bool UI_Menu::IsFooterShown() const {
    // Reads the footer's own active flag, and answers false when there is no footer.
    const engine::SceneObject* footer = footerContainer.Get();
    return footer != nullptr && footer->ActiveSelf();
}
