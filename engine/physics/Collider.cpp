#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::~Collider() { PhysicsWorld::ForgetColliderEverywhere(*this); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->AddCollider(*this);
}

void Collider::OnDisable() { PhysicsWorld::ColliderLostEverywhere(*this); }

Collider::Frame Collider::WorldFrame() const {
    const Transform& t = GetTransform();
    Matrix4x4 m = t.LocalToWorldMatrix();
    Frame f;
    f.origin = {m.m[3][0], m.m[3][1], m.m[3][2]};
    bool degenerate = false;
    for (int i = 0; i < 3; ++i) {
        Vector3 column{m.m[i][0], m.m[i][1], m.m[i][2]};
        float length = column.Magnitude();
        (i == 0 ? f.scale.x : (i == 1 ? f.scale.y : f.scale.z)) = length;
        if (length > 1e-12f)
            f.axis[i] = column / length;
        else
            degenerate = true;
    }
    if (degenerate) {
        // A zero scale leaves no axis in the matrix; the rotation still has them.
        Quaternion r = t.Rotation();
        Vector3 basis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
        for (int i = 0; i < 3; ++i) f.axis[i] = r * basis[i];
    }
    return f;
}

Bounds Collider::GetBounds() const { return ComputeWorldShape().Aabb(); }

Vector3 Collider::ClosestPoint(Vector3 position) const { return shape::ClosestPoint(ComputeWorldShape(), position); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    Vector3 direction = ray.direction.Normalized();
    if (direction == Vector3::Zero() || maxDistance < 0.0f) return std::nullopt;
    auto hit = shape::Raycast(ComputeWorldShape(), ray.origin, direction, maxDistance);
    if (!hit) return std::nullopt;
    RaycastHit out;
    out.point = hit->point;
    out.normal = hit->normal;
    out.distance = hit->distance;
    out.collider = this;
    out.rigidbody = AttachedRigidbody();
    out.transform = &GetTransform();
    return out;
}

Rigidbody* Collider::AttachedRigidbody() const {
    for (const SceneObject* o = &Owner(); o != nullptr; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && !body->IsDestroyed() && body->Enabled())
                return body;
    return nullptr;
}

} // namespace engine
