/*
 * Finds the grass component once in Awake, then overwrites its layer count and offset on each tier
 * change.
 */
#include "game/core/quality/GrassGraphicsTierSetup.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "game/core/quality/GrassMeshExtrusion.h"
#include "game/core/quality/QualityTier.h"

void GrassGraphicsTierSetup::Awake() {
    grassExtrusionScript = GetComponent<GrassMeshExtrusion>();
    if (!grassExtrusionScript)
        throw std::runtime_error("GrassGraphicsTierSetup on " + Owner().Path() +
                                 " has no GrassMeshExtrusion component on its object");
}

void GrassGraphicsTierSetup::OnQualityTierChanged(const QualityTier& qualityTier) {
    GrassMeshExtrusion* grass = grassExtrusionScript.Get();
    // Reached with an empty handle when Awake threw or the grass component has since been
    // destroyed.
    if (grass == nullptr) return;
    // Indexes 0 and 1 give 3 layers 20 apart, index 2 gives 5 layers 6 apart.
    if (qualityTier.TierIndex == 0 || qualityTier.TierIndex == 1) {
        grass->layerCount = LowTierLayers;
        grass->layerOffset = LowTierLayerOffset;
    } else if (qualityTier.TierIndex == 2) {
        grass->layerCount = HighTierLayers;
        grass->layerOffset = HighTierLayerOffset;
    }
}
