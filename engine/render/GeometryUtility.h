#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Camera;

// The six planes of a view frustum, in the order left, right, bottom, top, near, far, with
// normals pointing inwards: a point is inside when its distance to every plane is >= 0.
using FrustumPlanes = std::array<Plane, 6>;

namespace GeometryUtility {

FrustumPlanes CalculateFrustumPlanes(const Camera& camera);
// From a world-to-clip matrix (projection * view) whose clip depth runs from -w to w.
FrustumPlanes CalculateFrustumPlanesFromMatrix(const Matrix4x4& worldToProjection);

// True when the box is inside or crosses every plane. Like any plane test it can accept a box
// that lies just outside near a corner of the frustum, never reject one that is inside.
bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
bool TestPlanesPoint(std::span<const Plane> planes, Vector3 point);

} // namespace GeometryUtility

} // namespace engine
