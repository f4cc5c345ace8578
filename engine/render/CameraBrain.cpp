/*
 * Copies the live virtual camera's state onto the Camera beside it. OnEnable registers a
 * late-update step that calls ApplyNow each frame, and OnDisable drops it. ApplyNow looks up both
 * cameras afresh on each call, so a change of rig takes effect at the next call.
 */
#include "engine/render/CameraBrain.h"

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return VirtualCamera::HighestPriorityActive();
}

bool CameraBrain::ApplyNow() {
    Camera* camera = GetComponent<Camera>();
    VirtualCamera* rig = ActiveVirtualCamera();
    // Checked before anything is written, so a failed call leaves the camera as it was.
    if (!camera || !rig) return false;
    CameraState state = rig->UpdateState();
    camera->GetTransform().SetPositionAndRotation(state.position, state.rotation);
    camera->SetFieldOfView(state.fieldOfView);
    camera->SetNearClipPlane(state.nearClipPlane);
    camera->SetFarClipPlane(state.farClipPlane);
    camera->SetOrthographicSize(state.orthographicSize);
    return true;
}

void CameraBrain::OnEnable() {
    FrameLoop* loop = FrameLoop::TryCurrent();
    // Without a loop no step is added, and later frames do not retry; it takes another OnEnable.
    if (!loop) return;
    // The subscription is this component's own member, so the step goes with it.
    lateStep = loop->AddStep(FramePhase::LateUpdate, StepOrder::Components + LateUpdateOrder, [this] {
        if (!IsDestroyed() && IsActiveAndEnabled()) ApplyNow();
    });
}

void CameraBrain::OnDisable() {
    lateStep.Reset();
}

} // namespace engine
