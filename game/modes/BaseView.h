#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class SceneObject;
}

// The base page's panels: building the current base, or browsing the preview of the bases.
//
// FIXME: the battle page fade, base info and arrows come with the base-building feature.
class BaseView : public MonoManager<BaseView> {
public:
    engine::Handle<engine::SceneObject> buildPanel;
    engine::Handle<engine::SceneObject> previewPanel;
    engine::Handle<engine::SceneObject> completionPanel;

    // Preview panel shown, build and completion panels hidden, the menu footer hidden.
    void ShowBasePreview();
    // Build panel shown, preview hidden, the menu footer shown again.
    void HideBasePreview();
};
