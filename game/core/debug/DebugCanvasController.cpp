/*
 * Keeps the panel and its two labels in step: the open label shows while the panel is closed, the
 * close label while it is open. Pages switch separately, so closing the panel keeps the chosen
 * one.
 */
#include "game/core/debug/DebugCanvasController.h"

#include "engine/ui/Text.h"

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* target = object.Get()) target->SetActive(active);
}

void SetLabelActive(const engine::Handle<engine::Text>& label, bool active) {
    if (engine::Text* text = label.Get()) text->Owner().SetActive(active);
}

} // namespace

void DebugCanvasController::Start() {
    HidePanel();
    OpenView(0);
}

void DebugCanvasController::HidePanel() {
    SetActive(settingsPanel, false);
    SetLabelActive(openText, true);
    SetLabelActive(closeText, false);
}

void DebugCanvasController::OpenPanel() {
    SetActive(settingsPanel, true);
    SetLabelActive(openText, false);
    SetLabelActive(closeText, true);
}

void DebugCanvasController::PanelToggleClicked() {
    // A missing panel counts as closed, so each click then runs OpenPanel.
    const engine::SceneObject* panel = settingsPanel.Get();
    if (panel != nullptr && panel->ActiveSelf()) {
        HidePanel();
    } else {
        OpenPanel();
    }
}

// Exactly the page at pageIndex is shown; an index outside the list, such as -1, hides them all.
void DebugCanvasController::OpenView(int pageIndex) {
    for (std::size_t i = 0; i < settingsViews.size(); ++i) {
        SetActive(settingsViews[i], static_cast<int>(i) == pageIndex);
    }
}

// Changes alpha alone, so which label is active still follows the panel.
void DebugCanvasController::TransparentDebugMenuOpenCloseButton(bool transparent) {
    for (const engine::Handle<engine::Text>& label : {openText, closeText}) {
        if (engine::Text* text = label.Get()) text->SetAlpha(transparent ? 0.0f : 1.0f);
    }
}
