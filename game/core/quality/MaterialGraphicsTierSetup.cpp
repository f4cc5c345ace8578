/*
 * Picks a material by tier group and swaps it into one slot of the renderer's material list. A
 * missing renderer or a bad slot is logged and leaves the materials unchanged.
 */
#include "game/core/quality/MaterialGraphicsTierSetup.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

void MaterialGraphicsTierSetup::Awake() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::Renderer>();
}

void MaterialGraphicsTierSetup::OnQualityTierChanged(const QualityTier& qualityTier) {
    const auto& chosen = ValueForTier(qualityTier, tier1Material, tier3Material, tier4Material);
    engine::Renderer* renderer = meshRenderer.Get();
    if (renderer == nullptr) {
        engine::Log::Error(engine::Str("MaterialGraphicsTierSetup on ", Owner().Path(), " has no renderer"));
        return;
    }
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->SharedMaterials();
    // The sign is tested before the cast to an unsigned index. With two materials, only slots 0
    // and 1 pass.
    if (materialIndexOnRenderer < 0 || materialIndexOnRenderer >= static_cast<int>(materials.size())) {
        engine::Log::Error(engine::Str("MaterialGraphicsTierSetup on ", Owner().Path(), ": material slot ",
                                       materialIndexOnRenderer, " is not one of the renderer's ",
                                       materials.size()));
        return;
    }
    materials[static_cast<std::size_t>(materialIndexOnRenderer)] = chosen;
    // The whole list goes back, so the other slots keep their materials.
    renderer->SetSharedMaterials(std::move(materials));
}
