/*
 * Extracts frustum planes from a clip matrix and tests boxes and points against them. A clip-space
 * limit such as -w <= x is a linear condition on the world point, so its plane can be read
 * straight from the matrix rows.
 */
#include "engine/render/GeometryUtility.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine::GeometryUtility {

namespace {
Plane PlaneFromRows(const Matrix4x4& m, int row, float sign) {
    // Plane coefficients are row 3 plus or minus the given row of the clip matrix.
    float a = m.At(3, 0) + sign * m.At(row, 0);
    // For row 0 and sign +1 this is x + w >= 0, the left plane. With row 0 = (0.5, 0, 0, 0) and
    // row 3 = (0, 0, 0, 1) it normalizes to normal (1, 0, 0) and d = 2, that is x >= -2.
    float b = m.At(3, 1) + sign * m.At(row, 1);
    float c = m.At(3, 2) + sign * m.At(row, 2);
    float d = m.At(3, 3) + sign * m.At(row, 3);
    // Dividing d by the same length makes plane distances come out in world units, which
    // TestPlanesAABB needs to compare them with the extents.
    float length = std::sqrt(a * a + b * b + c * c);
    // Too short to give a direction, and dividing would blow up.
    if (length < 1e-20f) return Plane{Vector3::Zero(), d};
    return Plane{Vector3{a / length, b / length, c / length}, d / length};
}
} // namespace

FrustumPlanes CalculateFrustumPlanes(const Camera& camera) {
    return CalculateFrustumPlanesFromMatrix(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
}

FrustumPlanes CalculateFrustumPlanesFromMatrix(const Matrix4x4& m) {
    return {PlaneFromRows(m, 0, 1.0f),  PlaneFromRows(m, 0, -1.0f), PlaneFromRows(m, 1, 1.0f),
            PlaneFromRows(m, 1, -1.0f), PlaneFromRows(m, 2, 1.0f),  PlaneFromRows(m, 2, -1.0f)};
}

bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // The box corner furthest along the plane normal decides.
        Vector3 n = p.normal, e = bounds.extents;
        // For normal (0.6, -0.8, 0) and extents (1, 2, 3) the reach is 0.6 + 1.6 = 2.2, so a
        // centre 2 units outside still passes.
        float reach = std::fabs(n.x) * e.x + std::fabs(n.y) * e.y + std::fabs(n.z) * e.z;
        if (p.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
    }
    return true;
}

bool TestPlanesPoint(std::span<const Plane> planes, Vector3 point) {
    for (const Plane& p : planes)
        if (p.GetDistanceToPoint(point) < 0.0f) return false;
    return true;
}

} // namespace engine::GeometryUtility
