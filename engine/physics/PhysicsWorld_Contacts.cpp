#include <algorithm>
#include <cmath>

#include "engine/core/ScratchStack.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace physics_detail {

namespace {
// The axis along which the boxes lie furthest apart for their size, so the sweep sees the
// fewest overlaps: the median distance of the centres from their median, over the median
// extent. Medians ignore up to half of the colliders being far away or huge (parked wrecks,
// the terrain), which would sway means and variances.
int ChooseSweepAxis(const std::vector<Proxy>& proxies, std::vector<float>& scratch) {
    const std::size_t n = proxies.size();
    auto median = [&]() {
        auto mid = scratch.begin() + static_cast<std::ptrdiff_t>(n / 2);
        std::nth_element(scratch.begin(), mid, scratch.end());
        return *mid;
    };
    scratch.resize(n);
    int best = 0;
    float bestScore = -1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        auto along = [axis](Vector3 v) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
        for (std::size_t i = 0; i < n; ++i)
            scratch[i] = along(proxies[i].aabb.center);
        float centre = median();
        for (std::size_t i = 0; i < n; ++i)
            scratch[i] = std::fabs(along(proxies[i].aabb.center) - centre);
        float spread = median();
        for (std::size_t i = 0; i < n; ++i)
            scratch[i] = along(proxies[i].aabb.extents);
        float size = median();
        float score = spread / (size + 1e-6f);
        if (score > bestScore) {
            bestScore = score;
            best = axis;
        }
    }
    return best;
}

// Whether two colliders may touch, and whether as triggers.
bool Eligible(const Proxy& a, const Proxy& b, const std::uint32_t* layerCollision, bool& trigger) {
    if (a.body == nullptr && b.body == nullptr) return false; // static colliders never touch
    if (a.body == b.body) return false;                       // parts of one body
    if ((layerCollision[a.layer] >> b.layer & 1u) == 0) return false;
    trigger = a.isTrigger || b.isTrigger;
    return trigger || a.dynamic || b.dynamic;
}

void Fill(SweepBox& box, const Proxy& p, std::uint32_t index) {
    Vector3 lo = p.aabb.Min(), hi = p.aabb.Max();
    box.lo[0] = lo.x;
    box.lo[1] = lo.y;
    box.lo[2] = lo.z;
    box.hi[0] = hi.x;
    box.hi[1] = hi.y;
    box.hi[2] = hi.z;
    box.index = index;
}

// Orders the boxes by their low end on the axis, starting from last step's order: insertion
// sort is linear on nearly sorted input; far from sorted it gives way to a full sort.
void SortBoxes(std::vector<SweepBox>& boxes, int axis) {
    const std::size_t n = boxes.size();
    const std::size_t budget = 8 * n;
    std::size_t moves = 0;
    for (std::size_t k = 1; k < n; ++k) {
        SweepBox b = boxes[k];
        std::size_t m = k;
        while (m > 0 && boxes[m - 1].lo[axis] > b.lo[axis]) {
            boxes[m] = boxes[m - 1];
            --m;
            if (++moves > budget) {
                boxes[m] = b;
                std::sort(boxes.begin(), boxes.end(),
                          [axis](const SweepBox& x, const SweepBox& y) { return x.lo[axis] < y.lo[axis]; });
                return;
            }
        }
        boxes[m] = b;
    }
}

// Stripes across the axis (other than the sweep's) on which the boxes spread furthest: as wide
// as a few typical boxes, at most MaxStripes over the middle 90 % of the centres; boxes beyond
// fall in the outer stripes.
constexpr std::uint32_t MaxStripes = 16;

