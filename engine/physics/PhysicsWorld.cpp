/*
 * Keeps a physics world's members and advances them once per fixed step. Construction appends the
 * world to a shared list of live worlds, registers Simulate with the frame loop and takes in
 * colliders and bodies already enabled. A step drops departed members, moves bodies, finds
 * overlapping pairs, resolves them and calls the hooks last, passing results along in Impl's
 * scratch vectors. A per-world serial stamped on members prevents double registration.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/ScratchStack.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace engine {

using namespace physics_detail;

namespace {
// Alive worlds, oldest first; the last one is current.
std::vector<PhysicsWorld*>& LiveWorlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}
// Incremented before use, so the first world gets 1 and 0 stays free to mark a member that belongs
// to no world.
std::uint64_t nextSerial = 0;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < LayerMask::LayerCount;
}
} // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(FrameLoop::Current()) {}

// The step lambda holds the loop by reference, so the loop must outlive that step. With every mask
// bit set, all layers collide until a pair is ignored.
PhysicsWorld::PhysicsWorld(FrameLoop& loop) : impl(std::make_unique<Impl>()), serial(++nextSerial) {
    std::fill(std::begin(layerCollision), std::end(layerCollision), ~0u);
    LiveWorlds().push_back(this);
    fixedStep = loop.AddStep(FramePhase::FixedUpdate, StepOrder::Physics,
                             [this, &loop] { Simulate(loop.FixedDeltaTime()); });
    AdoptExisting();
}

PhysicsWorld::~PhysicsWorld() {
    auto& worlds = LiveWorlds();
    // Removes by value because worlds may die in any order: with A then B alive, destroying A
    // leaves B current, while destroying B makes A current again.
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

PhysicsWorld& PhysicsWorld::Current() {
    PhysicsWorld* world = TryCurrent();
    Require(world != nullptr, "PhysicsWorld::Current: no physics world exists");
    return *world;
}

PhysicsWorld* PhysicsWorld::TryCurrent() {
    return LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

// Settings

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, IgnoreCollision ignore) {
    Require(ValidLayer(layerA) && ValidLayer(layerB), [&] {
        return Str("PhysicsWorld::IgnoreLayerCollision: layers ", layerA, " and ", layerB,
                   " must be in 0..31");
    });
    auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    // Both entries change together to keep the matrix symmetric: ignoring 3 and 5 clears bit 5 of
    // entry 3 and bit 3 of entry 5.
    if (ignore == IgnoreCollision::Yes) {
        layerCollision[a] &= ~(1u << layerB);
        layerCollision[b] &= ~(1u << layerA);
    } else {
        layerCollision[a] |= 1u << layerB;
        layerCollision[b] |= 1u << layerA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    Require(ValidLayer(layerA) && ValidLayer(layerB), [&] {
        return Str("PhysicsWorld::GetIgnoreLayerCollision: layers ", layerA, " and ", layerB,
                   " must be in 0..31");
    });
    return (layerCollision[static_cast<std::size_t>(layerA)] >> layerB & 1u) == 0;
}

int PhysicsWorld::GetLayerCollisionMask(int layer) const {
    Require(ValidLayer(layer),
            [&] { return Str("PhysicsWorld::GetLayerCollisionMask: layer ", layer, " must be in 0..31"); });
    return static_cast<int>(layerCollision[static_cast<std::size_t>(layer)]);
}

// Membership

void PhysicsWorld::AddCollider(Collider& collider) {
    // The mark holds a single serial: joining a newer world overwrites it while the older world's
    // list keeps its entry.
    if (collider.registeredWorld == serial) return;
    collider.registeredWorld = serial;
    impl->colliders.push_back({&collider, ObjectId(collider)});
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.registeredWorld == serial) return;
    body.registeredWorld = serial;
    impl->bodies.emplace_back(&body);
}

void PhysicsWorld::AdoptExisting() {
    SceneManager* scenes = SceneManager::TryCurrent();
    if (scenes == nullptr) return;
    for (Collider* c : scenes->FindObjectsOfType<Collider>(IncludeInactive::No))
        if (c->IsActiveAndEnabled()) AddCollider(*c);
    for (Rigidbody* b : scenes->FindObjectsOfType<Rigidbody>(IncludeInactive::No))
        if (b->IsActiveAndEnabled()) AddBody(*b);
}

void PhysicsWorld::ColliderLost(Collider& collider) {
    impl->ColliderLost(collider);
}

void PhysicsWorld::ForgetCollider(const Collider& collider) {
    impl->Forget(ObjectId(collider));
}

void PhysicsWorld::ColliderLostEverywhere(Collider& collider) {
    // A hook may create or destroy worlds; walk a copy and skip the ones gone meanwhile. The
    // copy is scratch kept per nesting level (a hook may disable another collider), so disabling
    // a collider allocates nothing once warm.
    static ScratchStack<std::vector<PhysicsWorld*>> copies;
    const auto lease = copies.Acquire();
    std::vector<PhysicsWorld*>& worlds = lease.Value();
    worlds.assign(LiveWorlds().begin(), LiveWorlds().end());
    for (PhysicsWorld* w : worlds)
        if (std::find(LiveWorlds().begin(), LiveWorlds().end(), w) != LiveWorlds().end())
            w->ColliderLost(collider);
}

void PhysicsWorld::ForgetColliderEverywhere(const Collider& collider) {
    // Walks the live list directly, so forgetting a collider must not create or destroy a world.
    for (PhysicsWorld* w : LiveWorlds())
        w->ForgetCollider(collider);
}

// Stepping

void PhysicsWorld::Simulate(float dt) {
    Require(dt > 0.0f, [&] { return Str("PhysicsWorld::Simulate: step must be positive, got ", dt); });
    Require(!impl->simulating, "PhysicsWorld::Simulate: called again from inside the step");
    // Raised only after the check above, so a rejected nested call leaves the outer step's flag
    // alone; the destructor clears it even when a hook throws.
    struct Reentry {
        bool& flag;
        explicit Reentry(bool& f) : flag(f) { flag = true; }
        ~Reentry() { flag = false; }
    } reentry(impl->simulating);

    ++stepCount;
    // Comes before the empty test so departed members do not count; leftover records still keep
    // the step running.
    impl->Compact(serial);
    // Nothing to move, find or end (the home screen has no physics at all).
    if (impl->colliders.empty() && impl->bodies.empty() && impl->records.empty()) return;
    // The order matters: pairs are found at the bodies' new positions, found holds indices into
    // proxies, and hooks wait until the end because they may destroy colliders the proxies point
    // to.
    impl->StepBodies(dt, gravity);
    GatherProxies(impl->colliders, impl->proxies);
    FindPairs(broadphase, impl->proxies, layerCollision, impl->sweep, impl->found);
    impl->Respond();
    impl->UpdateSleep(dt);
    impl->BuildEvents();
    impl->DispatchEvents();
}

std::vector<PhysicsWorld::ColliderPair> PhysicsWorld::FindOverlappingPairs(Broadphase method) const {
    std::vector<Proxy> proxies;
    SweepState sweep;
    std::vector<Found> found;
    GatherProxies(impl->colliders, proxies);
    FindPairs(method, proxies, layerCollision, sweep, found);
    std::vector<ColliderPair> out;
    out.reserve(found.size());
    for (const Found& f : found)
        out.push_back({proxies[f.first].collider, proxies[f.second].collider, f.isTrigger});
    return out;
}

std::size_t PhysicsWorld::ContactCount() const {
    return impl->ContactCount();
}

void PhysicsWorld::Impl::Compact(std::uint64_t worldSerial) {
    // Disabled and inactive members leave the lists; they join again when enabled.
    std::erase_if(colliders, [worldSerial](const ColliderEntry& e) {
        Collider* c = e.handle.Get();
        if (c == nullptr) return true;
        if (c->IsActiveAndEnabled()) return false;
        // Clears the mark only if it is still this world's. If world 2 has since adopted a
        // collider of world 1, the mark reads 2 and must stay, or world 2 could add it a second
        // time.
        if (c->registeredWorld == worldSerial) c->registeredWorld = 0;
        return true;
    });
    std::erase_if(bodies, [worldSerial](const Handle<Rigidbody>& h) {
        Rigidbody* b = h.Get();
        if (b == nullptr) return true;
        if (b->IsActiveAndEnabled()) return false;
        if (b->registeredWorld == worldSerial) b->registeredWorld = 0;
        return true;
    });
}

void PhysicsWorld::Impl::StepBodies(float dt, Vector3 g) {
    for (const Handle<Rigidbody>& h : bodies) {
        Rigidbody* b = h.Get();
        if (b == nullptr) continue;
        if (b->IsKinematic())
            b->MeasureKinematicMotion(dt);
        else if (!b->IsSleeping())
            b->Integrate(dt, g);
    }
}

void PhysicsWorld::Impl::UpdateSleep(float dt) {
    for (const Handle<Rigidbody>& h : bodies)
        if (Rigidbody* b = h.Get()) b->UpdateSleep(dt);
}

// Goes through the pairs once, so a later pair sees the positions and velocities left by earlier
// ones, though its normal and depth still date from the search.
void PhysicsWorld::Impl::Respond() {
    auto move = [](Rigidbody& body, Vector3 delta) {
        delta = body.ApplyLinearConstraints(delta);
        if (delta == Vector3::Zero()) return;
        Transform& t = body.GetTransform();
        t.SetPosition(t.Position() + delta);
    };
    for (Found& f : found) {
        if (f.isTrigger) continue;
        Proxy& a = proxies[f.first];
        Proxy& b = proxies[f.second];
        f.velocityFirst = a.body ? a.body->ContactVelocity() : Vector3::Zero();
        f.velocitySecond = b.body ? b.body->ContactVelocity() : Vector3::Zero();
        // Zero inverse mass means immovable, as for static and kinematic sides; when both are zero
        // the pair is skipped, which also avoids dividing by zero.
        float ia = a.body && a.dynamic ? a.body->InverseMass() : 0.0f;
        float ib = b.body && b.dynamic ? b.body->InverseMass() : 0.0f;
        float sum = ia + ib;
        if (sum <= 0.0f) continue;

        Vector3 n = f.contact.normal; // from b towards a
        // Overlap beyond the slop is split by inverse mass: depth 0.025 with inverse masses 1 and
        // 0.25 gives 0.02 / 1.25 = 0.016, so a moves 0.016 and b 0.004 the other way, together
        // 0.02.
        float correction = std::max(f.contact.depth - ContactSlop, 0.0f) / sum;
        if (correction > 0.0f) {
            if (ia > 0.0f) move(*a.body, n * (correction * ia));
            if (ib > 0.0f) move(*b.body, n * (-correction * ib));
        }

        Vector3 va = a.body ? a.body->ContactVelocity() : Vector3::Zero();
        Vector3 vb = b.body ? b.body->ContactVelocity() : Vector3::Zero();
        Vector3 relative = va - vb;
        float approach = Vector3::Dot(relative, n);
        bool moved = correction > 1e-5f;
        if (approach < 0.0f) {
            float restitution = (a.collider->Bounciness() + b.collider->Bounciness()) * 0.5f;
            float friction = (a.collider->Friction() + b.collider->Friction()) * 0.5f;
            // With inverse masses 1 and 0, approach -4 and restitution 0.5, j is 6 and the
            // velocity along the normal turns from -4 to 2.
            float j = -(1.0f + restitution) * approach / sum;
            Vector3 impulse = n * j;
            Vector3 sliding = relative - n * approach;
            float slide = sliding.Magnitude();
            // Friction is capped at the impulse that stops the slide, so it cannot reverse it.
            // With j 6, friction 0.5 and sum 1, a slide of 2 stops, while one of 5 drops by 3 to
            // 2.
            if (slide > 1e-6f) impulse -= sliding / slide * std::min(slide / sum, friction * j);
            if (ia > 0.0f) a.body->velocity = a.body->ApplyLinearConstraints(a.body->velocity + impulse * ia);
            if (ib > 0.0f) b.body->velocity = b.body->ApplyLinearConstraints(b.body->velocity - impulse * ib);
            f.impulseFirst = ia > 0.0f ? impulse : Vector3::Zero();
            f.impulseSecond = ib > 0.0f ? -impulse : Vector3::Zero();
            // j * sum is the change in relative speed along the normal, so a tiny bounce alone
            // does not wake a sleeper.
            moved = moved || j * sum > 1e-3f;
        }
        // Only a sleeper is woken: an awake body resting on the ground must keep its sleep timer.
        if (moved) {
            if (ia > 0.0f && a.body->IsSleeping()) a.body->WakeUp();
            if (ib > 0.0f && b.body->IsSleeping()) b.body->WakeUp();
        }
    }
}

} // namespace engine
