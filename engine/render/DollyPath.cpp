/*
 * Turns a position along a polyline into a world point. WorldPoints moves the waypoints into world
 * space and closes the loop, and both the length and the evaluation are built on its result.
 * Nothing is cached, so each call follows the current transform and waypoints at the cost of
 * rebuilding the list.
 */
#include "engine/render/DollyPath.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
float Fit(float position, float max, bool looped) {
    // NaN must not get through, as EvaluatePosition casts the result to an index. A zero max means
    // there is no range to wrap or clamp in.
    if (std::isnan(position) || max <= 0.0f) return 0.0f;
    return looped ? Mathf::Repeat(position, max) : Mathf::Clamp(position, 0.0f, max);
}
} // namespace

std::vector<Vector3> DollyPath::WorldPoints() const {
    std::vector<Vector3> out;
    out.reserve(waypoints.size() + 1);
    const Transform& t = GetTransform();
    for (const Vector3& p : waypoints)
        out.push_back(t.TransformPoint(p));
    // The closing point makes the way back an ordinary segment: 4 looped waypoints give 5 points
    // and 4 segments. A single waypoint gets none.
    if (looped && waypoints.size() > 1) out.push_back(out.front());
    return out;
}

float DollyPath::PathLength() const {
    std::vector<Vector3> points = WorldPoints();
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

float DollyPath::MaxPosition(PathUnits units) const {
    switch (units) {
    case PathUnits::Waypoints: {
        std::size_t n = waypoints.size();
        if (n < 2) return 0.0f;
        // Matches the segment count in EvaluatePosition: 4 waypoints give 3 when open and 4 when
        // looped.
        return static_cast<float>(looped ? n : n - 1);
    }
    case PathUnits::Distance:
        return PathLength();
    case PathUnits::Normalized:
        return 1.0f;
    }
    return 0.0f;
}

Vector3 DollyPath::EvaluatePosition(float position, PathUnits units) const {
    std::vector<Vector3> points = WorldPoints();
    if (points.empty()) return GetTransform().Position();
    if (points.size() == 1) return points.front();

    std::size_t segments = points.size() - 1;
    if (units == PathUnits::Waypoints) {
        float p = Fit(position, static_cast<float>(segments), looped);
        // The end of an open path lands on the last point, which starts no segment. With 3
        // segments, p = 3 gives i = 2 and a fraction of 1, so points[i + 1] stays in range.
        std::size_t i = std::min(static_cast<std::size_t>(p), segments - 1);
        return Vector3::LerpUnclamped(points[i], points[i + 1], p - static_cast<float>(i));
    }

    float length = PathLength();
    float distance =
        units == PathUnits::Normalized ? Fit(position, 1.0f, looped) * length : Fit(position, length, looped);
    // Walks the segments, using up the distance. With lengths 3 and 4, normalized 0.5 is 3.5: the
    // first segment takes 3, and the remaining 0.5 is 0.125 of the second.
    for (std::size_t i = 0; i < segments; ++i) {
        float segment = Vector3::Distance(points[i], points[i + 1]);
        // The last segment takes whatever is left, so rounding in the subtractions cannot run past
        // the end. Repeated waypoints give a zero-length segment, which must not be divided by.
        if (distance <= segment || i + 1 == segments)
            return segment > 0.0f ? Vector3::Lerp(points[i], points[i + 1], distance / segment) : points[i];
        distance -= segment;
    }
    return points.back();
}

} // namespace engine
