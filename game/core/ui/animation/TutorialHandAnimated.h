#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

// The onboarding's pointing hand: shortly after it is enabled it drops in from scale 3 to 1 and
// then pulses between 1 and 1.2 for as long as it stays enabled.
class TutorialHandAnimated : public engine::Component {
public:
    static constexpr float StartDelay = 0.05f;
    static constexpr float DropScale = 3.0f;
    static constexpr float DropSeconds = 0.5f;
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 0.5f;
    static constexpr float PulseDelay = 0.3f;

    engine::Handle<engine::RectTransform> rectTransform;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAnimation();
};
