#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"

namespace engine {
class CanvasGroup;
}

class UI_Menu;

// One home page: visible exactly while it is the menu's current page. It follows the menu from
// the moment it is created (so it must be created active: a page that never awakes never opens),
// and only while a game flow is registered (GameServices, IGameFlow).
class UI_MenuPage : public engine::Component {
public:
    // Authored
    engine::Handle<engine::CanvasGroup> canvasGroup;
    MenuPage page = MenuPage::MapPage;

    engine::Handle<UI_Menu> ui_Menu;    // found among the parents when created
    engine::Signal<bool> OnPageToggled; // focused

    void OnMenuPageOpened(MenuPage newPage, bool force, MenuPage defaultRequestedPage);
    // Immediate in both directions: focused is alpha 1 and active, otherwise alpha 0 and inactive.
    void ToggleState(bool focus, bool force);
    bool IsFocused() const;

protected:
    void Awake() override;

private:
    engine::Subscription menuPageOpened;
};
