#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class SceneObject;
}

// The base-building chain of the home scene, switched on by the remote base settings.
//
// FIXME: the chain of bases, the build routine, the loot put into the current base and the
// completion sequence come with the base-building feature.
class BaseManager : public MonoManager<BaseManager> {
public:
    engine::Handle<engine::SceneObject> baseSceneObject; // the base scene's root
    engine::Handle<engine::SceneObject> blurContainer;   // a blur overlay over the base scene

    // The remote switch baseSystemAvailable (off by default).
    static bool IsBaseSystemActive();

    // Shown with the menu screen, hidden with it.
    void ShowBase();
    void HideBase();
};
