#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Require.h"
#include "engine/core/ScratchStack.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplinePath.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {

// How far x lies into the stretch travelled from a to b, or -1 when it is not passed:
// (a, b] going up, [b, a) going down.
double Along(double x, double a, double b) {
    if (b > a) return x > a && x <= b ? x - a : -1.0;
    if (b < a) return x < a && x >= b ? a - x : -1.0;
    return -1.0;
}

} // namespace

SplineComputer* SplineFollower::Spline() const {
    return spline.Get();
}

void SplineFollower::SetSpline(SplineComputer* path) {
    Require(path == nullptr || !path->GetTransform().IsChildOf(GetTransform()),
            "SplineFollower::SetSpline: a follower cannot move its own spline's object or an ancestor of it");
    spline = Handle<SplineComputer>(path);
    ++placement;
}

void SplineFollower::SetPercent(double value) {
    percent = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    ++placement;
    ApplyMotion();
}

double SplineFollower::Distance() const {
    const SplineComputer* path = spline.Get();
    return path != nullptr ? path->CalculateLength(0.0, percent) : 0.0;
}

void SplineFollower::SetDistance(double distanceFromStart) {
    const SplineComputer* path = spline.Get();
    SetPercent(path != nullptr ? path->Travel(0.0, distanceFromStart) : 0.0);
}

SplineSample SplineFollower::Result() const {
    const SplineComputer* path = spline.Get();
    if (path == nullptr) {
        SplineSample none;
        none.percent = percent;
        return none;
    }
    return path->Evaluate(percent);
}

void SplineFollower::Rebuild() {
    ApplyMotion();
}

void SplineFollower::Start() {
    ApplyMotion();
}

void SplineFollower::Update() {
    if (!following) return;
    Move(static_cast<double>(followSpeed) * FrameLoop::Current().DeltaTime());
}

void SplineFollower::Move(double distance) {
    SplineComputer* path = spline.Get();
    if (path == nullptr || distance == 0.0 || !std::isfinite(distance)) return;
    // One world curve for the whole step: the transform is checked once.
    const SplinePath& world = path->WorldPath();
    const double length = world.CalculateLength();
    if (!(length > 0.0)) return;

    // A listener may move this follower (or another) again while the notices go out: each
    // nesting level has its own list, kept so that a step allocates nothing once warm.
    static ScratchStack<std::vector<Crossing>> crossingLists;
    constexpr std::size_t ReservedCrossings = 16; // a step seldom crosses more
    const auto lease = crossingLists.Acquire();
    std::vector<Crossing>& crossings = lease.Value();
    crossings.clear();
    if (crossings.capacity() < ReservedCrossings) crossings.reserve(ReservedCrossings);
    double remaining = distance * DirectionSign(direction) / length; // in percent, signed
    const bool closed = path->IsClosed();
    for (int wraps = 0; remaining != 0.0 && wraps < MaxWrapsPerMove;) {
        const bool up = remaining > 0.0;
        const double end = up ? 1.0 : 0.0;
        const SplineDirection travel = up ? SplineDirection::Forward : SplineDirection::Backward;
        if (wrapMode == SplineWrapMode::Clamp && percent == end) break; // already stopped there
        const double target = percent + remaining;
        if (up ? target < 1.0 : target > 0.0) {
            CollectStretch(*path, world, percent, target, travel, false, crossings);
            percent = target;
            break;
        }
        CollectStretch(*path, world, percent, end, travel, false, crossings);
        const double overflow = target - end; // same sign as remaining
        crossings.push_back({up ? Crossing::Kind::End : Crossing::Kind::Beginning});
        ++wraps;
        switch (wrapMode) {
        case SplineWrapMode::Clamp:
            percent = end;
            remaining = 0.0;
            break;
        case SplineWrapMode::Loop:
            percent = 1.0 - end;
            remaining = overflow;
            // An open spline jumps to its other end, which the follower then stands on.
            if (!closed) CollectStretch(*path, world, percent, percent, travel, true, crossings);
            break;
        case SplineWrapMode::PingPong:
            percent = end;
            remaining = -overflow;
            direction = Opposite(direction);
            break;
        }
    }
    ApplyMotion(world);
    Deliver(*path, crossings);
}

