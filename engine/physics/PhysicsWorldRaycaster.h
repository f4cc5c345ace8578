#pragma once

#include <optional>

#include "engine/input/IWorldRaycaster.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// Lets pointer input reach 3D objects: a camera ray against the current physics world's
// colliders. The hit object is the collider's own object. Without a world it finds nothing.
//
//   input.SetWorldRaycaster(std::make_shared<PhysicsWorldRaycaster>());
class PhysicsWorldRaycaster final : public IWorldRaycaster {
public:
    explicit PhysicsWorldRaycaster(int layerMask = LayerMask::DefaultRaycastLayers) : mask(layerMask) {}

    std::optional<WorldRaycastHit> Raycast(const Ray& ray, float maxDistance) override;

    int Mask() const { return mask; }
    void SetMask(int layerMask) { mask = layerMask; }

private:
    int mask = LayerMask::DefaultRaycastLayers;
};

} // namespace engine
