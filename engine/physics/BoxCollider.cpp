/*
 * Checks box sizes and builds the world box from the transform.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

void BoxCollider::SetSize(Vector3 value) {
    // Zero is allowed; NaN fails the comparisons.
    Require(value.x >= 0.0f && value.y >= 0.0f && value.z >= 0.0f, [&] {
        return Str("BoxCollider::SetSize: negative size (", value.x, ", ", value.y, ", ", value.z, ")");
    });
    size = value;
}

shape::WorldShape BoxCollider::ComputeWorldShape() const {
    Frame f = WorldFrame();
    // Box takes half extents: size 2 at scale 3 gives 3.
    return shape::WorldShape::Box(f.Point(Center()), f.axis, Vector3::Scale(size * 0.5f, f.scale));
}

} // namespace engine
