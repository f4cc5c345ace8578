/*
 * Answers geometric queries about spheres, boxes and capsules in world space: overlap contacts,
 * signed distance, closest points, ray hits and swept-sphere hits. The factory functions fill a
 * WorldShape, and the queries then switch on its kind and hand over to the helpers in the unnamed
 * namespace. Box work happens in the box's own frame, where clamping each coordinate gives the
 * closest point; capsule work mostly reduces to a sphere placed at the right point of the
 * capsule's segment. Nothing is kept between calls, so queries can run in whatever order suits the
 * caller. Cast directions must have unit length, because the ray parameter is returned as a
 * distance.
 */
#include "engine/physics/ShapeGeometry.h"

#include <cmath>

namespace engine::shape {

namespace {

// One epsilon serves for lengths, squared lengths and direction components, so the tolerance it
// stands for depends on the place of use: against a squared length it means about 0.001 units.
constexpr float Tiny = 1e-6f;

float Component(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
void SetComponent(Vector3& v, int i, float value) {
    (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value;
}

// Projecting on the three axes replaces an inverse rotation, which holds only while the axes are
// unit length and perpendicular to each other. FromBoxLocal undoes it under the same condition.
Vector3 ToBoxLocal(const WorldShape& b, Vector3 p) {
    Vector3 d = p - b.center;
    return {Vector3::Dot(d, b.axis[0]), Vector3::Dot(d, b.axis[1]), Vector3::Dot(d, b.axis[2])};
}
Vector3 FromBoxLocal(const WorldShape& b, Vector3 l) {
    return b.center + b.axis[0] * l.x + b.axis[1] * l.y + b.axis[2] * l.z;
}
Vector3 ClampToBox(const WorldShape& b, Vector3 local) {
    return {Mathf::Clamp(local.x, -b.half.x, b.half.x), Mathf::Clamp(local.y, -b.half.y, b.half.y),
            Mathf::Clamp(local.z, -b.half.z, b.half.z)};
}

// Outside, the distance is the length of the positive excesses over the half extents; inside, it
// is minus the distance to the nearest face. With half extents of 1, the local point (4, 5, 0)
// gives excesses (3, 4, -1), hence 5, while (0.8, 0, 0) gives -0.2. One of the two terms is zero
// in each case, so adding them needs no branch.
float BoxSignedDistance(const WorldShape& b, Vector3 p) {
    Vector3 l = ToBoxLocal(b, p);
    Vector3 q{std::fabs(l.x) - b.half.x, std::fabs(l.y) - b.half.y, std::fabs(l.z) - b.half.z};
    Vector3 outside = Vector3::Max(q, Vector3::Zero());
    float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
    return outside.Magnitude() + inside;
}

// Axis of the box face nearest to a point inside it, and the distance to that face.
int NearestFace(const WorldShape& b, Vector3 local, float& distance) {
    int best = 0;
    distance = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        float d = Component(b.half, i) - std::fabs(Component(local, i));
        if (d < distance) {
            distance = d;
            best = i;
        }
    }
    return best;
}

// The fallback is returned for lengths up to Tiny, so coincident points give a usable direction
// instead of a division by zero.
Vector3 SafeNormal(Vector3 v, Vector3 fallback) {
    float m = v.Magnitude();
    return m > Tiny ? v / m : fallback;
}

// The normal points from b towards a, and spheres that just touch give a contact of depth 0. The
// point lies halfway through the overlap: with both radii 1, b at x = 0 and a at x = 1.5, the
// depth is 0.5 and the point is at x = 0.75. Concentric spheres have no direction of their own and
// separate along up.
std::optional<Contact> SphereSphere(Vector3 ca, float ra, Vector3 cb, float rb) {
    Vector3 d = ca - cb;
    float sum = ra + rb;
    float sq = d.SqrMagnitude();
    if (sq > sum * sum) return std::nullopt;
    float dist = std::sqrt(sq);
    Contact c;
    c.normal = dist > Tiny ? d / dist : Vector3::Up();
    c.depth = sum - dist;
    c.point = cb + c.normal * (rb - c.depth * 0.5f);
    return c;
}

// Normal from the box towards the sphere.
std::optional<Contact> SphereBox(Vector3 center, float radius, const WorldShape& box) {
    Vector3 local = ToBoxLocal(box, center);
    Vector3 clamped = ClampToBox(box, local);
    // Clamping changed something, so the centre lies outside the box and the clamped point is the
    // nearest point of the surface.
    if (!(clamped == local)) {
        Vector3 closest = FromBoxLocal(box, clamped);
        Vector3 d = center - closest;
        float sq = d.SqrMagnitude();
        if (sq > radius * radius) return std::nullopt;
        float dist = std::sqrt(sq);
        Contact c;
        c.normal = SafeNormal(d, box.axis[1]);
        c.depth = radius - dist;
        c.point = closest;
        return c;
    }
    // With the centre inside there is no outward offset to normalise, so the sphere leaves through
    // the nearest face. The depth must cover the way to that face plus the radius: a centre 0.2
    // below the face with radius 0.5 gives 0.7, which leaves the sphere just touching.
    float faceDistance = 0.0f;
    int face = NearestFace(box, local, faceDistance);
    float side = Component(local, face) >= 0.0f ? 1.0f : -1.0f;
    Contact c;
    c.normal = box.axis[face] * side;
    c.depth = radius + faceDistance;
    Vector3 onFace = local;
    SetComponent(onFace, face, side * Component(box.half, face));
    c.point = FromBoxLocal(box, onFace);
    return c;
}

// Parameter along [p0,p1] that minimises a convex function: golden-section search.
template <class F> float MinimiseOnSegment(F f) {
    constexpr float InvPhi = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - InvPhi * (hi - lo), x2 = lo + InvPhi * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    // Each pass keeps about 0.618 of the interval and reuses one of the two earlier samples, so it
    // costs a single call of f. After 32 passes the interval is about 2e-7 of the segment.
    // Convexity is what allows the discarded part to be dropped: the minimum cannot lie beyond the
    // worse sample.
    for (int i = 0; i < 32; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - InvPhi * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + InvPhi * (hi - lo);
            f2 = f(x2);
        }
    }
    float mid = (lo + hi) * 0.5f;
    // The ends are candidates too: the search never evaluates them exactly.
    float best = mid, bestValue = f(mid);
    for (float t : {0.0f, 1.0f}) {
        float v = f(t);
        if (v < bestValue) {
            best = t;
            bestValue = v;
        }
    }
    return best;
}

// Normal from the box towards the capsule.
std::optional<Contact> CapsuleBox(const WorldShape& capsule, const WorldShape& box) {
    Vector3 p0 = capsule.p0, p1 = capsule.p1;
    // The signed distance of a convex shape is convex, so is its restriction to the segment.
    float t =
        MinimiseOnSegment([&](float s) { return BoxSignedDistance(box, Vector3::LerpUnclamped(p0, p1, s)); });
    // The point of the segment that is deepest in the box, or nearest to it, stands for the whole
    // capsule. The result is therefore one contact, even when the capsule lies flat along a face.
    return SphereBox(Vector3::LerpUnclamped(p0, p1, t), capsule.radius, box);
}

// Separating axis test: two boxes are apart exactly when their projections are disjoint on a face
// normal of either box or on a cross product of one edge direction from each. A single separating
// axis ends the search; otherwise the axis of least overlap becomes the normal and its overlap the
// depth.
std::optional<Contact> BoxBox(const WorldShape& a, const WorldShape& b) {
    Vector3 t = b.center - a.center;
    float bestOverlap = Mathf::Infinity;
    Vector3 bestAxis = a.axis[0];
    // Returns false when the axis separates the boxes. The axis must have unit length, or its
    // overlap could not be compared with the others or used as a depth. The bias only handicaps
    // the comparison and is not stored: after a face overlap of 0.1, an edge overlap of 0.09995
    // counts as 0.10005 and loses.
    auto test = [&](Vector3 axis, float bias) {
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += Component(a.half, i) * std::fabs(Vector3::Dot(a.axis[i], axis));
            rb += Component(b.half, i) * std::fabs(Vector3::Dot(b.axis[i], axis));
        }
        float overlap = ra + rb - std::fabs(Vector3::Dot(t, axis));
        if (overlap < 0.0f) return false;
        if (overlap + bias < bestOverlap) {
            bestOverlap = overlap;
            bestAxis = axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i], 0.0f)) return std::nullopt;
    for (int j = 0; j < 3; ++j)
        if (!test(b.axis[j], 0.0f)) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 axis = Vector3::Cross(a.axis[i], b.axis[j]);
            float m = axis.Magnitude();
            if (m < 1e-4f) continue; // parallel edges: the face axes decide
            // Edge axes win only when clearly shallower, so resting boxes push along a face.
            if (!test(axis / m, 1e-4f)) return std::nullopt;
        }
    Contact c;
    c.normal = Vector3::Dot(t, bestAxis) > 0.0f ? -bestAxis : bestAxis; // from b towards a
    c.depth = bestOverlap;
    // The contact point is an estimate: each box's closest point to the other's centre, averaged.
    // It is a single point, not the full contact area.
    Vector3 onB = FromBoxLocal(b, ClampToBox(b, ToBoxLocal(b, a.center)));
    Vector3 onA = FromBoxLocal(a, ClampToBox(a, ToBoxLocal(a, b.center)));
    c.point = (onA + onB) * 0.5f;
    return c;
}

