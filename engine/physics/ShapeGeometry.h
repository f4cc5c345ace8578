#pragma once
// World-space collision shapes and the exact tests between them: overlap with a contact normal
// and depth, signed distance, closest point, ray cast and sphere cast. Used by the colliders and
// the world; kept free of scene types so it can be tested and reused on its own.

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace engine::shape {

enum class Kind : std::uint8_t { Sphere, Box, Capsule };

struct WorldShape {
    Kind kind = Kind::Sphere;
    Vector3 center; // sphere and box centre, capsule midpoint
    Vector3 axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()}; // box axes, unit
    Vector3 half;        // box half extents along its axes
    Vector3 p0, p1;      // capsule segment ends
    float radius = 0.0f; // sphere and capsule

    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Box(Vector3 center, const Quaternion& rotation, Vector3 halfExtents);
    static WorldShape Box(Vector3 center, const Vector3 axes[3], Vector3 halfExtents);
    static WorldShape Capsule(Vector3 p0, Vector3 p1, float radius);

    Bounds Aabb() const;
};

// Overlap of two shapes. `normal` is unit and points from b towards a (the way to push a out of b);
// `depth` >= 0 is how far they interpenetrate; `point` lies in the overlap region.
struct Contact {
    Vector3 normal;
    float depth = 0.0f;
    Vector3 point;
};
// Touching shapes (depth 0) count as overlapping.
std::optional<Contact> Intersect(const WorldShape& a, const WorldShape& b);

// Negative inside, zero on the surface.
float SignedDistance(const WorldShape& s, Vector3 p);
// The nearest point of the shape's surface or inside; p itself when it is inside.
Vector3 ClosestPoint(const WorldShape& s, Vector3 p);
// The nearest point on the surface, also for points inside.
Vector3 ClosestSurfacePoint(const WorldShape& s, Vector3 p);

struct CastHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};
// A ray that starts inside a shape does not hit it. `direction` must be unit length.
std::optional<CastHit> Raycast(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance);
// A sphere of `radius` swept along the ray; shapes it overlaps at the start are not hit.
// `point` is the touching point on the shape, `distance` how far the sphere's centre moved.
std::optional<CastHit> SphereCast(const WorldShape& s, Vector3 origin, float radius, Vector3 direction,
                                  float maxDistance);

// Ray against an axis-aligned box: the entry distance, 0 when the origin is inside.
std::optional<float> RayAabb(const Bounds& b, Vector3 origin, Vector3 direction, float maxDistance);

// Closest points between segments [p0,p1] and [q0,q1]: parameters s and t in [0,1].
void ClosestSegmentParameters(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, float& s, float& t);
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

} // namespace engine::shape
