#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Each time its object is enabled: the scale jumps to startSize and goes to endSize in `time`
// seconds along the curve `ease` (normalised time to progress; linear when none is set).
class SizeOverTime : public engine::Component {
public:
    float time = 1.0f;
    engine::Vector3 startSize = engine::Vector3::One();
    engine::Vector3 endSize = engine::Vector3::One();
    std::function<float(float)> ease;

protected:
    void OnEnable() override;
};
