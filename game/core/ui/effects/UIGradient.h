#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A two-colour gradient effect over the UI graphic on the same object. Nothing draws it headless;
// it keeps its colours and whether it is enabled.
class UIGradient : public engine::Component {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::White();
};
