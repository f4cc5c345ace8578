#pragma once

#include <string>

#include "engine/scene/Component.h"

// Developer tool: gives every shared material of every mesh renderer of the loaded scenes,
// inactive ones included, the target shader.
class Debug_ReplaceAllMaterials : public engine::Component {
public:
    std::string targetShader; // shader name; empty: none assigned

    void SwapAllMeshRenderersMaterials();
};
