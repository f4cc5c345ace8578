/*
 * Sends two diamond pictures to one target with different drifts and timings. Fly chains the
 * stages: when the drift tween completes, it starts the delayed move and the shrink.
 */
#include "game/armory/skills/DiamondCollectAnimation.h"

#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace {

void Fly(engine::RectTransform& diamond, engine::Vector2 drift,
         const engine::Handle<engine::RectTransform>& target, float flySeconds, float shrinkSeconds) {
    // Old tweens must stop before the scale and position are reset, or a replay would be pulled
    // back onto the earlier flight.
    engine::Tweens::KillTweensOf(&diamond);
    diamond.Owner().SetActive(true);
    diamond.SetLocalScale(engine::Vector3::Zero());
    diamond.SetAnchoredPosition({-200.0f, 100.0f});
    engine::Tweens::Scale(diamond, engine::Vector3::One(), 0.3f);
    const engine::Handle<engine::RectTransform> self(&diamond);
    // Both ends are held by handle, since either may be gone when the 1 s drift ends.
    engine::Tweens::AnchorPos(diamond, drift, 1.0f).OnComplete([self, target, flySeconds, shrinkSeconds] {
        engine::RectTransform* d = self.Get();
        const engine::RectTransform* t = target.Get();
        if (d == nullptr) return;
        if (t != nullptr) engine::Tweens::Move(*d, t->Position(), flySeconds).SetDelay(0.5f);
        // The delays make the shrink end on landing: 0.5 + 0.4 and 0.8 + 0.1 both give 0.9 s for
        // the first diamond, 1.1 s for the second. Without a target the diamond shrinks where it
        // is.
        engine::Tweens::Scale(*d, engine::Vector3::Zero(), shrinkSeconds).SetDelay(0.8f);
    });
}

void Hide(const engine::Handle<engine::RectTransform>& diamond) {
    engine::RectTransform* d = diamond.Get();
    if (d == nullptr) return;
    engine::Tweens::KillTweensOf(d);
    d->Owner().SetActive(false);
}

} // namespace

void DiamondCollectAnimation::DoDiamondsAnimation(engine::RectTransform& target) {
    const engine::Handle<engine::RectTransform> to(&target);
    if (engine::RectTransform* d = diamond1.Get()) Fly(*d, {0.0f, 10.0f}, to, 0.4f, 0.1f);
    if (engine::RectTransform* d = diamond2.Get()) Fly(*d, {-20.0f, -100.0f}, to, 0.6f, 0.3f);
}

void DiamondCollectAnimation::HideDiamonds() {
    Hide(diamond1);
    Hide(diamond2);
}