// The shortest link between the two segments decides the contact, so the capsules are tested as
// two spheres centred on its ends.
std::optional<Contact> CapsuleCapsule(const WorldShape& a, const WorldShape& b) {
    float s = 0.0f, t = 0.0f;
    ClosestSegmentParameters(a.p0, a.p1, b.p0, b.p1, s, t);
    return SphereSphere(Vector3::LerpUnclamped(a.p0, a.p1, s), a.radius,
                        Vector3::LerpUnclamped(b.p0, b.p1, t), b.radius);
}

// Entry distance of a ray starting outside a sphere.
std::optional<float> RaySphereEntry(Vector3 center, float radius, Vector3 origin, Vector3 dir) {
    Vector3 m = origin - center;
    float b = Vector3::Dot(m, dir);
    float c = m.SqrMagnitude() - radius * radius;
    // The origin is outside and the ray heads away from the centre, so both roots would lie behind
    // it.
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    // The quadratic leaves out its leading coefficient, which is 1 only for a unit direction.
    float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    return std::max(-b - std::sqrt(disc), 0.0f);
}

// Entry distance into the side of a finite cylinder around [p0,p1], for a ray starting outside it.
std::optional<float> RayCylinderSideEntry(Vector3 p0, Vector3 p1, float radius, Vector3 origin, Vector3 dir) {
    Vector3 axis = p1 - p0;
    float length = axis.Magnitude();
    if (length < Tiny) return std::nullopt;
    Vector3 u = axis / length;
    Vector3 oa = origin - p0;
    // Removing the part along the axis turns the problem into a ray against a circle in the plane
    // across the cylinder.
    Vector3 dPerp = dir - u * Vector3::Dot(dir, u);
    Vector3 oPerp = oa - u * Vector3::Dot(oa, u);
    float a = dPerp.SqrMagnitude();
    if (a < Tiny) return std::nullopt; // parallel to the axis: only the caps can be entered
    float b = Vector3::Dot(oPerp, dPerp);
    float c = oPerp.SqrMagnitude() - radius * radius;
    float disc = b * b - a * c;
    if (disc < 0.0f) return std::nullopt;
    float t = (-b - std::sqrt(disc)) / a;
    // A negative near root means the infinite cylinder was entered behind the origin. An origin
    // beyond an end but within the radius comes here too, and the end spheres of RayCapsuleEntry
    // supply its hit.
    if (t < 0.0f) return std::nullopt;
    // The circle test ignores the length, so the entry must also fall between the two ends,
    // measured along the axis.
    float y = Vector3::Dot(oa + dir * t, u);
    if (y < 0.0f || y > length) return std::nullopt;
    return t;
}

