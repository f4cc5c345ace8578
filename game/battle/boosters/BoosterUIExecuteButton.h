#pragma once

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "game/battle/boosters/LevelBoosterConfig.h"

namespace engine {
class Button;
class Image;
} // namespace engine

// The in-battle button of the chosen booster. A press creates the booster's effect and starts the
// cooldown: the button takes no taps and its two radial fills run from 0 to 1 over `cooldown`
// seconds, then it takes taps again.
class BoosterUIExecuteButton : public engine::Component {
public:
    static constexpr float PopScale = 1.1f;
    static constexpr float PopSeconds = 0.2f;

    // Authored
    float cooldown = 0.0f; // seconds
    LevelBoosterConfig::BoosterType boosterType = LevelBoosterConfig::BoosterType::shockWave;

    static constexpr auto Fields() {
        using B = BoosterUIExecuteButton;
        return engine::JsonFields<B>("BoosterUIExecuteButton", engine::Field("cooldown", &B::cooldown));
    }

    // Authored scene references
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> fillBackgroundImage;

    void OnShockwaveBtnClicked();
    void OnLightningBtnClicked();
    void OnBombRainBtnClicked();
    bool IsReady() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // False (and nothing happens) while the cooldown runs.
    bool BtnClicked();

    engine::Subscription clicks;
};
