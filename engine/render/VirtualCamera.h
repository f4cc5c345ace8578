#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DollyPath.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

// Where a camera rig puts the camera in one frame.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float orthographicSize = 5.0f;
};

// A camera rig: a lens, a priority and optional targets. The CameraBrain of a real camera
// shows the enabled virtual camera with the highest priority.
//
// Placement, worked out by UpdateState each frame: on a dolly path the position is the path's
// point at PathPosition; else, with a follow target, that target's position plus FollowOffset;
// else this object's own position. With a look-at target the rotation faces it; else it is
// this object's rotation. Whatever the rig places is written back to this object's transform.
class VirtualCamera : public Component {
public:
    static constexpr int DefaultPriority = 10;

    VirtualCamera() = default;

    // Enabled virtual cameras on active objects, in the order they were enabled.
    static std::vector<VirtualCamera*> AllActive();
    // The active rig of highest priority, the latest activated among equals; none when no rig is
    // active. Walks the enabled rigs in place (called every frame).
    static VirtualCamera* HighestPriorityActive();

    // Selection
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    // Grows each time a virtual camera is enabled; the newest wins a tie in priority.
    std::uint64_t ActivationOrder() const { return activationOrder; }

    // Lens
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees); // kept within [1, 179]
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float distance) { nearClipPlane = distance; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float distance) { farClipPlane = distance; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }

    // Targets
    const Handle<Transform>& Follow() const { return follow; }
    void SetFollow(Handle<Transform> target) { follow = target; }
    Vector3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(Vector3 offset) { followOffset = offset; }
    const Handle<Transform>& LookAt() const { return lookAt; }
    void SetLookAt(Handle<Transform> target) { lookAt = target; }

    // Tracked dolly
    const Handle<DollyPath>& Path() const { return path; }
    void SetPath(Handle<DollyPath> track) { path = track; }
    float PathPosition() const { return pathPosition; }
    void SetPathPosition(float position) { pathPosition = position; }
    PathUnits PositionUnits() const { return positionUnits; }
    void SetPositionUnits(PathUnits units) { positionUnits = units; }

    // Places the rig for this frame (see above) and returns the state a camera should take.
    CameraState UpdateState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int priority = DefaultPriority;
    std::uint64_t activationOrder = 0;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float orthographicSize = 5.0f;
    Handle<Transform> follow;
    Vector3 followOffset;
    Handle<Transform> lookAt;
    Handle<DollyPath> path;
    float pathPosition = 0.0f;
    PathUnits positionUnits = PathUnits::Waypoints;
};

} // namespace engine
