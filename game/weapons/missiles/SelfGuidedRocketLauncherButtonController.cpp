/*
 * Shows the missile system's charge on four images and switches the button's input on and off.
 * Awake routes clicks to OnShootBtnClicked, which passes them to the missile manager if one
 * exists. Input and pulse change together: EnableInput starts a looping scale tween and
 * DisableInput ends it. Scene references are looked up at each use, and an absent one is skipped.
 */
#include "game/weapons/missiles/SelfGuidedRocketLauncherButtonController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/weapons/missiles/MissileSystemManager.h"

void SelfGuidedRocketLauncherButtonController::Awake() {
    if (engine::Button* button = selfGuidedRocketLauncherButton.Get()) {
        // The callback holds a handle rather than this, so a click arriving after the controller
        // is gone finds null and does nothing.
        const engine::Handle<SelfGuidedRocketLauncherButtonController> self(this);
        clicks = button->OnClick().Subscribe([self] {
            if (SelfGuidedRocketLauncherButtonController* controller = self.Get())
                controller->OnShootBtnClicked();
        });
    }
}

void SelfGuidedRocketLauncherButtonController::SetFills(float amount) {
    for (const engine::Handle<engine::Image>* fill :
         {&backgroundFill, &outlineFill, &leftRocketFill, &rightRocketFill})
        if (engine::Image* image = fill->Get()) image->SetFillAmount(amount);
}

void SelfGuidedRocketLauncherButtonController::ToggleButton(bool shown) {
    if (engine::SceneObject* container = buttonContainer.Get()) container->SetActive(shown);
}

void SelfGuidedRocketLauncherButtonController::EnableInput() {
    buttonEnabled = true;
    if (engine::Button* button = selfGuidedRocketLauncherButton.Get()) button->SetInteractable(true);
    StartPulse();
}

void SelfGuidedRocketLauncherButtonController::DisableInput() {
    buttonEnabled = false;
    if (engine::Button* button = selfGuidedRocketLauncherButton.Get()) button->SetInteractable(false);
    StopPulse();
}

void SelfGuidedRocketLauncherButtonController::StartPulse() {
    engine::Button* button = selfGuidedRocketLauncherButton.Get();
    if (button == nullptr) return;
    engine::Transform& transform = button->GetTransform();
    // Removes a pulse already running, so repeated calls leave one scale tween on the button.
    engine::Tweens::KillTweensOf(&transform);
    // With scalePercentage 0.1 the target is 1.1 on each axis; -1 loops with Yoyo swing the scale
    // back and forth until the tween is killed.
    engine::Tweens::Scale(transform, engine::Vector3::One() * (1.0f + scalePercentage), scaleDuration)
        .SetEase(scaleEasing)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void SelfGuidedRocketLauncherButtonController::StopPulse() {
    engine::Button* button = selfGuidedRocketLauncherButton.Get();
    if (button == nullptr) return;
    engine::Transform& transform = button->GetTransform();
    // The tween goes first, since a live one would overwrite the reset scale on its next update.
    engine::Tweens::KillTweensOf(&transform);
    transform.SetLocalScale(engine::Vector3::One());
}

void SelfGuidedRocketLauncherButtonController::OnShootBtnClicked() {
    if (MissileSystemManager* missiles = MissileSystemManager::Instance())
        missiles->SelfGuidedRocketBtnClick();
}
