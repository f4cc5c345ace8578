#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "game/core/pools/BasicPoolableWrapper.h"

// A pooled particle effect: played from the start each time it is handed out.
class ParticlePoolableWrapper : public BasicPoolableWrapper {
public:
    engine::ParticleSystem* Particle() const { return particle.Get(); }

    void OnCreated() override;
    void OnGet() override;
    void OnReleased() override;

    engine::Handle<engine::ParticleSystem> particle; // set in the template
};
