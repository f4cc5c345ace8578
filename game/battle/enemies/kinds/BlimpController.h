#pragma once

#include "engine/json/JsonFields.h"
#include "game/battle/enemies/kinds/EnemyKindController.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine
class FreeFallingRigidbody;

// A blimp (and a hot-air balloon): drifts along its path without banking, and at its death
// falls at twice its path speed and is removed `destroyDelay` seconds later. Its wreck effect
// is always the particle effect of `androidExplosionContainer`.
class BlimpController : public EnemyKindController {
public:
    static constexpr float FallSpeedFactor = 2.0f;

    float destroyDelay = 4.0f;
    float speed = 8.0f;

    static constexpr auto Fields() {
        using B = BlimpController;
        return engine::JsonFields<B>("BlimpController", engine::Field("destroyDelay", &B::destroyDelay),
                                     engine::Field("speed", &B::speed));
    }

    engine::Handle<FreeFallingRigidbody> mainFreeFallingRigidbody;
    engine::Handle<engine::SceneObject> hitParticleContainer;
    engine::Handle<engine::SceneObject> burnVisualEffect; // the object of the visual effect
    engine::Handle<engine::SceneObject> androidExplosionContainer;
    engine::Handle<engine::Transform> xRotTransform;

protected:
    void Awake() override;
    void OnStartAircraft() override;
    void OnMovementUpdate(const engine::SplineSample& sample) override;
    void OnAircraftBulletDestroy(float speedAtDeath) override;
};
