/*
 * Ties a HUD button to the armory's missile stock and sorts its taps into launches and
 * out-of-stock messages. The stock is read from the armory whenever it is needed and is not kept
 * here, so code that changes it must call UpdateButton afterwards, as MissileSystemManager does
 * after a launch. Awake connects the taps; the pulse runs as an endless tween and the banner as a
 * routine.
 */
#include "game/weapons/missiles/ConsumableMissileLauncherButton.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/weapons/missiles/MissileSystemManager.h"

int ConsumableMissileLauncherButton::Stock() {
    const ArmoryManager* armory = ArmoryManager::Instance();
    return armory != nullptr ? armory->MissilesAmount() : 0;
}

void ConsumableMissileLauncherButton::Awake() {
    if (engine::Button* b = button.Get()) {
        // The callback holds a handle instead of this, so a tap that arrives after the component
        // is gone finds null and does nothing.
        const engine::Handle<ConsumableMissileLauncherButton> self(this);
        clicks = b->OnClick().Subscribe([self] {
            if (ConsumableMissileLauncherButton* controller = self.Get()) controller->OnButtonClicked();
        });
    }
}

void ConsumableMissileLauncherButton::Start() {
    UpdateButton();
    StartPulse();
}

void ConsumableMissileLauncherButton::UpdateButton() {
    const int stock = Stock();
    if (engine::Text* text = amountText.Get()) text->SetText(std::to_string(stock));
    if (engine::SceneObject* active = activeGo.Get()) active->SetActive(stock > 0);
    if (engine::SceneObject* disabled = disabledGo.Get()) disabled->SetActive(stock <= 0);
    if (stock <= 0) StopPulse();
}

void ConsumableMissileLauncherButton::ToggleButton(bool shown) {
    Owner().SetActive(shown);
}

void ConsumableMissileLauncherButton::StartPulse() {
    engine::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    // The loop below never ends by itself, so a repeated call has to kill the earlier one. With
    // scalePercentage 0.1 a rect at scale 1 swings between 1 and 1.1.
    engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(rect));
    engine::Tweens::Scale(*rect, engine::Vector3::One() * (1.0f + scalePercentage), scaleDuration)
        .SetEase(scaleEasing)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void ConsumableMissileLauncherButton::StopPulse() {
    engine::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(rect));
    // Killing the tween leaves the scale wherever it stood, 1.07 for example, so it is put back to
    // 1.
    rect->SetLocalScale(engine::Vector3::One());
}

void ConsumableMissileLauncherButton::OnButtonClicked() {
    if (engine::RectTransform* rect = rectTransform.Get())
        engine::Tweens::PunchScale(*rect, engine::Vector3::One() * -0.1f, 0.1f, 10, 1.0f);
    if (Stock() <= 0) {
        ShowOutOfMissilesMessage();
        return;
    }
    if (MissileSystemManager* missiles = MissileSystemManager::Instance())
        missiles->ConsumableMissleBtnClicked();
}

void ConsumableMissileLauncherButton::ShowOutOfMissilesMessage() {
    if (!outOfMissilesMessage || !IsActiveAndEnabled()) return;
    // A tap while the banner is up restarts it; the earlier run would otherwise hide the new one
    // too soon.
    if (bannerRoutine) StopRoutine(bannerRoutine);
    bannerRoutine = StartRoutine(OutOfMissilesRoutine());
}

engine::Routine ConsumableMissileLauncherButton::OutOfMissilesRoutine() {
    engine::RectTransform* banner = outOfMissilesMessage.Get();
    if (banner == nullptr) co_return;
    banner->Owner().SetActive(true);
    engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(banner));
    banner->SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(*banner, engine::Vector3::One(), BannerPopSeconds);
    co_await engine::WaitSeconds(BannerPopSeconds + BannerHoldSeconds);
    // The banner can be destroyed during a wait, so the pointer is fetched again after each one.
    banner = outOfMissilesMessage.Get();
    if (banner == nullptr) co_return;
    engine::Tweens::Scale(*banner, engine::Vector3::Zero(), BannerPopSeconds);
    co_await engine::WaitSeconds(BannerPopSeconds);
    if ((banner = outOfMissilesMessage.Get()) != nullptr) banner->Owner().SetActive(false);
}
