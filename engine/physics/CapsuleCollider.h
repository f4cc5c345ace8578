#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X, Y, Z };

// A capsule along one local axis: `height` is the full length including both caps. The world
// height follows the scale on that axis, the radius the larger scale of the other two axes.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;

    float Radius() const { return radius; }
    void SetRadius(float value); // Require: not negative
    float Height() const { return height; }
    void SetHeight(float value); // Require: not negative; below twice the radius it is a sphere
    CapsuleDirection Direction() const { return direction; }
    void SetDirection(CapsuleDirection value) { direction = value; }

    shape::WorldShape ComputeWorldShape() const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleDirection direction = CapsuleDirection::Y;
};

} // namespace engine
