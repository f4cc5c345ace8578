#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// The renderer of the ParticleSystem on the same object: its materials, sorting and
// visibility. Its box holds the live particles (a unit box around the origin when none live).
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    Bounds LocalBounds() const override;
};

} // namespace engine
