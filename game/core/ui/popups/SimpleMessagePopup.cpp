/*
 * Shows a message by running two independent tweens, one lifting the text container and one fading
 * the text. Awake records the container's resting place, and each ShowMessage starts from there.
 * The end of the lift hides the popup; the duration argument shapes only the fade.
 */
#include "game/core/ui/popups/SimpleMessagePopup.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ScriptLocalization.h"

std::string SimpleMessagePopup::NoAdVideoAvailableMassage() {
    return ScriptLocalization::No_ad_video_available_now();
}

void SimpleMessagePopup::Awake() {
    // Taken once, before any lift, since a position read in ShowMessage could be one from the
    // middle of an earlier lift.
    if (engine::Transform* container = messageTextContainer.Get())
        _messageTextContainerStartLocalPosition = container->LocalPosition();
}

void SimpleMessagePopup::ShowMessage(const std::string& message, float duration) {
    Show(0.0f);
    if (engine::Transform* container = messageTextContainer.Get()) {
        // A second message may arrive while the first is still rising; its tween must not go on
        // moving the container.
        engine::Tweens::KillTweensOf(container);
        container->SetLocalPosition(_messageTextContainerStartLocalPosition);
        // The callback runs later, so it holds a handle and checks it instead of keeping a bare
        // this.
        engine::Handle<SimpleMessagePopup> self(this);
        // The target is absolute: from a resting y of 20 and an offset of 100 it ends at 120,
        // however often messages are shown.
        engine::Tweens::LocalMoveY(
            *container, _messageTextContainerStartLocalPosition.y + containerMoveOffsetOnY, RiseSeconds)
            .SetEase(engine::Ease::OutSine)
            .SetLink(*this)
            .OnComplete([self] {
                if (SimpleMessagePopup* popup = self.Get()) popup->Hide(0.0f);
            });
    }
    if (engine::Text* label = messageText.Get()) {
        engine::Tweens::KillTweensOf(label);
        // An earlier fade may have left the text partly or fully transparent.
        label->SetAlpha(1.0f);
        ScriptLocalization::SetLocalizedText(*label, message, ScriptLocalization::fonts());
        // With a duration of 1 the text stays opaque for 0.5 s and fades over the next 0.5 s,
        // ending together with the lift.
        engine::Tweens::Fade(*label, 0.0f, duration / 2.0f).SetDelay(duration / 2.0f);
    }
}
