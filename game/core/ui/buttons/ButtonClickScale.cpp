#include "game/core/ui/buttons/ButtonClickScale.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/audio/HapticManager.h"

void ButtonClickScale::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>())
        buttonClick = button->OnClick().Subscribe([] {
            if (HapticManager* haptics = HapticManager::Instance()) haptics->DoLightHaptic();
        });
}

void ButtonClickScale::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    engine::Transform& transform = GetTransform();
    // Completed, not just killed: a punch ends on the scale it started from, so a press during a
    // punch does not leave the button at a stray scale.
    engine::Tweens::KillTweensOf(&transform, engine::Complete::Yes);
    engine::Tweens::PunchScale(transform, engine::Vector3::One() * PunchAmount, PunchSeconds, PunchVibrato,
                               PunchElasticity);
}
