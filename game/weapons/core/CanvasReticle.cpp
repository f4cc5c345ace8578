/*
 * Shows one reticle view by handle address, so `shown` must be a member itself, not a copy.
 */
#include "game/weapons/core/CanvasReticle.h"

void CanvasReticle::Switch(const engine::Handle<engine::SceneObject>& shown) {
    for (const auto* view : {&regularView, &trackingView, &focusedView})
        if (engine::SceneObject* object = view->Get()) object->SetActive(view == &shown);
}
