#pragma once
// The physics scene: bodies, colliders, the fixed-step simulation, contacts and queries.
//
//   Settings    gravity, layer collision matrix, query trigger option, broadphase
//   Stepping    Simulate (registered as a FixedUpdate step at StepOrder::Physics)
//   Queries     Raycast, RaycastAll, SphereCast, OverlapSphere, CheckSphere, OverlapBox, CheckBox
//   Contacts    FindOverlappingPairs, ContactCount (diagnostics, tests and benchmarks)
//   Physics     static facade over the current world, for game code

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class FrameLoop;
class Rigidbody;

// One step of the simulation, in order:
//   1. dynamic bodies integrate (Rigidbody), kinematic bodies have their motion measured;
//   2. overlapping collider pairs are found (broadphase, then exact shape tests);
//   3. solid pairs with a dynamic body are pushed apart along the contact normal and lose
//      their approaching velocity (bounciness 0 by default) and some sliding velocity (friction);
//   4. contacts are compared with the last step's and the hooks are called: OnTriggerEnter/
//      Stay/Exit when either collider is a trigger, OnCollisionEnter/Stay/Exit otherwise, on
//      every component of the collider's object and, when it differs, of its body's object,
//      on both sides, in a fixed order.
//
// Which pairs make contact: colliders of different bodies whose layers collide, at least one
// of them attached to a Rigidbody; a solid (non-trigger) pair also needs one dynamic
// (non-kinematic) body. Static colliders never touch each other.
//
// Contacts end with one exit per side that entered. When a collider is disabled, its object
// deactivated or destroyed during a contact, the exit goes to the other side only, at that
// moment; the side that went away hears nothing more.
//
// Queries read the colliders' current transforms and skip disabled colliders and inactive or
// destroyed objects. Rays starting inside a collider do not hit it.
//
// One world is current at a time (the newest alive); colliders and bodies join the current
// world when they are enabled.
class PhysicsWorld {
public:
    static constexpr Vector3 DefaultGravity{0.0f, -9.81f, 0.0f};
    static constexpr float ContactSlop = 0.005f; // metres of overlap left in a resting contact

    PhysicsWorld(); // on FrameLoop::Current()
    explicit PhysicsWorld(FrameLoop& loop);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current(); // throws when none exists
    static PhysicsWorld* TryCurrent();

    // Settings
    Vector3 Gravity() const { return gravity; }
    void SetGravity(Vector3 value) { gravity = value; }
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }
    void IgnoreLayerCollision(int layerA, int layerB, IgnoreCollision ignore = IgnoreCollision::Yes);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    int GetLayerCollisionMask(int layer) const; // layers that `layer` collides with
    Broadphase GetBroadphase() const { return broadphase; }
    void SetBroadphase(Broadphase value) { broadphase = value; }

    // Stepping
    void Simulate(float dt); // Require: dt > 0
    int StepCount() const { return stepCount; }

    // Queries
    [[nodiscard]] std::optional<RaycastHit>
    Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
            int layerMask = LayerMask::DefaultRaycastLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    [[nodiscard]] std::optional<RaycastHit>
    Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
            int layerMask = LayerMask::DefaultRaycastLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
    }
    // Every collider on the ray (one hit each), nearest first.
    [[nodiscard]] std::vector<RaycastHit>
    RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
               int layerMask = LayerMask::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // A sphere swept along the ray; colliders it overlaps at the start are not hit.
    [[nodiscard]] std::optional<RaycastHit>
    SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
               int layerMask = LayerMask::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    // Colliders touching or inside the sphere or box, nearest surface first.
    [[nodiscard]] std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, int layerMask = LayerMask::AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    [[nodiscard]] bool
    CheckSphere(Vector3 center, float radius, int layerMask = LayerMask::DefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    [[nodiscard]] std::vector<Collider*>
    OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::Identity(),
               int layerMask = LayerMask::AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;
    [[nodiscard]] bool CheckBox(Vector3 center, Vector3 halfExtents,
                                Quaternion orientation = Quaternion::Identity(),
                                int layerMask = LayerMask::DefaultRaycastLayers,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    // Contacts
    struct ColliderPair {
        Handle<Collider> first; // the collider with the lower handle
        Handle<Collider> second;
        bool isTrigger = false;
        friend bool operator==(const ColliderPair&, const ColliderPair&) = default;
    };
    // The pairs that would be in contact at the colliders' current placement, in a fixed order;
    // nothing moves and no hook is called.
    [[nodiscard]] std::vector<ColliderPair> FindOverlappingPairs(Broadphase method) const;
    std::size_t ContactCount() const; // contacts currently entered

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void AddCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void AdoptExisting();
    void ColliderLost(Collider& collider);
    void ForgetCollider(const Collider& collider);
    static void ColliderLostEverywhere(Collider& collider);
    static void ForgetColliderEverywhere(const Collider& collider);
    bool QueryAccepts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) const;

    std::unique_ptr<Impl> impl;
    Vector3 gravity = DefaultGravity;
    bool queriesHitTriggers = true;
    Broadphase broadphase = Broadphase::SweepAndPrune;
    std::uint32_t layerCollision[LayerMask::LayerCount]; // bit n of entry m: layers m and n collide
    std::uint64_t serial = 0;
    int stepCount = 0;
    Subscription fixedStep;
};

// Static view of the current world, for game code.
class Physics {
public:
    static Vector3 Gravity() { return PhysicsWorld::Current().Gravity(); }
    static void SetGravity(Vector3 value) { PhysicsWorld::Current().SetGravity(value); }
    static void IgnoreLayerCollision(int layerA, int layerB, IgnoreCollision ignore = IgnoreCollision::Yes) {
        PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
    }
    [[nodiscard]] static std::optional<RaycastHit>
    Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
            int layerMask = LayerMask::DefaultRaycastLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers);
    }
    [[nodiscard]] static std::optional<RaycastHit>
    Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
            int layerMask = LayerMask::DefaultRaycastLayers,
            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers);
    }
    [[nodiscard]] static std::vector<RaycastHit>
    RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
               int layerMask = LayerMask::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    }
    [[nodiscard]] static std::optional<RaycastHit>
    SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
               int layerMask = LayerMask::DefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, layerMask,
                                                  triggers);
    }
    [[nodiscard]] static std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, int layerMask = LayerMask::AllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
    }
    [[nodiscard]] static bool
    CheckSphere(Vector3 center, float radius, int layerMask = LayerMask::DefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().CheckSphere(center, radius, layerMask, triggers);
    }
    [[nodiscard]] static std::vector<Collider*>
    OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::Identity(),
               int layerMask = LayerMask::AllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return PhysicsWorld::Current().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
    }
};

} // namespace engine
