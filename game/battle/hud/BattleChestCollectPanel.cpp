/*
 * Slides a panel along x between its rest position 0 and ShownX, switching its object on for the
 * trip and off at the end. Initialize and ShowMessage both kill running tweens first, so either
 * can interrupt a message midway.
 */
#include "game/battle/hud/BattleChestCollectPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

void BattleChestCollectPanel::Awake() {
    // A transform that isn't a RectTransform leaves the handle empty, and the other methods then
    // do nothing.
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
}

void BattleChestCollectPanel::Initialize() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    rect->Owner().SetActive(false);
    engine::Tweens::KillTweensOf(rect);
    rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
}

void BattleChestCollectPanel::ShowMessage() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    // Without this, an earlier message's completion could hide the panel during the new one.
    engine::Tweens::KillTweensOf(rect);
    rect->Owner().SetActive(true);
    rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
    const engine::Handle<engine::RectTransform> handle(rect);
    engine::Tweens::CreateSequence()
        .SetTarget(rect)
        .Append(engine::Tweens::AnchorPosX(*rect, ShownX, SlideSeconds))
        .AppendInterval(StaySeconds)
        .Append(engine::Tweens::AnchorPosX(*rect, 0.0f, SlideSeconds))
        .OnComplete([handle] {
            if (engine::RectTransform* r = handle.Get()) r->Owner().SetActive(false);
        });
}

// Stays true during the slide back, until the sequence completes.
bool BattleChestCollectPanel::IsShown() const {
    const engine::RectTransform* rect = _rectTransform.Get();
    return rect != nullptr && rect->Owner().ActiveSelf();
}
