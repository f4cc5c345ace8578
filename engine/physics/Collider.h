#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// Base of the collision shapes. A collider takes part in contacts and queries while it is
// enabled and its object is active in the hierarchy. It belongs to the nearest enabled
// Rigidbody on its own object or an ancestor (its attached body), or is static without one.
// The transform's world position, rotation and scale apply to the shape.
class Collider : public Component {
public:
    ~Collider() override;

    // Settings
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    Vector3 Center() const { return center; } // in the object's local space
    void SetCenter(Vector3 value) { center = value; }
    // Response material: the pair uses the average of both colliders' values.
    float Bounciness() const { return bounciness; } // 0 (no bounce) .. 1
    void SetBounciness(float value) { bounciness = Mathf::Clamp01(value); }
    float Friction() const { return friction; } // 0 .. 1, dynamic friction
    void SetFriction(float value) { friction = Mathf::Clamp01(value); }

    // Shape in the world
    Bounds GetBounds() const; // world axis-aligned box
    // The nearest point of the collider to a world position; the position itself when inside.
    Vector3 ClosestPoint(Vector3 position) const;
    Vector3 ClosestPointOnBounds(Vector3 position) const { return GetBounds().ClosestPoint(position); }
    // A ray against this collider alone, whatever its layer or trigger flag. A ray starting
    // inside the collider does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity) const;

    Rigidbody* AttachedRigidbody() const;
    virtual shape::WorldShape ComputeWorldShape() const = 0;

protected:
    // The world placement of the local space: origin, unit axes and the scale along each.
    struct Frame {
        Vector3 origin;
        Vector3 axis[3];
        Vector3 scale;
        Vector3 Point(Vector3 local) const {
            return origin + axis[0] * (local.x * scale.x) + axis[1] * (local.y * scale.y) +
                   axis[2] * (local.z * scale.z);
        }
    };
    Frame WorldFrame() const;

    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    Vector3 center;
    float bounciness = 0.0f;
    float friction = 0.6f;
    std::uint64_t registeredWorld = 0; // serial of the world whose list holds it, 0 for none
};

} // namespace engine
