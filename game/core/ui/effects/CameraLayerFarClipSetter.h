#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

// In the battle scene: when it starts, asks the battle camera to cull the given layers at
// cullDistance. Without a battle camera it does nothing.
class CameraLayerFarClipSetter : public engine::Component {
public:
    engine::LayerMask layersToOverrideClipDistance;
    float cullDistance = 0.0f;

protected:
    void Start() override;
};
