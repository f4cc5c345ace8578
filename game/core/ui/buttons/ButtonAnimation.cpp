/*
 * Start subscribes OnClick to the button; each click runs a two-part scale sequence that ends in
 * Finish. The completionRaised flag, shared by OnClick and Finish, keeps the signal to one
 * emission per press.
 */
#include "game/core/ui/buttons/ButtonAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/audio/HapticManager.h"

void ButtonAnimation::Start() {
    if (engine::Button* target = button.Get())
        buttonClick = target->OnClick().Subscribe([this] { OnClick(); });
}

void ButtonAnimation::OnClick() {
    // An earlier press is completed before the button is disabled and the flag reset, so that its
    // ending cannot disturb the state of the new press.
    pressSequence.Complete();
    if (engine::Button* target = button.Get()) target->SetInteractable(false);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->DoLightHaptic();
    completionRaised = false;
    if (forceCompleteFunctionCall) {
        completionRaised = true;
        // The flag is set before emitting, so Finish sees this press as already reported.
        onAnimationComplete.Emit();
    }
    engine::Transform& transform = GetTransform();
    pressSequence = engine::Tweens::CreateSequence();
    pressSequence
        .Append(engine::Tweens::Scale(transform, engine::Vector3::One() * PressedScale, time).SetEase(inEase))
        .Append(engine::Tweens::Scale(transform, engine::Vector3::One(), time).SetEase(outEase))
        .SetLink(*this)
        .OnComplete([this] { Finish(); });
}

void ButtonAnimation::Finish() {
    if (!completionRaised) {
        completionRaised = true;
        onAnimationComplete.Emit();
    }
    if (activateButtonOnCompletion)
        if (engine::Button* target = button.Get()) target->SetInteractable(true);
}
