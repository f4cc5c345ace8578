#pragma once

#include "engine/scene/Component.h"

// Spins its object endlessly about one axis while enabled: a full turn every loopCompletionTime
// seconds, linear.
class Rotate : public engine::Component {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float loopCompletionTime = 2.0f;
    Axis axis = Axis::Z;
    bool isLocal = true;
    bool isClockWise = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
