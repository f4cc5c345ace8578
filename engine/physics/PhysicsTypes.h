#pragma once
// Small value types shared by the physics module: force modes, body constraints, query options,
// ray-cast hits and collision records.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// How AddForce and AddTorque read their vector. Force and Acceleration act over the next fixed
// step; Impulse and VelocityChange change the velocity at once.
enum class ForceMode {
    Force,          // newtons: divided by mass, times the step
    Acceleration,   // metres per second squared, times the step; mass ignored
    Impulse,        // newton-seconds: divided by mass
    VelocityChange, // metres per second; mass ignored
};

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (set & flag) == flag && flag != RigidbodyConstraints::None;
}

// Kept for authored values; the headless stand-in does not interpolate.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Whether a query reports trigger colliders. UseGlobal follows PhysicsWorld::QueriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How the contact step finds candidate pairs. Both give the same contacts.
enum class Broadphase { BruteForce, SweepAndPrune };

enum class IgnoreCollision { No, Yes };

// A ray or sphere-cast hit. The handles read empty once their object is destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;        // unit, pointing out of the hit surface
    float distance = 0.0f; // along the cast from its origin
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody; // the collider's attached body, empty for a static collider
    Handle<Transform> transform; // the collider's transform
};

// One point of a collision, seen from the receiving side.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;          // unit, from the other collider towards this one
    float separation = 0.0f; // negative while the shapes overlap
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact.
// On exit after the other object was destroyed, `collider`, `rigidbody` and `transform` read empty.
struct Collision {
    Handle<Collider> collider;   // the other collider
    Handle<Rigidbody> rigidbody; // the other collider's attached body, if any
    Handle<Transform> transform; // the other collider's transform
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity; // this body's velocity minus the other's, before the response
    Vector3 impulse;          // impulse the response gave this body during the step
};

} // namespace engine