void ChooseStripes(const std::vector<Proxy>& proxies, int axis, SweepState& sweep) {
    std::vector<float>& scratch = sweep.hi;
    const std::size_t n = proxies.size();
    scratch.resize(n);
    auto quantile = [&](double q) {
        auto at = scratch.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(n - 1) * q);
        std::nth_element(scratch.begin(), at, scratch.end());
        return *at;
    };
    float bestRange = -1.0f;
    for (int candidate : {(axis + 1) % 3, (axis + 2) % 3}) {
        auto along = [candidate](Vector3 v) { return candidate == 0 ? v.x : (candidate == 1 ? v.y : v.z); };
        for (std::size_t i = 0; i < n; ++i)
            scratch[i] = along(proxies[i].aabb.center);
        const float low = quantile(0.05), high = quantile(0.95);
        for (std::size_t i = 0; i < n; ++i)
            scratch[i] = along(proxies[i].aabb.extents);
        const float size = 2.0f * quantile(0.5);
        const float range = high - low;
        if (range <= bestRange) continue;
        bestRange = range;
        sweep.stripeAxis = candidate;
        sweep.stripeStart = low;
        const float width = std::max(4.0f * size, range / static_cast<float>(MaxStripes));
        sweep.stripeWidth = width > 0.0f && std::isfinite(width) ? width : 1.0f;
        const float count = std::ceil(range / sweep.stripeWidth);
        sweep.stripeCount =
            count >= 1.0f && count <= static_cast<float>(MaxStripes) ? static_cast<std::uint32_t>(count) : 1;
    }
}

std::uint32_t StripeOf(const SweepState& sweep, float value) {
    const float at = (value - sweep.stripeStart) / sweep.stripeWidth;
    if (!(at >= 0.0f)) return 0; // below the start, and NaN
    const float last = static_cast<float>(sweep.stripeCount - 1);
    return at >= last ? sweep.stripeCount - 1 : static_cast<std::uint32_t>(at);
}

template <class Consider>
void SweepAndPrune(const std::vector<Proxy>& proxies, SweepState& sweep, Consider consider) {
    const auto count = static_cast<std::uint32_t>(proxies.size());
    // The scene's layout changes slowly: the axis is chosen again now and then, or when the
    // number of colliders has grown or shrunk by a quarter (projectiles come and go every step;
    // the axis and stripes only steer the search, every choice finds the same pairs).
    constexpr int AxisLifetime = 16;
    int axis = sweep.axis;
    const bool countMoved =
        4 * static_cast<std::uint64_t>(count) > 5 * static_cast<std::uint64_t>(sweep.axisCount) ||
        5 * static_cast<std::uint64_t>(count) < 4 * static_cast<std::uint64_t>(sweep.axisCount);
    if (axis < 0 || countMoved || ++sweep.axisAge >= AxisLifetime) {
        axis = ChooseSweepAxis(proxies, sweep.lo);
        ChooseStripes(proxies, axis, sweep);
        sweep.axisAge = 0;
        sweep.axisCount = count;
    }
    std::vector<SweepBox>& boxes = sweep.boxes;
    if (boxes.size() == count && sweep.axis == axis) {
        // Same number of proxies: last step's order is a permutation of them, refreshed in place.
        for (SweepBox& b : boxes)
            Fill(b, proxies[b.index], b.index);
    } else {
        boxes.resize(count);
        for (std::uint32_t i = 0; i < count; ++i)
            Fill(boxes[i], proxies[i], i);
        sweep.axis = axis;
    }
    SortBoxes(boxes, axis);

    // Each stripe's list is filled in sorted order, so it is sorted too. The sweep reads packed
    // copies: the ends on the axis, and the other two axes.
    const int other1 = (axis + 1) % 3, other2 = (axis + 2) % 3;
    const int stripeAxis = sweep.stripeAxis;
    // Every stripe list has room for every proxy and is kept when the count drops, so that
    // stripes chosen anew as the colliders move never allocate: a collider as wide as the field
    // (a ground) has an entry in every stripe, the others crowd into any one of them.
    // All the stripes a choice can make exist from the first step, each with room to spare.
    if (sweep.stripes.size() < MaxStripes) sweep.stripes.resize(MaxStripes);
    for (auto& stripe : sweep.stripes) {
        stripe.clear();
        if (stripe.capacity() < count) stripe.reserve(count + count / 2);
    }
    for (std::uint32_t k = 0; k < count; ++k) {
        const SweepBox& b = boxes[k];
        const std::uint32_t first = StripeOf(sweep, b.lo[stripeAxis]);
        const std::uint32_t last = StripeOf(sweep, b.hi[stripeAxis]);
        const StripeEntry entry{
            b.lo[axis], b.hi[axis], {b.lo[other1], b.hi[other1], b.lo[other2], b.hi[other2], b.index}, first};
        for (std::uint32_t s = first; s <= last; ++s)
            sweep.stripes[s].push_back(entry);
    }
    for (std::uint32_t s = 0; s < sweep.stripeCount; ++s) {
        const std::vector<StripeEntry>& list = sweep.stripes[s];
        const std::size_t n = list.size();
        for (std::size_t k = 0; k < n; ++k) {
            const StripeEntry& a = list[k];
            const float end = a.hi;
            for (std::size_t m = k + 1; m < n && list[m].lo <= end; ++m) {
                const StripeEntry& b = list[m];
                // Non-short-circuit: the four tests are cheaper than the branches between them.
                const bool overlap = (b.across.lo1 <= a.across.hi1) & (b.across.hi1 >= a.across.lo1) &
                                     (b.across.lo2 <= a.across.hi2) & (b.across.hi2 >= a.across.lo2);
                // A pair in several stripes is taken in the first one both are in.
                if (overlap && std::max(a.firstStripe, b.firstStripe) == s)
                    consider(a.across.index, b.across.index);
            }
        }
    }
}
} // namespace

