#pragma once

#include "engine/scene/Object.h"
#include "game/core/quality/QualityTierListener.h"

class GrassMeshExtrusion;

// Thins the grass on the lower tiers: fewer, wider-spaced shells.
class GrassGraphicsTierSetup : public QualityTierListener {
public:
    static constexpr int LowTierLayers = 3;
    static constexpr float LowTierLayerOffset = 20.0f;
    static constexpr int HighTierLayers = 5;
    static constexpr float HighTierLayerOffset = 6.0f;

    engine::Handle<GrassMeshExtrusion> grassExtrusionScript; // on the same object, found when created

    void OnQualityTierChanged(const QualityTier& qualityTier) override;

protected:
    // Throws when the object has no GrassMeshExtrusion; tier changes are ignored afterwards.
    void Awake() override;
};
