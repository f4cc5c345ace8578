/*
 * Runs the battle camera: it switches between the normal and zoomed view and adjusts clip
 * distances. InitCamera has to come first, as it records the rotation that ToggleZoom later
 * returns to. A zoom change then runs on two tracks, a tween for the rotation and a routine for
 * the field of view, both lasting ZoomSeconds.
 */
#include "game/battle/player/BattleCameraController.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleManager.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/player/BattleGunSystemMovement.h"
#include "game/core/services/GameServices.h"

void BattleCameraController::Awake() {
    // Other code can reach this object through the instance handle or as the IBattleCamera
    // service; the latter is withdrawn in OnDestroy.
    instance = engine::Handle<BattleCameraController>(this);
    GameServices::Register<IBattleCamera>(*this);
}

void BattleCameraController::OnDestroy() {
    GameServices::Unregister<IBattleCamera>(*this);
}

engine::Camera* BattleCameraController::BattleCamera() const {
    return cam.Get();
}

void BattleCameraController::InitCamera() {
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    engine::Log::Info(engine::Str("InitCamera ", GameplayTypeName(gameplayType)));
    engine::VirtualCamera* virtualCamera = normalCam.Get();
    if (virtualCamera == nullptr) return;
    virtualCamera->Owner().SetActive(gameplayType == GameplayType::Defence ||
                                     gameplayType == GameplayType::Duel);
    // Must be read before ToggleZoom starts turning the rig, and while the rig is in its normal
    // pose, or a zoomed rotation would become the default.
    _defaultCameraLocalRotation = virtualCamera->GetTransform().LocalEulerAngles();
    ToggleZoom(true);
}

// True selects the normal view and false the zoomed one; _isCamZoomed stores the same value.
void BattleCameraController::ToggleZoom(bool dafaultZoom) {
    _isCamZoomed = dafaultZoom;
    engine::VirtualCamera* virtualCamera = normalCam.Get();
    if (virtualCamera == nullptr) return;
    engine::Transform& rig = virtualCamera->GetTransform();
    // Stopped without completing, so a quick second toggle turns from the present angle instead of
    // jumping to the end first.
    engine::Tweens::KillTweensOf(&rig, engine::Complete::No);
    engine::Tweens::LocalRotate(rig, dafaultZoom ? _defaultCameraLocalRotation : zoomedCameraLocalRotation,
                                ZoomSeconds);
    if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance())
        if (BattleGunSystemMovement* movement = turret->battleGunSystemMovement.Get())
            movement->touchSensitivity =
                dafaultZoom ? movement->defaultTouchSensitivity : movement->zoomedInTouchSensitivity;
    // Two routines at once would both write the field of view each frame.
    if (!fieldOfViewRoutine.IsEmpty()) StopRoutine(fieldOfViewRoutine);
    if (IsActiveAndEnabled())
        fieldOfViewRoutine =
            StartRoutine(FieldOfViewRoutine(dafaultZoom ? NormalFieldOfView : ZoomedFieldOfView));
}

// Blends linearly from the value found at the start: from 60 to 40, half of ZoomSeconds gives 50.
// The ratio is capped at 1 so a long frame cannot overshoot.
engine::Routine BattleCameraController::FieldOfViewRoutine(float target) {
    engine::VirtualCamera* virtualCamera = normalCam.Get();
    if (virtualCamera == nullptr) co_return;
    const float from = virtualCamera->FieldOfView();
    float elapsed = 0.0f;
    while (elapsed < ZoomSeconds) {
        co_await engine::EndOfFrame();
        elapsed += engine::Time::DeltaTime();
        // Looked up again after each wait, since the camera may have been destroyed meanwhile.
        virtualCamera = normalCam.Get();
        if (virtualCamera == nullptr) co_return;
        virtualCamera->SetFieldOfView(from + (target - from) * std::min(elapsed / ZoomSeconds, 1.0f));
    }
    virtualCamera->SetFieldOfView(target);
}

// Gives the masked layers a new cull distance and returns false, changing nothing, when either
// camera is missing.
bool BattleCameraController::OverrideClipDistancesByLayers(engine::LayerMask layerMask, float distance) {
    engine::Camera* camera = cam.Get();
    engine::VirtualCamera* virtualCamera = normalCam.Get();
    if (camera == nullptr || virtualCamera == nullptr) return false;
    const auto layers = static_cast<std::uint32_t>(layerMask.value);
    std::array<float, LayerCount> distances{};
    float largest = 0.0f;
    for (int layer = 0; layer < LayerCount; ++layer) {
        const float current = camera->LayerCullDistances()[static_cast<std::size_t>(layer)];
        // An unset distance of 0 is replaced by the present far plane. With a far plane of 500 and
        // one layer set to 800, the plane rises to 800 while the unset layers still end at 500.
        const float value = (layers >> layer & 1u) != 0 ? distance
                            : current != 0.0f           ? current
                                                        : virtualCamera->FarClipPlane();
        distances[static_cast<std::size_t>(layer)] = value;
        largest = std::max(largest, value);
    }
    // The far plane is only ever raised here, because it would cut off layers meant to be seen
    // further.
    if (largest > virtualCamera->FarClipPlane()) virtualCamera->SetFarClipPlane(largest);
    camera->SetLayerCullDistances(distances);
    return true;
}

// Leaves the layer distances as they are.
void BattleCameraController::SetCameraFarClipDistance(float distance) {
    if (engine::VirtualCamera* virtualCamera = normalCam.Get()) virtualCamera->SetFarClipPlane(distance);
}

void BattleCameraController::DisableCam() {
    if (engine::Camera* camera = cam.Get()) camera->SetEnabled(false);
}
