/*
 * Checks capsule dimensions and turns them into a world segment with a radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    Require(value >= 0.0f, [&] { return Str("CapsuleCollider::SetRadius: negative radius ", value); });
    radius = value;
}

void CapsuleCollider::SetHeight(float value) {
    Require(value >= 0.0f, [&] { return Str("CapsuleCollider::SetHeight: negative height ", value); });
    height = value;
}

shape::WorldShape CapsuleCollider::ComputeWorldShape() const {
    Frame f = WorldFrame();
    int along = static_cast<int>(direction);
    float scales[3] = {f.scale.x, f.scale.y, f.scale.z};
    float axisScale = scales[along];
    // The modulo picks the other two axes: for Y (1) they are 2 and 0.
    float sideScale = std::max(scales[(along + 1) % 3], scales[(along + 2) % 3]);
    float worldRadius = radius * sideScale;
    // The caps are part of the height: height 2 and radius 0.5 at scale 1 leave 0.5 on each side
    // of the center. At zero both ends meet in a sphere.
    float halfSegment = std::max(0.0f, height * axisScale * 0.5f - worldRadius);
    Vector3 c = f.Point(Center());
    Vector3 offset = f.axis[along] * halfSegment;
    return shape::WorldShape::Capsule(c - offset, c + offset, worldRadius);
}

} // namespace engine