void SplineFollower::CollectStretch(SplineComputer& path, const SplinePath& world, double from, double to,
                                    SplineDirection travel, bool includeStart,
                                    std::vector<Crossing>& out) const {
    const bool closed = path.IsClosed();
    auto passed = [&](double x) {
        if (includeStart && x == from) return 0.0;
        double along = Along(x, from, to);
        // On a closed spline percent 0 and 1 are the same place.
        if (along < 0.0 && closed && (x == 0.0 || x == 1.0)) along = Along(1.0 - x, from, to);
        return along;
    };

    const std::size_t first = out.size();
    for (int g = 0; g < path.TriggerGroupCount(); ++g) {
        SplineTriggerGroup& group = path.GetTriggerGroup(g);
        if (!group.IsEnabled()) continue;
        for (int i = 0; i < group.TriggerCount(); ++i) {
            SplineTrigger& trigger = group.GetTrigger(i);
            if (!trigger.IsEnabled() || !trigger.Accepts(travel)) continue;
            const double along = passed(trigger.Position());
            if (along >= 0.0) out.push_back({Crossing::Kind::Trigger, &trigger, 0, along});
        }
    }
    for (const NodeConnection& c : path.Nodes()) {
        if (!c.node || c.pointIndex < 0 || c.pointIndex >= path.PointCount()) continue;
        const bool seen =
            std::any_of(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [&](const Crossing& k) {
                return k.kind == Crossing::Kind::Node && k.pointIndex == c.pointIndex;
            });
        if (seen) continue;
        const double along = passed(world.GetPointPercent(c.pointIndex));
        if (along >= 0.0) out.push_back({Crossing::Kind::Node, nullptr, c.pointIndex, along});
    }
    // A stable insertion sort: the lists are a handful long, and std::stable_sort would take a
    // heap buffer for them every time.
    for (std::size_t i = first + 1; i < out.size(); ++i)
        for (std::size_t j = i; j > first && out[j].order < out[j - 1].order; --j)
            std::swap(out[j], out[j - 1]);
}

void SplineFollower::Deliver(SplineComputer& path, const std::vector<Crossing>& crossings) {
    const std::uint64_t placed = placement;
    const std::uint64_t layout = path.TriggerLayoutVersion();
    for (const Crossing& c : crossings) {
        // A listener that moved the follower, changed its spline or removed triggers ends the step.
        if (IsDestroyed() || placement != placed || spline.Get() != &path ||
            path.TriggerLayoutVersion() != layout)
            return;
        switch (c.kind) {
        case Crossing::Kind::Trigger:
            c.trigger->OnCross().Emit(*this);
            break;
        case Crossing::Kind::Node: {
            static ScratchStack<std::vector<NodeConnection>> joinedLists;
            const auto joinedLease = joinedLists.Acquire();
            std::vector<NodeConnection>& joined = joinedLease.Value();
            joined.clear();
            for (const NodeConnection& n : path.Nodes())
                if (n.node && n.pointIndex == c.pointIndex) joined.push_back(n);
            if (!joined.empty()) onNode.Emit(std::span<const NodeConnection>(joined));
            break;
        }
        case Crossing::Kind::End:
            onEndReached.Emit();
            break;
        case Crossing::Kind::Beginning:
            onBeginningReached.Emit();
            break;
        }
    }
}

void SplineFollower::ApplyMotion() {
    if (const SplineComputer* path = spline.Get()) ApplyMotion(path->WorldPath());
}

void SplineFollower::ApplyMotion(const SplinePath& world) {
    if (!motion.applyPosition && !motion.applyRotation) return;
    const SplineSample sample = world.Evaluate(percent);
    Transform& transform = GetTransform();
    const Vector3 position = sample.position + sample.Right() * motion.offset.x +
                             sample.up * motion.offset.y + sample.forward * motion.offset.z;
    if (!motion.applyRotation) {
        transform.SetPosition(position);
        return;
    }
    const Vector3 facing = direction == SplineDirection::Forward ? sample.forward : -sample.forward;
    Quaternion rotation = Quaternion::LookRotation(facing, sample.up);
    // Euler of no offset is exactly the identity, and a product with it changes nothing: skip
    // the trigonometry most followers would pay every frame.
    if (motion.rotationOffset != Vector3::Zero())
        rotation = rotation * Quaternion::Euler(motion.rotationOffset);
    if (motion.applyPosition)
        transform.SetPositionAndRotation(position, rotation);
    else
        transform.SetRotation(rotation);
}

} // namespace engine
