#pragma once

#include "engine/scene/Component.h"

// The on-screen reticle of a Focus weapon: regular, tracking a target, or focused.
class CanvasReticle : public engine::Component {
public:
    engine::Handle<engine::SceneObject> regularView;
    engine::Handle<engine::SceneObject> trackingView;
    engine::Handle<engine::SceneObject> focusedView;

    // Each activates exactly the named view and deactivates the other two.
    void SwitchToRegularView() { Switch(regularView); }
    void SwitchToTrackingView() { Switch(trackingView); }
    void SwitchToFocusView() { Switch(focusedView); }

private:
    void Switch(const engine::Handle<engine::SceneObject>& shown);
};