// A capsule is the union of two spheres and a cylinder, all convex: its first entry is the
// earliest entry into any of them.
std::optional<float> RayCapsuleEntry(Vector3 p0, Vector3 p1, float radius, Vector3 origin, Vector3 dir) {
    std::optional<float> best;
    auto consider = [&](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    consider(RaySphereEntry(p0, radius, origin, dir));
    consider(RaySphereEntry(p1, radius, origin, dir));
    consider(RayCylinderSideEntry(p0, p1, radius, origin, dir));
    return best;
}

} // namespace

WorldShape WorldShape::Sphere(Vector3 c, float r) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}

WorldShape WorldShape::Box(Vector3 c, const Quaternion& rotation, Vector3 halfExtents) {
    Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    return Box(c, axes, halfExtents);
}

// The axes are stored as given, without normalising, and the box helpers rely on them being
// orthonormal.
WorldShape WorldShape::Box(Vector3 c, const Vector3 axes[3], Vector3 halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = c;
    for (int i = 0; i < 3; ++i)
        s.axis[i] = axes[i];
    s.half = halfExtents;
    return s;
}

// The two points are the centres of the end spheres, not the tips, so the overall length is the
// distance between them plus twice the radius.
WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float r) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.center = (a + b) * 0.5f;
    s.p0 = a;
    s.p1 = b;
    s.radius = r;
    return s;
}

