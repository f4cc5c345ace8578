/*
 * Resolves tier group, then platform, to an on/off option and passes it to the particle system.
 */
#include "game/core/quality/ParticleTextureAnimationGraphicsTierSetup.h"

#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"

void ParticleTextureAnimationGraphicsTierSetup::Awake() {
    if (!particleSystemAttached) particleSystemAttached = GetComponent<engine::ParticleSystem>();
}

void ParticleTextureAnimationGraphicsTierSetup::OnQualityTierChanged(const QualityTier& qualityTier) {
    const TextureAnimationSheetTierSetup& chosen =
        ValueForTier(qualityTier, tier1Setup, tier3Setup, tier4Setup);
    // A pointer keeps two cases apart: null means no entry, so the animation stays as it is, while
    // a pointer to false switches it off.
    const bool* option = chosen.OptionFor(CurrentTierPlatform());
    if (option == nullptr) return;
    engine::ParticleSystem* particles = particleSystemAttached.Get();
    if (particles == nullptr) {
        engine::Log::Error(engine::Str("ParticleTextureAnimationGraphicsTierSetup on ", Owner().Path(),
                                       " has no particle system"));
        return;
    }
    particles->SetTextureSheetAnimationEnabled(*option);
}
