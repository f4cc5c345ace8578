/*
 * Adapts the current world's ray cast to the WorldRaycastHit form, reporting a miss when no world
 * exists or the hit collider is gone.
 */
#include "engine/physics/PhysicsWorldRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<WorldRaycastHit> PhysicsWorldRaycaster::Raycast(const Ray& ray, float maxDistance) {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (world == nullptr) return std::nullopt;
    std::optional<RaycastHit> hit = world->Raycast(ray, maxDistance, mask);
    if (!hit) return std::nullopt;
    Collider* collider = hit->collider.Get();
    if (collider == nullptr) return std::nullopt;
    WorldRaycastHit out;
    // A plain pointer, so use it only while the object lives.
    out.object = &collider->Owner();
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    return out;
}

} // namespace engine
