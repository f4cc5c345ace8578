#pragma once

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

// The HUD button of the consumable mode: shows the saved missile stock and launches while it is
// above 0; at 0 a tap shows the out-of-missiles banner instead.
class ConsumableMissileLauncherButton : public engine::Component {
public:
    static constexpr float BannerPopSeconds = 0.2f;
    static constexpr float BannerHoldSeconds = 2.0f;

    // Authored
    engine::Ease scaleEasing = engine::Ease::InOutSine;
    float scaleDuration = 0.5f;
    float scalePercentage = 0.1f;

    static constexpr auto Fields() {
        using B = ConsumableMissileLauncherButton;
        return engine::JsonFields<B>("ConsumableMissileLauncherButton",
                                     engine::Field("scaleEasing", &B::scaleEasing),
                                     engine::Field("scaleDuration", &B::scaleDuration),
                                     engine::Field("scalePercentage", &B::scalePercentage));
    }

    // Authored scene references
    engine::Handle<engine::RectTransform> rectTransform; // pulses
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::SceneObject> activeGo;   // shown while the stock is above 0
    engine::Handle<engine::SceneObject> disabledGo; // shown at 0
    engine::Handle<engine::RectTransform> outOfMissilesMessage;

    void UpdateButton();
    void ToggleButton(bool shown);
    void StartPulse();
    void StopPulse();
    void OnButtonClicked();
    void ShowOutOfMissilesMessage();

protected:
    void Awake() override;
    void Start() override;

private:
    static int Stock();
    engine::Routine OutOfMissilesRoutine();

    engine::Subscription clicks;
    engine::RoutineHandle bannerRoutine;
};
