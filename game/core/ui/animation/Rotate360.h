#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Turns its object in local space to `rotation` (angles beyond 360 allowed) every
// cycleCompleteTime seconds, linear, restarting forever while enabled.
class Rotate360 : public engine::Component {
public:
    engine::Vector3 rotation;
    float cycleCompleteTime = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
