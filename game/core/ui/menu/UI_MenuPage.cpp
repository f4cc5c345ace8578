/*
 * Shows or hides one page in answer to the menu's page event. Awake finds the menu among the
 * parents and subscribes; each event then reaches ToggleState, which compares nothing itself and
 * just applies the focus it is given. Awake does not apply a state, so the page stays as authored
 * until the first event.
 */
#include "game/core/ui/menu/UI_MenuPage.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/ui/menu/UI_Menu.h"

void UI_MenuPage::Awake() {
    if (!GameServices::Has<IGameFlow>()) return;
    UI_Menu* menu = Owner().GetComponentInParent<UI_Menu>();
    ui_Menu = menu;
    if (menu == nullptr) return;
    menuPageOpened =
        menu->OnMenuPageOpened.Subscribe([this](MenuPage newPage, bool force, MenuPage defaultRequestedPage) {
            OnMenuPageOpened(newPage, force, defaultRequestedPage);
        });
}

void UI_MenuPage::OnMenuPageOpened(MenuPage newPage, bool force, MenuPage /*defaultRequestedPage*/) {
    ToggleState(newPage == page, force);
}

void UI_MenuPage::ToggleState(bool focus, bool /*force*/) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A fade still running on the group would overwrite the alpha set next.
        engine::Tweens::KillTweensOf(group);
        group->SetAlpha(focus ? 1.0f : 0.0f);
    }
    Owner().SetActive(focus);
    // Raised last, so that listeners find the page already active or inactive. It is raised on
    // each call, even when the focus did not change.
    OnPageToggled.Emit(focus);
}

bool UI_MenuPage::IsFocused() const {
    return Owner().ActiveSelf();
}
