/*
 * Runs popup opening and closing as a scale tween on the panel and a fade on the dim, side by
 * side. Each call first completes the tweens already running on its targets, so a Close in the
 * middle of an Open does not fight with it over scale or colour.
 */
#include "game/armory/screens/PopupAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PopupAnimation {

void Open(engine::RectTransform* panel, engine::Image* dim, engine::Component& owner) {
    if (panel != nullptr) {
        engine::Tweens::CompleteTweensOf(static_cast<engine::Transform*>(panel));
        // The start scale is set after the old tweens are completed, because completing them would
        // overwrite it.
        panel->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::Tweens::Scale(*panel, engine::Vector3(1.0f, 1.0f, 1.0f), Seconds)
            .SetEase(engine::Ease::OutBack, 2.0f)
            .SetLink(owner);
    }
    if (dim != nullptr) {
        engine::Tweens::CompleteTweensOf(dim);
        dim->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        engine::Tweens::Fade(*dim, DimAlpha, Seconds).SetEase(engine::Ease::OutSine).SetLink(owner);
    }
}

void Close(engine::RectTransform* panel, engine::Image* dim, engine::Component& owner,
           std::function<void()> done) {
    if (dim != nullptr) {
        engine::Tweens::CompleteTweensOf(dim);
        engine::Tweens::Fade(*dim, 0.0f, Seconds).SetEase(engine::Ease::OutSine).SetLink(owner);
    }
    // Without a panel no tween can carry the callback, so it runs before Close returns and before
    // the dim has faded. An empty done would throw here.
    if (panel == nullptr) {
        done();
        return;
    }
    engine::Tweens::CompleteTweensOf(static_cast<engine::Transform*>(panel));
    engine::Tweens::Scale(*panel, engine::Vector3(0.0f, 0.0f, 0.0f), Seconds)
        .SetEase(engine::Ease::OutExpo)
        .SetLink(owner)
        .OnComplete(std::move(done));
}

} // namespace PopupAnimation
