#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Camera;
}

// The home scene's camera rig (this object): on while the home screen is up, with its moves
// towards the base preview and back and a slow sway over the home base.
class HomeCamera : public MonoManager<HomeCamera> {
public:
    static constexpr float MinDefaultViewSeconds = 1.0f;
    static constexpr float DefaultViewOvershoot = 0.2f;
    static constexpr float SwayYawDegrees = 10.0f;
    static constexpr float SwayStepSeconds = 15.0f;

    // Authored
    engine::Handle<engine::Camera> UICamera; // draws the canvas in camera mode on the home screen
    engine::Handle<engine::Camera> BaseCamera;
    engine::Vector3 defaultPos;     // the rig's local position in the default view
    engine::Vector3 basePreviewPos; // y and z of the rig's world position in the base preview
    static constexpr auto Fields() {
        return engine::JsonFields<HomeCamera>("HomeCamera",
                                              engine::Field("defaultPos", &HomeCamera::defaultPos),
                                              engine::Field("basePreviewPos", &HomeCamera::basePreviewPos));
    }

    // Rig
    void EnableHomeCamera();
    void EnableGameplayCamera();
    void DisableHomeCamera();
    bool IsHomeCameraEnabled() const;

    // Moves
    // With forceXPosition only the local x jumps to defaultPos.x and OnComplete is never called;
    // otherwise the rig moves to defaultPos over max(time, 1) s and then calls OnComplete.
    void TransitionToDefaultView(std::function<void()> OnComplete, float time, bool forceXPosition);
    void TransitionToBasePreview(float time, engine::Ease ease, float basePosX,
                                 std::function<void()> OnComplete);
    void TransitionToBaseView(float time, engine::Ease ease);
    void ScreenShake(float duration, float strength, int vibrato, float randomness, engine::Ease ease);

    // Home base sway: yaw to +10°, -10° and back, 15 s each, forever; not on the lowest tier.
    void DOCameraHomeBaseAnimation();
    void DOKillCameraHomeBaseAnimation();
    bool IsHomeBaseAnimationRunning() const { return sequence.IsActive(); }

private:
    engine::Sequence sequence; // the running sway
};
