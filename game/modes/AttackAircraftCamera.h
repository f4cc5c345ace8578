#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Transform;
}

// The follow camera of attack battles.
class AttackAircraftCamera : public MonoManager<AttackAircraftCamera> {
public:
    // The follow camera's transform, which world markers face in attack battles.
    engine::Handle<engine::Transform> cameraTransform;

    // The follow camera object is active only in an attack battle.
    void ToggleCamera();
};
