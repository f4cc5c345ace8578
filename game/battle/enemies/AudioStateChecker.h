#pragma once

#include "engine/scene/Component.h"

// Switches its own object off when it is created while sound effects are off.
class AudioStateChecker : public engine::Component {
protected:
    void Awake() override;
};
