#pragma once
// Value types shared by the spline module: control points, evaluation results and the
// enumerations of curve shape and travel direction.

#include "engine/core/Math.h"

namespace engine {

// How the curve runs between control points.
//   CatmullRom  passes through every point, smooth;
//   Linear      straight segments between points;
//   BSpline     uniform cubic B-spline: smoother, but passes only near the points;
//   Bezier      cubic segments from each point's position and out handle to the next point's
//               in handle and position (the handles are points in the same space).
enum class SplineType { CatmullRom, Linear, BSpline, Bezier };

// Travel direction along a spline: Forward runs from percent 0 towards 1.
enum class SplineDirection { Forward, Backward };

constexpr double DirectionSign(SplineDirection direction) {
    return direction == SplineDirection::Forward ? 1.0 : -1.0;
}
constexpr SplineDirection Opposite(SplineDirection direction) {
    return direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
}

// One control point. Normal, size, colour and tilt are interpolated along the curve and
// handed back in each sample; the spline itself only uses the normal (as the up direction).
struct SplinePoint {
    Vector3 position;
    Vector3 normal = Vector3::Up();
    float size = 1.0f; // a free value per point, such as a speed factor
    Color color = Color::White();
    float tilt = 0.0f;  // degrees; handed back, not applied to the up direction
    Vector3 tangentIn;  // Bezier only: handle before the point
    Vector3 tangentOut; // Bezier only: handle after the point

    SplinePoint() = default;
    // Handles start on the point, so a Bezier spline of fresh points runs straight.
    SplinePoint(Vector3 pos) : position(pos), tangentIn(pos), tangentOut(pos) {}
    SplinePoint(Vector3 pos, Vector3 up, float pointSize = 1.0f)
        : position(pos), normal(up), size(pointSize), tangentIn(pos), tangentOut(pos) {}
};

// The spline evaluated at one place. Forward is the unit tangent in the direction of rising
// percent, up the point normal made perpendicular to it, right = up x forward.
struct SplineSample {
    Vector3 position;
    Vector3 forward = Vector3::Forward();
    Vector3 up = Vector3::Up();
    Color color = Color::White();
    float size = 1.0f;
    float tilt = 0.0f;
    double percent = 0.0; // 0 at the start, 1 at the end, proportional to the distance along

    Vector3 Right() const { return Vector3::Cross(up, forward); }
    // Looking along forward with up as the up direction.
    Quaternion Rotation() const { return Quaternion::LookRotation(forward, up); }
};

} // namespace engine
