#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Recolours its mesh renderer's own material from a list of colours.
class MaterialBehaviour : public engine::Component {
public:
    void SetMaterial(int colorIndex);

    std::vector<engine::Color> colors;
};
