/*
 * Answers spatial queries by walking the world's whole collider list: rays, swept spheres, and
 * overlaps with spheres or boxes. Candidates pass from cheap tests to costly ones: the filter in
 * QueryAccepts, then a bounding box test, then the exact shape test. Shapes are computed anew for
 * each call instead of being taken from the proxies gathered for contacts. Casts report hits with
 * a distance along the ray, while the overlap methods share one helper that ranks colliders by
 * surface distance. Ties follow the order of the collider list.
 */
#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The body is looked up only for a collider that was really hit, so rejected candidates never pay
// for it.
RaycastHit MakeHit(Collider& c, const shape::CastHit& cast) {
    RaycastHit hit;
    hit.point = cast.point;
    hit.normal = cast.normal;
    hit.distance = cast.distance;
    hit.collider = &c;
    hit.rigidbody = c.AttachedRigidbody();
    hit.transform = &c.GetTransform();
    return hit;
}
} // namespace

bool PhysicsWorld::QueryAccepts(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const {
    if (c.IsDestroyed() || !c.IsActiveAndEnabled()) return false;
    if (!LayerMask(layerMask).Contains(c.Owner().Layer())) return false;
    if (c.IsTrigger()) {
        // UseGlobal defers to the world's queriesHitTriggers; Collide overrides it, and other
        // values leave triggers out. Solid colliders never reach this choice.
        bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        if (!hitTriggers) return false;
    }
    return true;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                int layerMask, QueryTriggerInteraction triggers) const {
    // Unit length makes distances world units: direction (0, 0, 10) with maxDistance 5 reaches 5
    // units, not 50.
    Vector3 dir = direction.Normalized();
    // Written as a negated >= so that a NaN distance is refused too; zero and infinity pass.
    if (dir == Vector3::Zero() || !(maxDistance >= 0.0f)) return std::nullopt;
    std::optional<RaycastHit> best;
    // Shrinks with every accepted hit: after one at 12, later colliders are tested only up to 12,
    // and the box test discards those lying further away.
    float bestDistance = maxDistance;
    for (const physics_detail::ColliderEntry& e : impl->colliders) {
        Collider* c = e.handle.Get();
        if (c == nullptr || !QueryAccepts(*c, layerMask, triggers)) continue;
        shape::WorldShape s = c->ComputeWorldShape();
        if (!shape::RayAabb(s.Aabb(), origin, dir, bestDistance)) continue;
        auto cast = shape::Raycast(s, origin, dir, bestDistance);
        // Strictly nearer: of equally near colliders the first to join the world wins.
        if (cast && (!best || cast->distance < bestDistance)) {
            best = MakeHit(*c, *cast);
            bestDistance = cast->distance;
        }
    }
    return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) const {
    // An empty list covers both a miss and unusable input, so callers can't tell them apart.
    std::vector<RaycastHit> hits;
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.0f)) return hits;
    for (const physics_detail::ColliderEntry& e : impl->colliders) {
        Collider* c = e.handle.Get();
        if (c == nullptr || !QueryAccepts(*c, layerMask, triggers)) continue;
        shape::WorldShape s = c->ComputeWorldShape();
        // The full maxDistance stays in force here, since a nearer hit must not hide those behind
        // it.
        if (!shape::RayAabb(s.Aabb(), origin, dir, maxDistance)) continue;
        if (auto cast = shape::Raycast(s, origin, dir, maxDistance)) hits.push_back(MakeHit(*c, *cast));
    }
    // Hits were gathered in list order; the stable sort keeps that order among equal distances, so
    // results are repeatable.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance >= 0.0f) || radius < 0.0f) return std::nullopt;
    std::optional<RaycastHit> best;
    float bestDistance = maxDistance;
    for (const physics_detail::ColliderEntry& e : impl->colliders) {
        Collider* c = e.handle.Get();
        if (c == nullptr || !QueryAccepts(*c, layerMask, triggers)) continue;
        shape::WorldShape s = c->ComputeWorldShape();
        // Growing the box by the radius lets a plain ray stand in for the sphere: with radius 0.5,
        // a path 0.4 beside the box must still reach the exact test. The grown box is too generous
        // at its corners, which the exact cast then settles.
        Bounds grown = s.Aabb();
        grown.extents += Vector3{radius, radius, radius};
        if (!shape::RayAabb(grown, origin, dir, bestDistance)) continue;
        auto cast = shape::SphereCast(s, origin, radius, dir, bestDistance);
        // Without the test for an empty best, a first hit at exactly maxDistance would fail the
        // strict comparison and be lost.
        if (cast && (!best || cast->distance < bestDistance)) {
            best = MakeHit(*c, *cast);
            bestDistance = cast->distance;
        }
    }
    return best;
}

namespace {
// Colliders overlapping a query shape, nearest surface to `from` first.
template <class Accept>
std::vector<Collider*> Overlapping(const std::vector<physics_detail::ColliderEntry>& colliders,
                                   const shape::WorldShape& query, Vector3 from, Accept accept,
                                   bool firstOnly) {
    // Holds the distance next to the collider, so sorting doesn't work out closest points again
    // for every comparison.
    struct Entry {
        Collider* collider;
        float distance;
    };
    std::vector<Entry> entries;
    Bounds box = query.Aabb();
    for (const physics_detail::ColliderEntry& e : colliders) {
        Collider* c = e.handle.Get();
        if (c == nullptr || !accept(*c)) continue;
        shape::WorldShape s = c->ComputeWorldShape();
        if (!box.Intersects(s.Aabb()) || !shape::Intersect(query, s)) continue;
        entries.push_back({c, (shape::ClosestPoint(s, from) - from).Magnitude()});
        // Stops at the first overlap in list order, which need not be the nearest. That is enough
        // for the yes-or-no checks, which only ask whether the result is empty.
        if (firstOnly) break;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.distance < b.distance; });
    std::vector<Collider*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.push_back(e.collider);
    return out;
}
} // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    // A negative radius overlaps nothing; zero goes on as a sphere shrunk to a point.
    if (radius < 0.0f) return {};
    auto accept = [&](const Collider& c) { return QueryAccepts(c, layerMask, triggers); };
    return Overlapping(impl->colliders, shape::WorldShape::Sphere(center, radius), center, accept, false);
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, int layerMask,
                               QueryTriggerInteraction triggers) const {
    if (radius < 0.0f) return false;
    auto accept = [&](const Collider& c) { return QueryAccepts(c, layerMask, triggers); };
    return !Overlapping(impl->colliders, shape::WorldShape::Sphere(center, radius), center, accept, true)
                .empty();
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                int layerMask, QueryTriggerInteraction triggers) const {
    // Negative half extents become zero per axis instead of ending the query: (1, -2, 3) is tested
    // as the flat box (1, 0, 3).
    Vector3 half = Vector3::Max(halfExtents, Vector3::Zero());
    auto accept = [&](const Collider& c) { return QueryAccepts(c, layerMask, triggers); };
    return Overlapping(impl->colliders, shape::WorldShape::Box(center, orientation.Normalized(), half),
                       center, accept, false);
}

bool PhysicsWorld::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                            QueryTriggerInteraction triggers) const {
    // Clamped just as in OverlapBox, so both methods test the same box for the same arguments.
    Vector3 half = Vector3::Max(halfExtents, Vector3::Zero());
    auto accept = [&](const Collider& c) { return QueryAccepts(c, layerMask, triggers); };
    return !Overlapping(impl->colliders, shape::WorldShape::Box(center, orientation.Normalized(), half),
                        center, accept, true)
                .empty();
}

} // namespace engine
