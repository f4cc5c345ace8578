#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplineTypes.h"

namespace engine {

class SplineComputer;
class SplinePath;
class SplineTrigger;

// What happens when a follower runs past an end of its spline.
//   Clamp     stops there (Default);
//   Loop      continues from the other end (a closed spline runs straight on);
//   PingPong  turns round: the direction flips.
enum class SplineWrapMode { Clamp, Loop, PingPong, Default = Clamp };

// How the follower places its own transform on the sample it stands on.
struct SplineMotion {
    bool applyPosition = true;
    bool applyRotation = true;
    Vector3 offset;         // in the sample's frame: x along right, y along up, z along forward
    Vector3 rotationOffset; // Euler degrees, applied after facing along the travel direction
};

// Moves its object along a SplineComputer.
//
// Each Update, while following, it travels FollowSpeed() x the frame's scaled delta time
// along Direction() (a negative speed runs the other way), applies the motion to its
// transform, then raises the notices of what it passed, in the order it passed them:
// trigger crossings, OnNode for each joined point, OnEndReached / OnBeginningReached on each
// arrival at an end (on each wrap with Loop, each turn with PingPong, once per arrival with
// Clamp). A point or trigger counts as passed when the follower moves onto or over it, not
// when it moves off it. When a listener moves the follower (SetSpline, SetPercent,
// SetDistance) or removes a trigger group, the rest of that step's notices are dropped.
//
// Facing: the object looks along the sample's forward when Direction() is Forward and along
// its reverse when Backward, with the sample's up. The follower must not be the spline's
// object or one of its ancestors (it would carry its own path).
class SplineFollower : public Component {
public:
    static constexpr int MaxWrapsPerMove = 64; // a longer step is cut short there

    SplineFollower() = default;

    // Spline
    SplineComputer* Spline() const;
    // Keeps the percent; does not move the object (SetPercent or Rebuild does).
    void SetSpline(SplineComputer* path); // Require: not this object's own path
    void SetSpline(SplineComputer& path) { SetSpline(&path); }

    // Following
    bool IsFollowing() const { return following; }
    void SetFollow(bool value) { following = value; }
    float FollowSpeed() const { return followSpeed; }
    void SetFollowSpeed(float unitsPerSecond) { followSpeed = unitsPerSecond; }
    SplineDirection Direction() const { return direction; }
    void SetDirection(SplineDirection value) { direction = value; }
    SplineWrapMode WrapMode() const { return wrapMode; }
    void SetWrapMode(SplineWrapMode value) { wrapMode = value; }

    // Position. Placing the follower moves the object at once and raises no notices.
    double Percent() const { return percent; }
    void SetPercent(double value); // clamped to [0, 1]
    double Distance() const;       // world distance from the start
    void SetDistance(double distanceFromStart);
    // The spline evaluated where the follower stands (a default sample without a spline).
    SplineSample Result() const;
    // Applies the motion again, after the spline or its transform changed.
    void Rebuild();
    // Travels a signed distance along Direction() at once, as Update does.
    void Move(double distance);

    // Motion
    SplineMotion& Motion() { return motion; }
    const SplineMotion& Motion() const { return motion; }

    // Notices
    Signal<>& OnEndReached() { return onEndReached; }
    Signal<>& OnBeginningReached() { return onBeginningReached; }
    // The nodes joined at a passed point (usually one), raised once per passed point.
    Signal<std::span<const NodeConnection>>& OnNode() { return onNode; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Crossing {
        enum class Kind { Trigger, Node, End, Beginning };
        Kind kind = Kind::End;
        SplineTrigger* trigger = nullptr;
        int pointIndex = 0;
        double order = 0.0; // distance in percent from the start of its stretch
    };

    void ApplyMotion();
    void ApplyMotion(const SplinePath& world);
    // Collects what lies in one stretch travelled from `from` to `to`: (from, to] going up,
    // [to, from) going down, and `from` itself when includeStart.
    void CollectStretch(SplineComputer& path, const SplinePath& world, double from, double to,
                        SplineDirection travel, bool includeStart, std::vector<Crossing>& out) const;
    void Deliver(SplineComputer& path, const std::vector<Crossing>& crossings);

    Handle<SplineComputer> spline;
    bool following = true;
    float followSpeed = 1.0f; // world units per second
    SplineDirection direction = SplineDirection::Forward;
    SplineWrapMode wrapMode = SplineWrapMode::Clamp;
    double percent = 0.0;
    SplineMotion motion;
    std::uint64_t placement = 0; // bumped whenever the follower is placed or moved to a spline
    Signal<> onEndReached;
    Signal<> onBeginningReached;
    Signal<std::span<const NodeConnection>> onNode;
};

} // namespace engine
