/*
 * Builds the world-space sphere of a collider from its local centre, radius and world frame.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

void SphereCollider::SetRadius(float value) {
    Require(value >= 0.0f, [&] { return Str("SphereCollider::SetRadius: negative radius ", value); });
    radius = value;
}

shape::WorldShape SphereCollider::ComputeWorldShape() const {
    Frame f = WorldFrame();
    // With a scale of (1, 3, 2) a radius of 0.5 becomes 1.5 in the world.
    float scale = std::max(f.scale.x, std::max(f.scale.y, f.scale.z));
    return shape::WorldShape::Sphere(f.Point(Center()), radius * scale);
}

} // namespace engine
