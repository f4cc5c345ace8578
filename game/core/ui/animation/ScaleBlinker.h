#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

// Pulses its object's scale between two multiples of its own scale, `frequency` times a second,
// while enabled; disabling puts the scale back.
class ScaleBlinker : public engine::Component {
public:
    engine::Vector3 startScaleMultipliers = engine::Vector3::One();
    engine::Vector3 endScaleMultipliers = engine::Vector3::One();
    float frequency = 1.0f; // pulses per second; no pulse unless positive

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 _initialScale = engine::Vector3::One();
    engine::Vector3 _startScale = engine::Vector3::One();
    engine::Vector3 _endScale = engine::Vector3::One();
    engine::Sequence _sequence;
};
