/*
 * Restarts a particle effect at each hand-out and stops it on release; with no particle set, the
 * object is still shown and hidden.
 */
#include "game/core/pools/ParticlePoolableWrapper.h"

void ParticlePoolableWrapper::OnCreated() {
    if (engine::ParticleSystem* system = Particle()) system->Stop();
}

void ParticlePoolableWrapper::OnGet() {
    Owner().SetActive(true);
    if (engine::ParticleSystem* system = Particle()) {
        // Clears particles left from the last use, so that Play starts from an empty effect.
        system->Stop(engine::WithChildren::Yes, engine::ParticleStopBehavior::StopEmittingAndClear);
        system->Play();
    }
}

void ParticlePoolableWrapper::OnReleased() {
    Owner().SetActive(false);
    if (engine::ParticleSystem* system = Particle()) system->Stop();
}
