#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct WorldRaycastHit {
    SceneObject* object = nullptr; // valid during the call that returned it
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

// Finds what a pointer's camera ray meets in the 3D world, so taps can reach scene objects.
// The physics module implements it over its colliders; input knows nothing of physics.
class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    // The nearest object the ray meets within maxDistance, if any.
    virtual std::optional<WorldRaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;
};

} // namespace engine