Bounds WorldShape::Aabb() const {
    switch (kind) {
    case Kind::Sphere:
        return {center, {radius, radius, radius}};
    case Kind::Box: {
        Vector3 e;
        // Each box axis adds its absolute reach on every world axis. A box with half extents of 1
        // turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 on x and y, and still 1 on z.
        for (int i = 0; i < 3; ++i)
            e += Vector3{std::fabs(axis[i].x), std::fabs(axis[i].y), std::fabs(axis[i].z)} *
                 Component(half, i);
        return {center, e};
    }
    case Kind::Capsule: {
        Vector3 r{radius, radius, radius};
        return Bounds::FromMinMax(Vector3::Min(p0, p1) - r, Vector3::Max(p0, p1) + r);
    }
    }
    return {center, {}};
}

// The normal points from b towards a, so moving a along it by the depth resolves the overlap.
// Swapping the arguments by kind halves the pairs to handle and recurses at most once. The
// branches below depend on Kind ordering Sphere before Box before Capsule.
std::optional<Contact> Intersect(const WorldShape& a, const WorldShape& b) {
    if (a.kind > b.kind) {
        auto c = Intersect(b, a);
        if (c) c->normal = -c->normal;
        return c;
    }
    switch (a.kind) {
    case Kind::Sphere:
        switch (b.kind) {
        case Kind::Sphere:
            return SphereSphere(a.center, a.radius, b.center, b.radius);
        case Kind::Box:
            return SphereBox(a.center, a.radius, b);
        case Kind::Capsule:
            // A sphere touches a capsule exactly when it touches the capsule's own sphere at the
            // nearest segment point.
            return SphereSphere(a.center, a.radius, ClosestPointOnSegment(b.p0, b.p1, a.center), b.radius);
        }
        break;
    case Kind::Box:
        if (b.kind == Kind::Box) return BoxBox(a, b);
        // CapsuleBox points its normal towards the capsule, which is b here, so it is flipped to
        // point towards a.
        if (auto c = CapsuleBox(b, a)) {
            c->normal = -c->normal;
            return c;
        }
        return std::nullopt;
    case Kind::Capsule:
        return CapsuleCapsule(a, b);
    }
    return std::nullopt;
}

// Negative inside, zero on the surface and positive outside; the casts use this to reject starts
// in overlap.
float SignedDistance(const WorldShape& s, Vector3 p) {
    switch (s.kind) {
    case Kind::Sphere:
        return (p - s.center).Magnitude() - s.radius;
    case Kind::Box:
        return BoxSignedDistance(s, p);
    case Kind::Capsule:
        return (p - ClosestPointOnSegment(s.p0, s.p1, p)).Magnitude() - s.radius;
    }
    return 0.0f;
}

// A point inside the solid is its own closest point. ClosestSurfacePoint differs there by moving
// it out to the surface.
Vector3 ClosestPoint(const WorldShape& s, Vector3 p) {
    if (SignedDistance(s, p) <= 0.0f) return p;
    return ClosestSurfacePoint(s, p);
}

