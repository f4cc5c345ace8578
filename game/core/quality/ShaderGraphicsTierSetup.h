#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/quality/QualityTierListener.h"

namespace engine {
class Renderer;
}

// Swaps the shader of a renderer's materials by tier: every shared material (or those at the
// given slots) still using `shaderNameToSwap` gets the tier's shader. A swapped material no
// longer bears that name, so it is swapped at most once per run.
class ShaderGraphicsTierSetup : public QualityTierListener {
public:
    static constexpr const char* StandardLitShaderName = "Pipeline/Lit";

    engine::Handle<engine::Renderer> meshRenderer; // found on the object when not set
    std::vector<int> materialIndicesOnRenderer{0};
    bool applyToAllMaterials = true;
    bool targetOnlyGivenTiers = true;
    std::vector<QualityTierGroup> targetedTiers{QualityTierGroup::First};
    std::string shaderNameToSwap = StandardLitShaderName;
    std::string tier1Shader;
    std::string tier2Shader; // group Second: never read
    std::string tier3Shader;
    std::string tier4Shader;

    void OnQualityTierChanged(const QualityTier& qualityTier) override;

protected:
    void Awake() override;
};
