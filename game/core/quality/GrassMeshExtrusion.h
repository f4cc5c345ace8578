#pragma once

#include "engine/scene/Component.h"

// The grass renderer's mesh extrusion: the grass is drawn as stacked shells of its mesh.
// Headless, it keeps the stack it was given.
class GrassMeshExtrusion : public engine::Component {
public:
    int layerCount = 5;       // stacked shells
    float layerOffset = 6.0f; // distance between shells, in the grass material's height units
};
