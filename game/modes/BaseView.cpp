/*
 * Swaps the base page between its build and preview panels and toggles the menu footer to match.
 * Empty handles and a missing menu are skipped. Leaving the preview does not bring back a
 * completion panel that entering it hid.
 */
#include "game/modes/BaseView.h"

#include "engine/scene/SceneObject.h"
#include "game/core/ui/menu/UI_Menu.h"

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void BaseView::ShowBasePreview() {
    SetActive(buildPanel, false);
    SetActive(previewPanel, true);
    SetActive(completionPanel, false);
    if (UI_Menu* menu = UI_Menu::Instance()) menu->HideFooter();
}

void BaseView::HideBasePreview() {
    SetActive(previewPanel, false);
    SetActive(buildPanel, true);
    if (UI_Menu* menu = UI_Menu::Instance()) menu->ShowFooter();
}
