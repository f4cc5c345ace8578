#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

// One bomb of a bomb rain: a trigger tagged "rainBomb" falling along its forward by speed per
// physics step. An enemy unit it touches takes its damage; the ground, the ocean or a unit ends it
// with its destroy particle.
class RainBombController : public engine::Component {
public:
    static constexpr const char* Tag = "rainBomb";

    // Authored
    float speed = 0.0f;
    float damage = 0.0f;
    std::string destroyParticlePrefab;

    static constexpr auto Fields() {
        using B = RainBombController;
        return engine::JsonFields<B>("RainBombController", engine::Field("speed", &B::speed),
                                     engine::Field("damage", &B::damage),
                                     engine::Field("destroyParticlePrefab", &B::destroyParticlePrefab));
    }

    void EmitDestroyParticle();
    void EnemyHit() { EmitDestroyParticle(); }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine MovementRoutine();

    engine::RoutineHandle MovementRoutineC;
    bool ended = false;
};
