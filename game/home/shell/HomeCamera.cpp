/*
 * Switches the home camera rig on and off and animates it with tweens. The view transitions move
 * the rig itself and first kill the tweens running on it, so a new move replaces the old one. The
 * shake works on the UI camera's transform instead, and the endless sway is kept in `sequence` so
 * that it can be stopped later.
 */
#include "game/home/shell/HomeCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/quality/QualityManager.h"

namespace {

// Without a quality manager or a matching tier the answer is false, so the sway still runs.
bool IsLowestTierGroup() {
    const QualityManager* quality = QualityManager::Instance();
    if (quality == nullptr) return false;
    const QualityTier* tier = quality->FindTier(quality->CurrentTierIndex());
    return tier != nullptr && tier->QualityTierGroup() == QualityTierGroup::Forth;
}

} // namespace

void HomeCamera::EnableHomeCamera() {
    Owner().SetActive(true);
}

void HomeCamera::EnableGameplayCamera() {
    Owner().SetActive(false);
}

void HomeCamera::DisableHomeCamera() {
    Owner().SetActive(false);
}

bool HomeCamera::IsHomeCameraEnabled() const {
    return Owner().ActiveSelf();
}

void HomeCamera::TransitionToDefaultView(std::function<void()> OnComplete, float time, bool forceXPosition) {
    engine::Transform& rig = GetTransform();
    engine::Tweens::KillTweensOf(&rig);
    if (forceXPosition) {
        engine::Vector3 position = rig.LocalPosition();
        position.x = defaultPos.x;
        rig.SetLocalPosition(position);
        // The tween is already killed here, so y and z stay wherever an interrupted move left
        // them.
        return;
    }
    // A time of 0.3 is raised to 1 s, while 2.5 stays 2.5. OutBack carries the rig slightly past
    // defaultPos before it settles.
    engine::Tween move = engine::Tweens::LocalMove(rig, defaultPos, std::max(time, MinDefaultViewSeconds))
                             .SetEase(engine::Ease::OutBack, DefaultViewOvershoot);
    if (OnComplete) move.OnComplete(std::move(OnComplete));
}

void HomeCamera::TransitionToBasePreview(float time, engine::Ease ease, float basePosX,
                                         std::function<void()> OnComplete) {
    engine::Transform& rig = GetTransform();
    engine::Tweens::KillTweensOf(&rig);
    // This moves in world space, while the default view uses local space, so the two authored
    // positions are not interchangeable under an offset parent. The x comes from the caller, and
    // the time has no lower limit.
    engine::Tween move =
        engine::Tweens::Move(rig, engine::Vector3{basePosX, basePreviewPos.y, basePreviewPos.z}, time)
            .SetEase(ease);
    if (OnComplete) move.OnComplete(std::move(OnComplete));
}

// Does nothing: the rig stays where it is and both arguments are ignored.
void HomeCamera::TransitionToBaseView(float /*time*/, engine::Ease /*ease*/) {}

void HomeCamera::ScreenShake(float duration, float strength, int vibrato, float randomness,
                             engine::Ease ease) {
    engine::Camera* camera = UICamera.Get();
    if (camera == nullptr) return;
    engine::Tweens::ShakePosition(camera->GetTransform(), duration,
                                  engine::Vector3{strength, strength, strength}, vibrato, randomness,
                                  engine::FadeOut::Yes)
        .SetEase(ease);
}

// One loop takes 3 × 15 = 45 s. The middle leg covers 20° in the same time as the 10° legs, so it
// turns twice as fast. On the lowest tier it returns before the kill, leaving any running sway
// alone.
void HomeCamera::DOCameraHomeBaseAnimation() {
    if (IsLowestTierGroup()) return;
    DOKillCameraHomeBaseAnimation();
    engine::Transform& rig = GetTransform();
    rig.SetLocalEulerAngles(engine::Vector3{});
    sequence = engine::Tweens::CreateSequence();
    sequence
        .Append(engine::Tweens::LocalRotate(rig, engine::Vector3{0, SwayYawDegrees, 0}, SwayStepSeconds)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalRotate(rig, engine::Vector3{0, -SwayYawDegrees, 0}, SwayStepSeconds)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::LocalRotate(rig, engine::Vector3{}, SwayStepSeconds)
                    .SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetLink(Owner());
}

void HomeCamera::DOKillCameraHomeBaseAnimation() {
    // The yaw is not reset here; the next start zeroes it.
    sequence.Kill();
}
