#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box oriented by the transform; its world size is the size scaled per axis by the world scale.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value); // Require: no negative component

    shape::WorldShape ComputeWorldShape() const override;

private:
    Vector3 size = Vector3::One();
};

} // namespace engine
