#include "engine/physics/Collider.h"

#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::~Collider() {
    PhysicsWorld::ForgetColliderEverywhere(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->AddCollider(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::ColliderLostEverywhere(*this);
}

Collider::Frame Collider::WorldFrame() const {
    const Transform& t = GetTransform();
    Frame f;
    if (t.Parent() == nullptr) {
        // A root's local values are its world values: no matrix to build.
        Quaternion q = t.LocalRotation().Normalized();
        Vector3 s = t.LocalScale();
        f.origin = t.LocalPosition();
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        f.axis[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
        f.axis[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
        f.axis[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
        // A negative scale mirrors the axis; the shapes are symmetric, so only its size matters.
        f.scale = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
        return f;
    }
    Matrix4x4 m = t.LocalToWorldMatrix();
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
        for (int i = 0; i < 3; ++i)
            f.axis[i] = r * basis[i];
    }
    return f;
}

Bounds Collider::GetBounds() const {
    return ComputeWorldShape().Aabb();
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return shape::ClosestPoint(ComputeWorldShape(), position);
}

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
    // The typed lookup, not typeid: comparing type_info of different types calls strcmp, and
    // this runs for every collider at every step.
    for (const SceneObject* o = &Owner(); o != nullptr; o = o->Parent())
        for (const auto& c : o->Components())
            if (Rigidbody* body = ComponentCast<Rigidbody>(c.get());
                body && !body->IsDestroyed() && body->Enabled())
                return body;
    return nullptr;
}

} // namespace engine
