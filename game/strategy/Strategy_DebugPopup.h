#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/core/base/GameUIView.h"

// Developer popup of the strategy layer: reset the save or max every building. Its open button
// shows only in debug mode, and its actions act only then.
class Strategy_DebugPopup : public GameUIView<Strategy_DebugPopup> {
public:
    static constexpr float FadeSeconds = 0.2f;

    engine::Handle<engine::SceneObject> openPopupButton;

    // The strategy layer's start: the open button shows only when `activate`.
    void Initialize(bool activate);
    void ShowPopup();
    void ResetSaveClicked();
    // Every building at its last level, then the popup hides.
    void MaxEverythingClicked();
    void ClosePopup();
    void OnCloseBtnClicked();
};
