#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

// The shock-wave booster: a trigger sphere tagged "shockwave" that grows from the turret by speed
// scale units per second and removes itself at maxScale. Every enemy unit it touches takes its
// damage; one that survives gets a hit mark on the line from the centre, particleOffset short of it.
class ShockWaveController : public engine::Component {
public:
    static constexpr const char* Tag = "shockwave";

    // Authored
    float maxScale = 1.0f;
    float speed = 1.0f;
    float damage = 0.0f;
    float particleOffset = 0.0f;
    std::string ShockwaveHitParticlePrefab; // a poolable template (taken from the Pooler when there is one)

    static constexpr auto Fields() {
        using S = ShockWaveController;
        return engine::JsonFields<S>(
            "ShockWaveController", engine::Field("maxScale", &S::maxScale), engine::Field("speed", &S::speed),
            engine::Field("damage", &S::damage), engine::Field("particleOffset", &S::particleOffset),
            engine::Field("ShockwaveHitParticlePrefab", &S::ShockwaveHitParticlePrefab));
    }

    void SpawnHitParticle(const engine::Transform& enemy);
    float CurrentScale() const { return scale; }

protected:
    void Start() override;

private:
    engine::Routine ShockwaveRoutine();

    float scale = 0.0f;
    engine::RoutineHandle ShockwaveRoutineC;
};
