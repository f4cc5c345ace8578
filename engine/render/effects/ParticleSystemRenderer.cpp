/*
 * Computes a box around a particle system's live particles in the object's local space, leaving
 * the answer to the base renderer when there are none or the bounds are overridden.
 */
#include "engine/render/effects/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace engine {

Bounds ParticleSystemRenderer::LocalBounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0 || HasLocalBoundsOverride()) return Renderer::LocalBounds();
    const bool world = system->SimulationSpace() == ParticleSimulationSpace::World;
    const Transform& t = GetTransform();
    auto local = [&](const Particle& p) {
        // A size of 2 reaches 1 unit to each side. The absolute value keeps a negative size from
        // turning the box inside out.
        const Vector3 half = Vector3::One() * (std::fabs(p.size) * 0.5f);
        const Vector3 centre = world ? t.InverseTransformPoint(p.position) : p.position;
        return Bounds{centre, half};
    };
    const auto particles = system->Particles();
    Bounds box = local(particles.front());
    for (const Particle& p : particles)
        box.Encapsulate(local(p));
    return box;
}

} // namespace engine
