#pragma once

#include "engine/scene/Component.h"

// Bobs its rectangle up and down while enabled: from anchored (0, 0) to y 20 and back, forever.
class UIBounce : public engine::Component {
public:
    static constexpr float Height = 20.0f;
    static constexpr float Seconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
