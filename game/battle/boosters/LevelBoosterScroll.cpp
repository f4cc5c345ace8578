/*
 * Builds one reel of random boosters around a chosen one, spins it and offers the result.
 * Initialize fills the strip and hides the title and buttons; DoAnimation slides the strip, and
 * ShowResult then reveals what was hidden. OnClick hands the target item's config to
 * LevelBoosterManager. Initialize must come before DoAnimation, which relies on its item count,
 * speed and rebuilt layout.
 */
#include "game/battle/boosters/LevelBoosterScroll.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/effects/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/boosters/LevelBoosterItemUI.h"
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/core/save/DataManager.h"

namespace {

// The list must not be empty; LevelBoosterManager::ShowBoosters refuses an offer without configs.
const LevelBoosterConfig& DrawFrom(const std::vector<LevelBoosterConfig>& all) {
    return all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

// Grows the object from nothing to full size; a running tween is stopped first so that the two do
// not fight over the scale.
void Pop(engine::Transform& transform, float seconds) {
    engine::Tweens::KillTweensOf(&transform);
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(transform, engine::Vector3::One(), seconds);
}

} // namespace

const LevelBoosterItemUI* LevelBoosterScroll::TargetBoosterItem() const {
    return targetBoosterItem.Get();
}

void LevelBoosterScroll::Awake() {
    if (engine::Button* button = FreeButton.Get()) {
        const engine::Handle<LevelBoosterScroll> self(this);
        clicks = button->OnClick().Subscribe([self] {
            if (LevelBoosterScroll* scroll = self.Get()) scroll->OnClick();
        });
    }
}

void LevelBoosterScroll::Initialize(int index, const LevelBoosterConfig& target,
                                    const std::vector<LevelBoosterConfig>& all) {
    if (engine::SceneObject* buttons = buttonsContainer.Get()) buttons->SetActive(false);
    const DataManager* data = DataManager::Instance();
    animationSpeedMultiplier =
        data != nullptr && data->GetTotalLevelNumber() >= FastFromDefenceLevels ? FastMultiplier : 1.0f;
    stopped = false;
    if (engine::RectTransform* strip = container.Get())
        for (engine::Transform* child : strip->Children())
            child->Owner().Destroy();
    targetBoosterItem = {};
    // Reels 0, 1 and 2 get 10, 14 and 18 items after the target, so later reels travel further.
    itemCountBeforeTargetItem = FillerItems + FillerItemsPerIndex * index;
    // Child order fixes the stop position: two fillers, the target, then the counted fillers.
    for (int i = 0; i < ItemsBeforeTarget; ++i)
        AddItem(DrawFrom(all));
    targetBoosterItem = engine::Handle<LevelBoosterItemUI>(AddItem(target));
    for (int i = 0; i < itemCountBeforeTargetItem; ++i)
        AddItem(DrawFrom(all));
    if (engine::Text* title = boosterNameTxt.Get()) {
        title->SetText(target.title);
        title->Owner().SetActive(false);
    }
    // DoAnimation reads the strip's height, which must already include the new items.
    if (engine::RectTransform* strip = container.Get()) engine::LayoutRebuilder::ForceRebuild(*strip);
}

// Null without a strip, a template or the item component; a null target leaves OnClick with
// nothing to take.
LevelBoosterItemUI* LevelBoosterScroll::AddItem(const LevelBoosterConfig& config) {
    engine::RectTransform* strip = container.Get();
    if (strip == nullptr || itemPrefab.empty()) return nullptr;
    engine::SceneObject& object = engine::SceneManager::Current().Instantiate(itemPrefab, &strip->Owner());
    LevelBoosterItemUI* item = object.GetComponent<LevelBoosterItemUI>();
    if (item != nullptr) item->SetConfig(config);
    return item;
}

void LevelBoosterScroll::DoAnimation() {
    engine::RectTransform* strip = container.Get();
    if (strip == nullptr) return;
    engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(strip));
    strip->SetAnchoredPosition({0.0f, 0.0f});
    const int n = itemCountBeforeTargetItem;
    const float height = strip->GetRect().height;
    // The strip holds n + 3 items, taken as equally tall: two before the target, the target and n
    // after it. x is the height of those last n. With n = 10 and a height of 1300, an item takes
    // 100 and x is 1000.
    const float x = height / static_cast<float>(n + 3) * static_cast<float>(n);
    engine::Log::Info(engine::Str("Booster reel height ", height, " stop at ", x));
    // The first tween ends at -90 - x, so this is its full path. For x = 1000 the 1090 units take
    // 0.436 s at 2500 a second, or 0.2725 s with the 1.6 multiplier.
    const float distance = 90.0f + x;
    const float spinSeconds = distance / (SpinSpeed * animationSpeedMultiplier);
    const engine::Handle<LevelBoosterScroll> self(this);
    // The strip runs 90 past x, then comes back 130 units to rest 40 short of it; the settling
    // time is not scaled by the multiplier.
    engine::Tweens::CreateSequence()
        .Append(engine::Tweens::AnchorPos(*strip, {0.0f, StopOvershoot - x}, spinSeconds)
                    .SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::AnchorPos(*strip, {0.0f, StopSettle - x}, SettleSeconds))
        .AppendCallback([self] {
            if (LevelBoosterScroll* scroll = self.Get()) scroll->ShowResult();
        });
}

void LevelBoosterScroll::ShowResult() {
    stopped = true;
    // A fast reel pops in 0.125 s instead of 0.2.
    const float seconds = PopSeconds / animationSpeedMultiplier;
    if (engine::Text* title = boosterNameTxt.Get()) {
        title->Owner().SetActive(true);
        Pop(title->GetTransform(), seconds);
    }
    if (engine::SceneObject* buttons = buttonsContainer.Get()) {
        buttons->SetActive(true);
        Pop(buttons->GetTransform(), seconds);
    }
}

void LevelBoosterScroll::OnClick() {
    const LevelBoosterItemUI* target = targetBoosterItem.Get();
    LevelBoosterManager* boosters = LevelBoosterManager::Instance();
    if (target != nullptr && boosters != nullptr) boosters->OnBoosterClick(target->boosterConfig);
}