void GatherProxies(const std::vector<ColliderEntry>& colliders, std::vector<Proxy>& out) {
    out.clear();
    out.reserve(colliders.size());
    for (const ColliderEntry& e : colliders) {
        Collider* c = e.handle.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        // Checked in this order: a destroyed body changed the hierarchy version, so the cached
        // pointer is read only while it is alive. One disabled while its object was inactive
        // told no one, hence the last test.
        if (e.bodyHierarchy != SceneObject::HierarchyVersion() || e.bodyStates != Rigidbody::StateVersion() ||
            (e.body != nullptr && !e.body->Enabled())) {
            e.body = c->AttachedRigidbody();
            e.bodyHierarchy = SceneObject::HierarchyVersion();
            e.bodyStates = Rigidbody::StateVersion();
        }
        Proxy& p = out.emplace_back();
        p.collider = c;
        p.body = e.body;
        p.shape = c->ComputeWorldShape();
        p.aabb = p.shape.Aabb();
        p.id = e.id;
        p.layer = c->Owner().Layer();
        p.isTrigger = c->IsTrigger();
        p.dynamic = p.body != nullptr && !p.body->IsKinematic();
    }
}

void FindPairs(Broadphase method, const std::vector<Proxy>& proxies, const std::uint32_t* layerCollision,
               SweepState& sweep, std::vector<Found>& out) {
    out.clear();
    auto consider = [&](std::uint32_t i, std::uint32_t j) {
        if (!proxies[i].aabb.Intersects(proxies[j].aabb)) return;
        bool trigger = false;
        if (!Eligible(proxies[i], proxies[j], layerCollision, trigger)) return;
        if (proxies[j].id < proxies[i].id) std::swap(i, j);
        // Always tested in id order, so every method finds bit-identical contacts.
        auto contact = shape::Intersect(proxies[i].shape, proxies[j].shape);
        if (!contact) return;
        Found& f = out.emplace_back();
        f.key = {proxies[i].id, proxies[j].id};
        f.first = i;
        f.second = j;
        f.isTrigger = trigger;
        f.contact = *contact;
    };

    const auto count = static_cast<std::uint32_t>(proxies.size());
    switch (method) {
    case Broadphase::BruteForce:
        for (std::uint32_t i = 0; i < count; ++i)
            for (std::uint32_t j = i + 1; j < count; ++j)
                consider(i, j);
        break;
    case Broadphase::SweepAndPrune:
        if (count < 2) break;
        SweepAndPrune(proxies, sweep, consider);
        break;
    }
    std::sort(out.begin(), out.end(), [](const Found& a, const Found& b) { return a.key < b.key; });
}

} // namespace physics_detail

using namespace physics_detail;

namespace {
bool Participates(const Collider& c) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled();
}

void WakeBodies(const Record& r) {
    if (Rigidbody* b = r.firstBody.Get()) b->WakeUp();
    if (Rigidbody* b = r.secondBody.Get()) b->WakeUp();
}
} // namespace

