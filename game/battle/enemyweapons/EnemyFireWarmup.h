#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class AbstractPoolableObject;

// Readies the battle for the enemy's fire before its first shot, so that the volleys of a warm
// battle create nothing: once the battle has set up its pools, every pooled bullet is shown
// inside the turret's areas (not flying, so it reacts to nothing) for two physics steps, which
// sizes the physics world's lists for all of them at once, and the rocket and impact pools are
// filled.
class EnemyFireWarmup : public engine::Component {
public:
    static constexpr int PhysicsSteps = 2;
    static constexpr float TimedImpactSeconds = 0.01f;

    // Authored
    struct RocketStock {
        std::string rocketTemplate;
        std::size_t count = 0; // idle rockets made before the first launch
    };
    std::vector<RocketStock> rockets;
    std::vector<std::string> impactTemplates; // each made up to its pool's initial capacity

    bool IsDone() const { return done; }

protected:
    void Start() override;

private:
    engine::Routine Warm();

    bool done = false;
    std::vector<engine::Handle<AbstractPoolableObject>> shown;
};
