#pragma once

#include "engine/scene/Object.h"
#include "game/core/quality/QualityTierListener.h"
#include "game/core/quality/QualityTierSetups.h"

namespace engine {
class ParticleSystem;
}

// Switches a particle system's texture-sheet animation by the current tier and platform.
class ParticleTextureAnimationGraphicsTierSetup : public QualityTierListener {
public:
    engine::Handle<engine::ParticleSystem> particleSystemAttached; // found on the object when not set
    TextureAnimationSheetTierSetup tier1Setup;
    TextureAnimationSheetTierSetup tier2Setup; // group Second: never read
    TextureAnimationSheetTierSetup tier3Setup;
    TextureAnimationSheetTierSetup tier4Setup;

    void OnQualityTierChanged(const QualityTier& qualityTier) override;

protected:
    void Awake() override;
};
