/*
 * Gives a renderer's materials the shader chosen for the current tier group. A tier change passes
 * through three steps: the group filter, the choice of shader name, then the swap on all materials
 * or on the listed slots. The filter comes first, so groups that are not targeted leave before the
 * choice can throw.
 */
#include "game/core/quality/ShaderGraphicsTierSetup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void ShaderGraphicsTierSetup::Awake() {
    // A renderer assigned beforehand is kept; the lookup only fills an empty handle.
    if (!meshRenderer) meshRenderer = GetComponent<engine::Renderer>();
}

void ShaderGraphicsTierSetup::OnQualityTierChanged(const QualityTier& qualityTier) {
    const QualityTierGroup group = qualityTier.QualityTierGroup();
    if (targetOnlyGivenTiers &&
        std::find(targetedTiers.begin(), targetedTiers.end(), group) == targetedTiers.end())
        return;
    const std::string* shader = nullptr;
    switch (group) {
    case QualityTierGroup::First:
        shader = &tier1Shader;
        break;
    case QualityTierGroup::Third:
        shader = &tier3Shader;
        break;
    case QualityTierGroup::Forth:
        shader = &tier4Shader;
        break;
    case QualityTierGroup::Second:
        break;
    }
    // Group Second has no shader here, so it throws if it is targeted or the filter is off.
    if (shader == nullptr)
        throw std::out_of_range("Given quality tier is not defined to process in Shader tiering. Given: " +
                                qualityTier.ToString() + ".");

    engine::Renderer* renderer = meshRenderer.Get();
    if (renderer == nullptr) {
        engine::Log::Error(engine::Str("ShaderGraphicsTierSetup on ", Owner().Path(), " has no renderer"));
        return;
    }
    const auto materials = renderer->SharedMaterials();
    auto swap = [&](const std::shared_ptr<engine::Material>& material) {
        // Empty slots are skipped, and so are materials using another shader.
        if (material && material->ShaderName() == shaderNameToSwap) material->SetShaderName(*shader);
    };
    if (applyToAllMaterials) {
        for (const auto& material : materials)
            swap(material);
        return;
    }
    for (int index : materialIndicesOnRenderer) {
        // With two materials, slot 2 is logged and skipped while the remaining slots are still
        // handled.
        if (index < 0 || index >= static_cast<int>(materials.size())) {
            engine::Log::Error(engine::Str("ShaderGraphicsTierSetup on ", Owner().Path(), ": material slot ",
                                           index, " is not one of the renderer's ", materials.size()));
            continue;
        }
        swap(materials[static_cast<std::size_t>(index)]);
    }
}
