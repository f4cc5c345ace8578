#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

// Drives the Camera on its own object from the live virtual camera: the enabled one with the
// highest priority, the most recently enabled winning a tie. Switches cut; there is no blend.
//
// While enabled it applies the live rig once per frame in the late update, after every
// component's own LateUpdate, so rigs and targets moved there are shown in the same frame.
class CameraBrain : public Component {
public:
    // After the components' late update, before routines waiting on it.
    static constexpr int LateUpdateOrder = 50;

    CameraBrain() = default;

    VirtualCamera* ActiveVirtualCamera() const;
    // Applies the live rig's position, rotation and lens to the camera now. False when there is
    // no Camera on this object or no live virtual camera.
    bool ApplyNow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription lateStep;
};

} // namespace engine
