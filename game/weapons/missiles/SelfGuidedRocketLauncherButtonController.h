#pragma once

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Button;
class Image;
class SceneObject;
} // namespace engine

// The HUD button of the self-guided mode: four images show the missile system's fill; once full it
// takes taps and pulses, and a tap asks the missile system to launch.
class SelfGuidedRocketLauncherButtonController : public engine::Component {
public:
    // Authored
    engine::Ease scaleEasing = engine::Ease::InOutSine;
    float scaleDuration = 0.5f;
    float scalePercentage = 0.1f;

    static constexpr auto Fields() {
        using B = SelfGuidedRocketLauncherButtonController;
        return engine::JsonFields<B>("SelfGuidedRocketLauncherButtonController",
                                     engine::Field("scaleEasing", &B::scaleEasing),
                                     engine::Field("scaleDuration", &B::scaleDuration),
                                     engine::Field("scalePercentage", &B::scalePercentage));
    }

    // Authored scene references
    engine::Handle<engine::SceneObject> buttonContainer;
    engine::Handle<engine::Image> backgroundFill;
    engine::Handle<engine::Image> outlineFill;
    engine::Handle<engine::Image> leftRocketFill;
    engine::Handle<engine::Image> rightRocketFill;
    engine::Handle<engine::Button> selfGuidedRocketLauncherButton; // pulses

    void Init() {}
    void SetFills(float amount);
    void ToggleButton(bool shown);
    void EnableInput();
    void DisableInput();
    void StartPulse();
    void StopPulse();
    void OnShootBtnClicked();
    bool ButtonEnabled() const { return buttonEnabled; }

protected:
    void Awake() override;

private:
    engine::Subscription clicks;
    bool buttonEnabled = false;
};
