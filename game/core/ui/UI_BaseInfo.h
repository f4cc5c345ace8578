#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
} // namespace engine

// Title, reward and segmented loot bar of the home base panel. When it starts it lays copies of
// the separator template over the bar, one per segment.
class UI_BaseInfo : public engine::Component {
public:
    static constexpr float AnimatedSliderSeconds = 0.5f;

    engine::Handle<engine::Text> baseInfoText;
    engine::Handle<engine::Slider> baseSlider;
    int separatorAmount = 0;
    std::string separatorTemplate; // template of one separator (an image)
    engine::Handle<engine::SceneObject> rewardContainer;
    engine::Handle<engine::Image> rewardIcon;
    engine::Handle<engine::Text> rewardTitle;

    // "Base " + name as the title (the level is not shown); the reward area shows only with a
    // sprite.
    void SetBaseInfo(int level, const std::string& name, const std::string& rewardSprite,
                     const std::string& rewardTitleString);
    // At once for time 0; otherwise over 0.5 s whatever the time.
    void UpdateSliderValue(float value, float time);

protected:
    void Start() override;
};
