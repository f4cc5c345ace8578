#include "game/core/ui/UI_BaseInfo.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void UI_BaseInfo::Start() {
    engine::Slider* slider = baseSlider.Get();
    if (slider == nullptr || separatorTemplate.empty() || separatorAmount <= 0) return;
    const auto* sliderRect = dynamic_cast<const engine::RectTransform*>(&slider->GetTransform());
    const float width = sliderRect != nullptr ? sliderRect->GetRect().width : 0.0f;
    for (int i = 0; i < separatorAmount; ++i) {
        engine::SceneObject& copy =
            engine::SceneManager::Current().Instantiate(separatorTemplate, &slider->Owner());
        auto* rect = dynamic_cast<engine::RectTransform*>(&copy.GetTransform());
        if (rect == nullptr) continue;
        const float separatorWidth = rect->GetRect().width;
        const float x = (width / static_cast<float>(separatorAmount) - 1.0f) * static_cast<float>(i) -
                        separatorWidth / 2.0f;
        rect->SetAnchoredPosition({x, 0.0f});
    }
}

void UI_BaseInfo::SetBaseInfo(int /*level*/, const std::string& name, const std::string& rewardSprite,
                              const std::string& rewardTitleString) {
    if (engine::Text* title = baseInfoText.Get()) title->SetText("Base " + name);
    if (engine::SceneObject* reward = rewardContainer.Get()) reward->SetActive(!rewardSprite.empty());
    if (engine::Image* icon = rewardIcon.Get()) icon->SetSprite(rewardSprite);
    if (engine::Text* caption = rewardTitle.Get()) caption->SetText(rewardTitleString);
}

void UI_BaseInfo::UpdateSliderValue(float value, float time) {
    engine::Slider* slider = baseSlider.Get();
    if (slider == nullptr) return;
    engine::Tweens::KillTweensOf(slider);
    if (time == 0.0f) {
        slider->SetValue(value);
        return;
    }
    engine::Tweens::Value(*slider, value, AnimatedSliderSeconds).SetEase(engine::Ease::OutSine);
}
