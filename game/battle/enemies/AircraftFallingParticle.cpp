/*
 * Moves a particle system under a new parent and keeps its live particles: they are copied out
 * before the move and written back after it. With either handle empty nothing happens.
 */
#include "game/battle/enemies/AircraftFallingParticle.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

void AircraftFallingParticle::AssignNewCutParent() {
    engine::ParticleSystem* system = _particleSystem.Get();
    engine::Transform* parent = newParentWhenObjectCuts.Get();
    if (system == nullptr || parent == nullptr) return;
    particles.resize(static_cast<std::size_t>(system->ParticleCount()));
    const int copied = system->GetParticles(particles);
    system->GetTransform().SetParent(parent, true);
    system->SetParticles(
        std::span<const engine::Particle>(particles.data(), static_cast<std::size_t>(copied)));
}
