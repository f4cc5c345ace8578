#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its world radius is the radius times the largest axis of the world scale.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;

    float Radius() const { return radius; }
    void SetRadius(float value); // Require: not negative

    shape::WorldShape ComputeWorldShape() const override;

private:
    float radius = 0.5f;
};

} // namespace engine