void PhysicsWorld::Impl::BuildEvents() {
    events.clear();
    merged.clear();
    merged.reserve(records.size() + found.size());

    auto ended = [&](Record& r) {
        if (r.lost) {
            merged.push_back(r);
            return;
        }
        Collider* a = r.first.Get();
        Collider* b = r.second.Get();
        WakeBodies(r);
        if (a == nullptr || b == nullptr) {
            // Destroyed, and its disable has not run yet: that will tell the survivor.
            if ((a != nullptr && r.owesFirst) || (b != nullptr && r.owesSecond)) {
                r.lost = true;
                merged.push_back(r);
            }
            return;
        }
        Event& e = events.emplace_back();
        e.phase = ContactPhase::Exit;
        e.record = r;
    };
    auto fill = [&](Event& e, const Found& f) {
        e.contact = f.contact;
        e.velocityFirst = f.velocityFirst;
        e.velocitySecond = f.velocitySecond;
        e.impulseFirst = f.impulseFirst;
        e.impulseSecond = f.impulseSecond;
    };
    auto began = [&](const Found& f) {
        Record& r = merged.emplace_back();
        r.key = f.key;
        r.first = proxies[f.first].collider;
        r.second = proxies[f.second].collider;
        r.firstBody = proxies[f.first].body;
        r.secondBody = proxies[f.second].body;
        r.isTrigger = f.isTrigger;
        Event& e = events.emplace_back();
        e.phase = ContactPhase::Enter;
        e.record = r;
        fill(e, f);
    };

    std::size_t i = 0, k = 0;
    while (i < records.size() || k < found.size()) {
        if (k == found.size() || (i < records.size() && records[i].key < found[k].key)) {
            ended(records[i++]);
        } else if (i == records.size() || found[k].key < records[i].key) {
            began(found[k++]);
        } else {
            Record& r = records[i++];
            const Found& f = found[k++];
            if (r.lost || r.isTrigger != f.isTrigger) {
                // A trigger flag flipped during the contact: the old kind ends, the new begins.
                if (!r.lost) ended(r);
                if (!merged.empty() && merged.back().key == r.key) merged.pop_back();
                began(f);
                continue;
            }
            r.firstBody = proxies[f.first].body;
            r.secondBody = proxies[f.second].body;
            merged.push_back(r);
            Event& e = events.emplace_back();
            e.phase = ContactPhase::Stay;
            e.record = r;
            fill(e, f);
        }
    }
    records.swap(merged);
}

void PhysicsWorld::Impl::DispatchEvents() {
    std::vector<Event> pending;
    pending.swap(events);
    for (const Event& e : pending)
        Dispatch(e);
    pending.clear();
    events.swap(pending); // keep the capacity
}

void PhysicsWorld::Impl::Dispatch(const Event& e) {
    const Record& copy = e.record;
    for (Side side : {Side::First, Side::Second}) {
        bool first = side == Side::First;
        if (e.phase == ContactPhase::Exit) {
            if (!(first ? copy.owesFirst : copy.owesSecond)) continue;
            Collider* self = (first ? copy.first : copy.second).Get();
            Collider* other = (first ? copy.second : copy.first).Get();
            if (other == nullptr) {
                // The other side was destroyed meanwhile; its disable will tell this side.
                if (self != nullptr && FindRecord(copy.key) == nullptr) {
                    Record pendingExit = copy;
                    pendingExit.lost = true;
                    pendingExit.owesFirst = first;
                    pendingExit.owesSecond = !first;
                    InsertRecord(pendingExit);
                }
                continue;
            }
            if (self == nullptr || !Participates(*self)) continue; // the side that went away
            Deliver(e, side, *self, *other, Recheck::Both);
            continue;
        }

        // Enter and stay act on the live record, which earlier hooks may have ended.
        Record* r = FindRecord(copy.key);
        if (r == nullptr || r->lost || r->isTrigger != copy.isTrigger) return;
        Collider* self = (first ? r->first : r->second).Get();
        Collider* other = (first ? r->second : r->first).Get();
        if (self == nullptr || other == nullptr || !Participates(*self) || !Participates(*other)) continue;
        bool& owes = first ? r->owesFirst : r->owesSecond;
        if (e.phase == ContactPhase::Enter) {
            if (owes) continue;
            owes = true; // before the hook: a hook that ends the contact owes this side its exit
        } else if (!owes) {
            continue;
        }
        Deliver(e, side, *self, *other, Recheck::Both);
    }
}

