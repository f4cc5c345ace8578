/*
 * Resolves tier group, then platform, to a material and sets it on the renderer that sits beside
 * the particle system.
 */
#include "game/core/quality/ParticleMaterialGraphicsTierSetup.h"

#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"

void ParticleMaterialGraphicsTierSetup::Awake() {
    if (!particleSystemAttached) particleSystemAttached = GetComponent<engine::ParticleSystem>();
}

void ParticleMaterialGraphicsTierSetup::OnQualityTierChanged(const QualityTier& qualityTier) {
    const MaterialTierSetup& chosen = ValueForTier(qualityTier, tier1Setup, tier3Setup, tier4Setup);
    const auto* material = chosen.MaterialFor(CurrentTierPlatform());
    // Without an entry for this platform the renderer keeps its material, and a missing renderer
    // is not reported either.
    if (material == nullptr) return;
    engine::ParticleSystem* particles = particleSystemAttached.Get();
    // The particle system may be on another object, so its own object is searched.
    auto* renderer = particles ? particles->GetComponent<engine::ParticleSystemRenderer>() : nullptr;
    if (renderer == nullptr) {
        engine::Log::Error(engine::Str("ParticleMaterialGraphicsTierSetup on ", Owner().Path(),
                                       " has no particle renderer"));
        return;
    }
    renderer->SetMaterial(*material);
}
