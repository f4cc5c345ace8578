/*
 * Turns taps on an in-battle booster button into effects, with a cooldown between them. Awake
 * subscribes to the button and routes a click by boosterType to one of three handlers. The handler
 * goes through BtnClicked, which either refuses the tap or starts the cooldown, and then asks
 * LevelBoosterManager to create the effect. The button's interactable flag is the cooldown state.
 */
#include "game/battle/boosters/BoosterUIExecuteButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/boosters/LevelBoosterManager.h"

using BoosterType = LevelBoosterConfig::BoosterType;

void BoosterUIExecuteButton::Awake() {
    engine::Button* b = button.Get();
    if (b == nullptr) return;
    // The callback holds a handle instead of a raw pointer, so a click arriving after the
    // component is gone does nothing.
    const engine::Handle<BoosterUIExecuteButton> self(this);
    clicks = b->OnClick().Subscribe([self] {
        BoosterUIExecuteButton* executeButton = self.Get();
        if (executeButton == nullptr) return;
        switch (executeButton->boosterType) {
        case BoosterType::shockWave:
            executeButton->OnShockwaveBtnClicked();
            break;
        case BoosterType::bombRain:
            executeButton->OnBombRainBtnClicked();
            break;
        case BoosterType::lightning:
            executeButton->OnLightningBtnClicked();
            break;
        case BoosterType::tracingBullet:
        case BoosterType::explosiveBullet:
            break;
        }
    });
}

void BoosterUIExecuteButton::Start() {
    if (engine::Button* b = button.Get()) b->SetInteractable(true);
    // Full fills mean ready, the same state a finished cooldown leaves them in.
    for (engine::Image* fill : {image.Get(), fillBackgroundImage.Get()})
        if (fill != nullptr) fill->SetFillAmount(1.0f);
}

bool BoosterUIExecuteButton::IsReady() const {
    const engine::Button* b = button.Get();
    return b != nullptr && b->IsOperable();
}

bool BoosterUIExecuteButton::BtnClicked() {
    engine::Button* b = button.Get();
    if (b == nullptr || !b->Interactable()) return false;
    // Switched off first, so a second tap is refused until the cooldown tween completes.
    b->SetInteractable(false);
    const engine::Handle<engine::Button> handle(b);
    for (engine::Image* fill : {image.Get(), fillBackgroundImage.Get()}) {
        if (fill == nullptr) continue;
        engine::Tweens::KillTweensOf(fill);
        fill->SetFillAmount(0.0f);
        // Linear, so the fill shows the share of the cooldown that has passed: a quarter full
        // after 2 of 8 seconds.
        engine::Tweens::FillAmount(*fill, 1.0f, cooldown).SetEase(engine::Ease::Linear);
    }
    // The cooldown's end does not depend on the fills being there.
    engine::Tweens::Float(0.0f, 1.0f, cooldown, [](float) {}).SetLink(Owner()).OnComplete([handle] {
        if (engine::Button* ready = handle.Get()) ready->SetInteractable(true);
    });
    engine::Transform& transform = b->GetTransform();
    // An earlier pop may still be running; it is stopped and the scale reset so that the new one
    // starts from normal size. Up and back take 0.4 s together.
    engine::Tweens::KillTweensOf(&transform);
    transform.SetLocalScale(engine::Vector3::One());
    engine::Tweens::CreateSequence()
        .Append(engine::Tweens::Scale(transform, engine::Vector3::One() * PopScale, PopSeconds))
        .Append(engine::Tweens::Scale(transform, engine::Vector3::One(), PopSeconds));
    return true;
}

// BtnClicked has to come first: it keeps taps during the cooldown from reaching the manager.
void BoosterUIExecuteButton::OnShockwaveBtnClicked() {
    if (!BtnClicked()) return;
    if (LevelBoosterManager* boosters = LevelBoosterManager::Instance()) boosters->ExecuteShockwaveBooster();
}

void BoosterUIExecuteButton::OnLightningBtnClicked() {
    if (!BtnClicked()) return;
    if (LevelBoosterManager* boosters = LevelBoosterManager::Instance()) boosters->ExecuteLighningBooster();
}

void BoosterUIExecuteButton::OnBombRainBtnClicked() {
    if (!BtnClicked()) return;
    if (LevelBoosterManager* boosters = LevelBoosterManager::Instance()) boosters->ExecuteBombRainBooster();
}
