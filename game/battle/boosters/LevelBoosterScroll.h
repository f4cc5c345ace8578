#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "game/battle/boosters/LevelBoosterConfig.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

class LevelBoosterItemUI;

// One reel of the booster offer: a vertical strip of items that spins down and stops on its
// target booster, then shows the booster's title and its take button. Reel i carries 10 + 4 i
// filler items after the target, so with one speed for all the reels stop one after another.
class LevelBoosterScroll : public engine::Component {
public:
    static constexpr int FillerItems = 10;
    static constexpr int FillerItemsPerIndex = 4;
    static constexpr int ItemsBeforeTarget = 2;
    static constexpr float SpinSpeed = 2500.0f; // units per second
    static constexpr float StopOvershoot = -90.0f;
    static constexpr float StopSettle = 40.0f;
    static constexpr float SettleSeconds = 0.2f;
    static constexpr float PopSeconds = 0.2f;
    static constexpr float FastMultiplier = 1.6f;
    static constexpr int FastFromDefenceLevels = 9;

    // Authored scene references
    engine::Handle<engine::RectTransform> container;
    std::string itemPrefab; // LevelBoosterItemUI template
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Text> boosterNameTxt;
    engine::Handle<engine::SceneObject> buttonsContainer;
    engine::Handle<engine::Button> FreeButton;

    void Initialize(int index, const LevelBoosterConfig& target, const std::vector<LevelBoosterConfig>& all);
    void DoAnimation();
    void OnClick();

    int ItemCountBeforeTargetItem() const { return itemCountBeforeTargetItem; }
    float AnimationSpeedMultiplier() const { return animationSpeedMultiplier; }
    const LevelBoosterItemUI* TargetBoosterItem() const;
    bool IsStopped() const { return stopped; }

protected:
    void Awake() override;

private:
    LevelBoosterItemUI* AddItem(const LevelBoosterConfig& config);
    void ShowResult();

    int itemCountBeforeTargetItem = 0;
    engine::Handle<LevelBoosterItemUI> targetBoosterItem;
    float animationSpeedMultiplier = 1.0f;
    bool stopped = false;
    engine::Subscription clicks;
};
