#pragma once

#include <vector>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

// A particle system that falls with a wreck: when the wreck breaks apart it moves to another
// parent, keeping the particles it had emitted where they were.
class AircraftFallingParticle : public engine::Component {
public:
    engine::Handle<engine::Transform> newParentWhenObjectCuts;
    engine::Handle<engine::ParticleSystem> _particleSystem;

    void AssignNewCutParent();

private:
    std::vector<engine::Particle> particles; // the copy, kept with its capacity
};
