#pragma once

#include "engine/physics/LayerMask.h"

namespace engine {
class Camera;
}

// The battle camera as the layers below the battle reach it (the battle's camera controller,
// registered while the battle scene is loaded). The null camera is no camera.
class IBattleCamera {
public:
    virtual ~IBattleCamera() = default;

    virtual engine::Camera* BattleCamera() const = 0;
    // Culls the given layers at `distance`; false when there is no camera to change.
    virtual bool OverrideClipDistancesByLayers(engine::LayerMask layers, float distance) = 0;
};
