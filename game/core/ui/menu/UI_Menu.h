#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class SceneObject;
}

// The home page menu: which page is open, the page-open event the pages and footer buttons
// follow, and the footer itself. Every page change closes the unstable popups.
class UI_Menu : public MonoManager<UI_Menu> {
public:
    // Authored
    engine::Handle<engine::SceneObject> pagesContainer;
    engine::Handle<engine::SceneObject> footerContainer;

    MenuPage currentActivePage = MenuPage::MapPage;
    // (newPage, force, defaultRequestedPage): force asks the followers to switch without animation.
    engine::Signal<MenuPage, bool, MenuPage> OnMenuPageOpened;

    // Pages
    // Makes the page current, raises OnMenuPageOpened(page, force, page) and then closes the
    // unstable popups; also for the page already open.
    void OpenPage(MenuPage page, bool force = false);
    // OpenPage(page, false) unless the page is already the current one.
    void PageBtnClicked(MenuPage page);

    // Footer
    void ShowFooter();
    void HideFooter();
    bool IsFooterShown() const;
};
