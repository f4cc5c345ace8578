#pragma once
// Internal state of PhysicsWorld, shared by its source files. Not for use outside the module.

#include <algorithm>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeGeometry.h"

namespace engine {
namespace physics_detail {

// Identity of an object for ordering: its handle's slot and generation.
inline std::uint64_t ObjectId(const Object& o) {
    const ObjectRegistry& r = ObjectRegistry::Instance();
    return static_cast<std::uint64_t>(r.SlotOf(o)) << 32 | r.GenerationOf(o);
}

struct PairKey {
    std::uint64_t first = 0; // the lower collider id
    std::uint64_t second = 0;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
    bool Involves(std::uint64_t id) const { return first == id || second == id; }
};

// A collider as the step sees it. The raw pointers are valid only while no hook runs.
struct Proxy {
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
    shape::WorldShape shape;
    Bounds aabb;
    std::uint64_t id = 0;
    int layer = 0;
    bool isTrigger = false;
    bool dynamic = false; // attached to a non-kinematic body
};

// An overlapping pair found this step; `first` has the lower id, the normal points from
// `second` towards `first`.
struct Found {
    PairKey key;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool isTrigger = false;
    shape::Contact contact;
    Vector3 velocityFirst, velocitySecond; // before the response
    Vector3 impulseFirst, impulseSecond;
};

// A contact that has begun. `owes` is set once a side was told of the enter and cleared with
// its exit. A record whose other side was destroyed is kept, `lost`, until that collider's
// disable tells the survivor.
struct Record {
    PairKey key;
    Handle<Collider> first, second;
    Handle<Rigidbody> firstBody, secondBody;
    bool isTrigger = false;
    bool owesFirst = false;
    bool owesSecond = false;
    bool lost = false;
};

struct Event {
    ContactPhase phase = ContactPhase::Enter;
    Record record; // a copy: exits carry their own state
    shape::Contact contact;
    Vector3 velocityFirst, velocitySecond;
    Vector3 impulseFirst, impulseSecond;
};

// Sweep-and-prune state: the boxes in order along the sweep axis. Kept between steps, since
// from one step to the next the order barely changes.
struct SweepBox {
    float lo[3];
    float hi[3];
    std::uint32_t index; // into the proxies
};
// A box's extent on the two axes the sweep does not sort on.
struct SweepAcross {
    float lo1, hi1, lo2, hi2;
    std::uint32_t index;
};
// A box in one stripe's sweep list, in sorted order.
struct StripeEntry {
    float lo, hi; // along the sweep axis
    SweepAcross across;
    std::uint32_t firstStripe; // the lowest stripe the box is in
};
struct SweepState {
    std::vector<SweepBox> boxes;
    // Scratch of the sweep, in sorted order.
    std::vector<float> lo, hi;
    std::vector<SweepAcross> across;
    int axis = -1;               // none chosen yet
    int axisAge = 0;             // steps since it was chosen
    std::uint32_t axisCount = 0; // colliders when it was chosen
    // The sweep runs in stripes across a second axis, so boxes far apart on it are never
    // compared; a box lies in every stripe it overlaps.
    int stripeAxis = 0;
    float stripeStart = 0.0f;
    float stripeWidth = 1.0f;
    std::uint32_t stripeCount = 1;
    std::vector<std::vector<StripeEntry>> stripes;
};

// A member of the world, with its id worked out once and its body looked up again only when
// the hierarchy or some body's enabled state changed.
struct ColliderEntry {
    Handle<Collider> handle;
    std::uint64_t id = 0;
    mutable Rigidbody* body = nullptr;
    mutable std::uint64_t bodyHierarchy = ~std::uint64_t{0}; // SceneObject::HierarchyVersion then
    mutable std::uint64_t bodyStates = 0;                    // Rigidbody::StateVersion then
};

void GatherProxies(const std::vector<ColliderEntry>& colliders, std::vector<Proxy>& out);
// Overlapping, eligible pairs sorted by key; the same list for every method.
void FindPairs(Broadphase method, const std::vector<Proxy>& proxies, const std::uint32_t* layerCollision,
               SweepState& sweep, std::vector<Found>& out);

} // namespace physics_detail

struct PhysicsWorld::Impl {
    std::vector<physics_detail::ColliderEntry> colliders;
    std::vector<Handle<Rigidbody>> bodies;
    std::vector<physics_detail::Record> records; // sorted by key
    bool simulating = false;

    // Scratch, kept to avoid allocations per step.
    std::vector<physics_detail::Proxy> proxies;
    std::vector<physics_detail::Found> found;
    physics_detail::SweepState sweep;
    std::vector<physics_detail::Record> merged;
    std::vector<physics_detail::Event> events;

    // Stepping (PhysicsWorld.cpp)
    void Compact(std::uint64_t worldSerial);
    void StepBodies(float dt, Vector3 g);
    void Respond();
    void UpdateSleep(float dt);

    // Contacts (PhysicsWorld_Contacts.cpp)
    void BuildEvents();
    void DispatchEvents();
    void Dispatch(const physics_detail::Event& event);
    enum class Side { First, Second };
    // Whether the other collider is looked up again between the objects told: not when it is the
    // collider being disabled, which is alive for the whole call even if it was destroyed.
    enum class Recheck { Both, SelfOnly };
    void Deliver(const physics_detail::Event& event, Side side, Collider& self, Collider& other,
                 Recheck recheck);
    void ColliderLost(Collider& collider);
    void Forget(std::uint64_t colliderId);
    std::size_t ContactCount() const;

    physics_detail::Record* FindRecord(const physics_detail::PairKey& key) {
        auto it = std::lower_bound(
            records.begin(), records.end(), key,
            [](const physics_detail::Record& r, const physics_detail::PairKey& k) { return r.key < k; });
        return it != records.end() && it->key == key ? &*it : nullptr;
    }
    void InsertRecord(const physics_detail::Record& record) {
        auto it = std::lower_bound(
            records.begin(), records.end(), record.key,
            [](const physics_detail::Record& r, const physics_detail::PairKey& k) { return r.key < k; });
        records.insert(it, record);
    }
};

} // namespace engine
