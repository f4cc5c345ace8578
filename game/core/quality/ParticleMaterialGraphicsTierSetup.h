#pragma once

#include "engine/scene/Object.h"
#include "game/core/quality/QualityTierListener.h"
#include "game/core/quality/QualityTierSetups.h"

namespace engine {
class ParticleSystem;
}

// Gives a particle system's renderer the current tier's material for the running platform.
class ParticleMaterialGraphicsTierSetup : public QualityTierListener {
public:
    engine::Handle<engine::ParticleSystem> particleSystemAttached; // found on the object when not set
    MaterialTierSetup tier1Setup;
    MaterialTierSetup tier2Setup; // group Second: never read
    MaterialTierSetup tier3Setup;
    MaterialTierSetup tier4Setup;

    void OnQualityTierChanged(const QualityTier& qualityTier) override;

protected:
    void Awake() override;
};