void PhysicsWorld::Impl::Deliver(const Event& e, Side side, Collider& self, Collider& other,
                                 Recheck recheck) {
    const Record& r = e.record;
    bool first = side == Side::First;
    Handle<Collider> selfHandle(&self);
    Handle<Collider> otherHandle(&other);
    Handle<Rigidbody> selfBody = first ? r.firstBody : r.secondBody;

    // Kept between deliveries so that its contact list allocates nothing once warm; a hook that
    // ends another contact delivers on the next level.
    static ScratchStack<Collision> collisions;
    const auto lease = collisions.Acquire();
    Collision& collision = lease.Value();
    collision.contacts.clear();
    collision.relativeVelocity = {};
    collision.impulse = {};
    collision.collider = nullptr;
    collision.rigidbody = nullptr;
    collision.transform = nullptr;
    if (!r.isTrigger) {
        collision.collider = otherHandle;
        collision.rigidbody = first ? r.secondBody : r.firstBody;
        collision.transform = &other.GetTransform();
        if (e.phase != ContactPhase::Exit) {
            ContactPoint point;
            point.point = e.contact.point;
            point.normal = first ? e.contact.normal : -e.contact.normal;
            point.separation = -e.contact.depth;
            point.thisCollider = selfHandle;
            point.otherCollider = otherHandle;
            collision.contacts.push_back(point);
            collision.relativeVelocity =
                first ? e.velocityFirst - e.velocitySecond : e.velocitySecond - e.velocityFirst;
            collision.impulse = first ? e.impulseFirst : e.impulseSecond;
        }
    }

    // The collider's object, then its body's object when that is another one.
    Handle<SceneObject> targets[2] = {&self.Owner(), nullptr};
    if (Rigidbody* body = selfBody.Get(); body != nullptr && &body->Owner() != &self.Owner())
        targets[1] = &body->Owner();
    for (const Handle<SceneObject>& target : targets) {
        SceneObject* object = target.Get();
        if (object == nullptr || !object->ActiveInHierarchy()) continue;
        Collider* selfNow = selfHandle.Get();
        Collider* otherNow = recheck == Recheck::Both ? otherHandle.Get() : &other;
        if (selfNow == nullptr || otherNow == nullptr) return;
        if (r.isTrigger)
            ContactDispatcher::Trigger(e.phase, *object, *otherNow);
        else
            ContactDispatcher::Collide(e.phase, *object, collision);
    }
}

void PhysicsWorld::Impl::ColliderLost(Collider& collider) {
    std::uint64_t id = ObjectId(collider);
    if (std::none_of(records.begin(), records.end(), [id](const Record& r) { return r.key.Involves(id); }))
        return;
    // The exits' hooks may lose colliders again: each nesting level keeps its own list's room,
    // so a pooled projectile released in a contact allocates nothing once warm.
    static ScratchStack<std::vector<Record>> lists;
    const auto lease = lists.Acquire();
    std::vector<Record>& affected = lease.Value();
    affected.clear();
    for (const Record& r : records)
        if (r.key.Involves(id)) affected.push_back(r);
    std::erase_if(records, [id](const Record& r) { return r.key.Involves(id); });

    for (const Record& r : affected) {
        Side survivor = r.key.first == id ? Side::Second : Side::First;
        bool first = survivor == Side::First;
        WakeBodies(r);
        if (!(first ? r.owesFirst : r.owesSecond)) continue;
        Collider* self = (first ? r.first : r.second).Get();
        if (self == nullptr || !Participates(*self)) continue;
        Event e;
        e.phase = ContactPhase::Exit;
        e.record = r;
        Deliver(e, survivor, *self, collider, Recheck::SelfOnly);
    }
}

void PhysicsWorld::Impl::Forget(std::uint64_t colliderId) {
    std::erase_if(records, [colliderId](const Record& r) { return r.key.Involves(colliderId); });
}

std::size_t PhysicsWorld::Impl::ContactCount() const {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [](const Record& r) { return !r.lost; }));
}

} // namespace engine
