#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Breathes its rectangle's scale between fromScale and toScale while enabled, forever.
class UIScale : public engine::Component {
public:
    engine::Vector3 fromScale = engine::Vector3::One();
    engine::Vector3 toScale = engine::Vector3::One();
    float duration = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
