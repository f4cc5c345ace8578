#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// How a position along a dolly path is measured: in waypoints (1 per segment), in world
// distance from the first waypoint, or from 0 at the start to 1 at the end.
enum class PathUnits { Waypoints, Distance, Normalized };

// A polyline track for a dolly camera. Waypoints are local to this object's transform, so
// moving the object moves the whole track.
class DollyPath : public Component {
public:
    DollyPath() = default;

    const std::vector<Vector3>& Waypoints() const { return waypoints; }
    void SetWaypoints(std::vector<Vector3> localPoints) { waypoints = std::move(localPoints); }
    // A looped path runs back from the last waypoint to the first.
    bool IsLooped() const { return looped; }
    void SetLooped(bool value) { looped = value; }

    // Positions run from 0 to MaxPosition in the given units.
    float MaxPosition(PathUnits units) const;
    float PathLength() const; // world units
    // World position at a position along the path. Positions outside the range are clamped on
    // an open path and wrapped on a looped one; an empty path gives the object's position.
    Vector3 EvaluatePosition(float position, PathUnits units = PathUnits::Waypoints) const;

private:
    std::vector<Vector3> WorldPoints() const; // with the first repeated at the end when looped

    std::vector<Vector3> waypoints;
    bool looped = false;
};

} // namespace engine
