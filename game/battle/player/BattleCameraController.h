#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/services/IBattleCamera.h"

namespace engine {
class Camera;
class VirtualCamera;
} // namespace engine

// The battle cameras: the camera that draws the battle, the attack battles' camera and the
// virtual camera that frames the turret, with the normal and the zoomed view. While it lives it
// is the game's IBattleCamera (GameServices), through which the shell and the UI reach the
// battle camera.
class BattleCameraController : public engine::Component, public IBattleCamera {
public:
    static constexpr float NormalFieldOfView = 100.0f;
    static constexpr float ZoomedFieldOfView = 60.0f;
    static constexpr float ZoomSeconds = 0.1f;
    static constexpr int LayerCount = 32;

    // Set when the controller's object is created, not a scene lookup.
    static BattleCameraController* Instance() { return instance.Get(); }

    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::Camera> attackCam;
    engine::Handle<engine::VirtualCamera> normalCam;
    engine::Vector3 zoomedCameraLocalRotation{-4.0f, 0.0f, 0.0f}; // authored Euler angles

    static constexpr auto Fields() {
        using C = BattleCameraController;
        return engine::JsonFields<C>("BattleCameraController", engine::Field("zoomedCameraLocalRotation",
                                                                             &C::zoomedCameraLocalRotation));
    }

    void InitCamera();
    void StartCamera() {}
    void OnZoomBtnClick() { ToggleZoom(!_isCamZoomed); }
    // True: the normal view; false: the zoomed view.
    void ToggleZoom(bool dafaultZoom);
    bool IsNormalView() const { return _isCamZoomed; }
    // IBattleCamera
    engine::Camera* BattleCamera() const override;
    // Culls the given layers at `distance`, the others at their own distance or the view's far
    // plane, and widens the view's far plane to the largest; false without the cameras.
    bool OverrideClipDistancesByLayers(engine::LayerMask layers, float distance) override;
    void SetCameraFarClipDistance(float distance);
    void DisableCam();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine FieldOfViewRoutine(float target);

    static inline engine::Handle<BattleCameraController> instance;
    engine::Vector3 _defaultCameraLocalRotation;
    bool _isCamZoomed = true;
    engine::RoutineHandle fieldOfViewRoutine;
};