Vector3 ClosestSurfacePoint(const WorldShape& s, Vector3 p) {
    switch (s.kind) {
    case Kind::Sphere:
        return s.center + SafeNormal(p - s.center, Vector3::Up()) * s.radius;
    case Kind::Box: {
        Vector3 local = ToBoxLocal(s, p);
        Vector3 clamped = ClampToBox(s, local);
        // An inside point is unchanged by clamping and would stay in the interior, so its
        // coordinate on the nearest face's axis is moved onto that face. An outside point is
        // already on the surface once clamped.
        if (clamped == local) {
            float faceDistance = 0.0f;
            int face = NearestFace(s, local, faceDistance);
            SetComponent(clamped, face,
                         (Component(local, face) >= 0.0f ? 1.0f : -1.0f) * Component(s.half, face));
        }
        return FromBoxLocal(s, clamped);
    }
    case Kind::Capsule: {
        Vector3 q = ClosestPointOnSegment(s.p0, s.p1, p);
        // For a point on the segment itself, a direction across the axis is as near as another,
        // and the cross product supplies one. It vanishes when the capsule runs along x, and up,
        // which is perpendicular to x, takes over on the next line.
        Vector3 side = SafeNormal(p - q, Vector3::Cross(s.p1 - s.p0, Vector3::Right()).Normalized());
        if (side == Vector3::Zero()) side = Vector3::Up();
        return q + side * s.radius;
    }
    }
    return p;
}

std::optional<CastHit> Raycast(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance) {
    // A ray starting strictly inside reports no hit. The sphere and cylinder entry helpers also
    // count on an outside start.
    if (SignedDistance(s, origin) < 0.0f) return std::nullopt;
    std::optional<float> t;
    CastHit hit;
    switch (s.kind) {
    case Kind::Sphere:
        t = RaySphereEntry(s.center, s.radius, origin, dir);
        if (!t || *t > maxDistance) return std::nullopt;
        hit.point = origin + dir * *t;
        hit.normal = SafeNormal(hit.point - s.center, -dir);
        break;
    case Kind::Box: {
        Vector3 o = ToBoxLocal(s, origin);
        Vector3 d{Vector3::Dot(dir, s.axis[0]), Vector3::Dot(dir, s.axis[1]), Vector3::Dot(dir, s.axis[2])};
        // Slab method: the ray is inside the box while it is between all three pairs of faces, so
        // the latest entry and the earliest exit bound the hit. The axis with the latest entry
        // gives the normal.
        float tMin = -Mathf::Infinity, tMax = Mathf::Infinity;
        int enterAxis = 0;
        float enterSign = 1.0f;
        for (int i = 0; i < 3; ++i) {
            float oi = Component(o, i), di = Component(d, i), hi = Component(s.half, i);
            // Parallel to this pair of faces, the ray either stays between them throughout or
            // never gets there; dividing by the component would blow up.
            if (std::fabs(di) < Tiny) {
                if (std::fabs(oi) > hi) return std::nullopt;
                continue;
            }
            float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
            float sign = -1.0f; // entering through the negative face
            // Travelling in the negative direction meets the positive face first. With half extent
            // 1, origin 3 and direction -1, t1 = 4 and t2 = 2; after the swap the entry is 2 and
            // the normal points along the positive axis.
            if (t1 > t2) {
                std::swap(t1, t2);
                sign = 1.0f;
            }
            if (t1 > tMin) {
                tMin = t1;
                enterAxis = i;
                enterSign = sign;
            }
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return std::nullopt;
        }
        if (tMax < 0.0f) return std::nullopt;
        float entry = std::max(tMin, 0.0f);
        if (entry > maxDistance) return std::nullopt;
        t = entry;
        hit.point = origin + dir * entry;
        hit.normal = s.axis[enterAxis] * enterSign;
        break;
    }
    case Kind::Capsule:
        t = RayCapsuleEntry(s.p0, s.p1, s.radius, origin, dir);
        if (!t || *t > maxDistance) return std::nullopt;
        hit.point = origin + dir * *t;
        // Measuring from the nearest segment point gives the right normal on the side and on the
        // round ends alike, so it doesn't matter which part was hit.
        hit.normal = SafeNormal(hit.point - ClosestPointOnSegment(s.p0, s.p1, hit.point), -dir);
        break;
    }
    hit.distance = *t;
    return hit;
}

// Sweeping a sphere equals casting a ray against the shape grown by the sphere's radius. The
// distance is how far the centre travels, while the point lies on the original surface. A sphere
// that touches or overlaps the shape at the start reports no hit.
std::optional<CastHit> SphereCast(const WorldShape& s, Vector3 origin, float radius, Vector3 dir,
                                  float maxDistance) {
    if (SignedDistance(s, origin) <= radius) return std::nullopt;
    CastHit hit;
    switch (s.kind) {
    case Kind::Sphere: {
        auto t = RaySphereEntry(s.center, s.radius + radius, origin, dir);
        if (!t || *t > maxDistance) return std::nullopt;
        Vector3 c = origin + dir * *t;
        hit.normal = SafeNormal(c - s.center, -dir);
        hit.point = s.center + hit.normal * s.radius;
        hit.distance = *t;
        return hit;
    }
    case Kind::Capsule: {
        auto t = RayCapsuleEntry(s.p0, s.p1, s.radius + radius, origin, dir);
        if (!t || *t > maxDistance) return std::nullopt;
        Vector3 c = origin + dir * *t;
        Vector3 q = ClosestPointOnSegment(s.p0, s.p1, c);
        hit.normal = SafeNormal(c - q, -dir);
        hit.point = q + hit.normal * s.radius;
        hit.distance = *t;
        return hit;
    }
    case Kind::Box: {
        // Cheap rejection before the iteration: the grown bounds contain the whole rounded box, so
        // missing them rules out a hit. Passing them proves nothing, as the corners of the bounds
        // stick out further.
        Bounds grown = s.Aabb();
        grown.extents += Vector3{radius, radius, radius};
        if (!RayAabb(grown, origin, dir, maxDistance)) return std::nullopt;
        // Sphere tracing: each step moves by the clearance, which never overshoots a convex shape.
        float t = 0.0f;
        constexpr float Tolerance = 1e-4f;
        // With half extents of 1, radius 0.5 and a centre coming from x = 5 along -x, the first
        // clearance is 5 - 1 - 0.5 = 3.5; the next is 0, giving a hit at distance 3.5. Oblique
        // passes need more steps, and the cap bounds the work when the clearance shrinks slowly.
        for (int i = 0; i < 256; ++i) {
            Vector3 c = origin + dir * t;
            float clearance = BoxSignedDistance(s, c) - radius;
            if (clearance < Tolerance) {
                hit.point = ClosestPoint(s, c);
                hit.normal = SafeNormal(c - hit.point, -dir);
                hit.distance = t;
                return hit;
            }
            t += clearance;
            if (t > maxDistance) return std::nullopt;
        }
        return std::nullopt; // grazing pass that never closed in: treated as a miss
    }
    }
    return std::nullopt;
}

// Clips the ray's interval from 0 to maxDistance against each pair of faces and returns what is
// left of its start. An origin inside the bounds therefore gives 0, unlike Raycast.
std::optional<float> RayAabb(const Bounds& b, Vector3 origin, Vector3 dir, float maxDistance) {
    Vector3 lo = b.Min(), hi = b.Max();
    float tMin = 0.0f, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float o = Component(origin, i), d = Component(dir, i);
        float l = Component(lo, i), h = Component(hi, i);
        if (std::fabs(d) < Tiny) {
            if (o < l || o > h) return std::nullopt;
            continue;
        }
        float t1 = (l - o) / d, t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float sq = ab.SqrMagnitude();
    // Ends that practically coincide would make the division below meaningless, so the first end
    // stands for the segment.
    if (sq < Tiny * Tiny) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / sq);
    return a + ab * t;
}

// Finds s on [p0,p1] and t on [q0,q1] where the segments come closest. Segments shorter than about
// 0.001 count as points, which keeps a and e usable as divisors.
void ClosestSegmentParameters(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, float& s, float& t) {
    Vector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    if (a <= Tiny && e <= Tiny) {
        s = t = 0.0f;
        return;
    }
    if (a <= Tiny) {
        s = 0.0f;
        t = Mathf::Clamp01(f / e);
        return;
    }
    float c = Vector3::Dot(d1, r);
    if (e <= Tiny) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
        return;
    }
    float b = Vector3::Dot(d1, d2);
    float denom = a * e - b * b;
    // The denominator vanishes for parallel segments, where many pairs are equally close; s starts
    // at 0 and t follows from it.
    s = denom > Tiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
    t = (b * s + f) / e;
    // When t leaves its range it is pinned to an end, and s must be solved again for that end. For
    // (0,0,0)-(4,0,0) against (1,1,0)-(1,3,0), s is 0.25 and t is -0.5; t becomes 0 and s is
    // recomputed as 4/16 = 0.25.
    if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
    }
}

} // namespace engine::shape
