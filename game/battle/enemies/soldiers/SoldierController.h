#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
class SceneObject;
} // namespace engine

// One foot soldier of a group: turns towards its target point while its running animation
// carries it (for 100 ÷ the group's speed seconds at most), and once within shooting distance
// shoots at the point for good, every cool-down give or take 0.2 s. A bullet kills it: its
// ragdoll takes over and is thrown along the bullet. Soldiers are not units: no kill, no wave.
class SoldierController : public engine::Component {
public:
    static constexpr const char* BULLET_TAG = "bullet";
    static constexpr const char* ShootTrigger = "Shoot";
    static constexpr float SpeedScale = 100.0f;   // the group's speed is divided by it
    static constexpr float RunTurn = 25.0f;       // degrees added to the heading while running
    static constexpr float CooldownSpread = 0.2f; // seconds either way

    float _ragdollForce = 1.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<SoldierController>(
            "SoldierController", engine::Field("_ragdollForce", &SoldierController::_ragdollForce));
    }

    engine::Handle<engine::SceneObject> _ragdoll;
    engine::Handle<engine::Rigidbody> _ragdollRigidbody;
    engine::Handle<engine::ParticleSystem> _bloodParticles;

    // Raised at every shot with the point shot at; the soldier's rifle listens.
    engine::Signal<engine::Vector3> OnShoot;

    void Initialize(engine::Vector3 target, float speed, float shootDistance, float shootingCooldown);

    bool IsDead() const { return _isDead; }
    bool IsRunning() const { return running; }
    bool IsShooting() const { return shooting; }

protected:
    void Awake() override { ReserveRoutines(2); }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Run();
    engine::Routine Shoot();
    void Die(const engine::SceneObject& bullet);

    engine::Vector3 _target;
    float _speed = 0.0f;
    float _shootDistance = 0.0f;
    float _shootingCooldown = 1.0f;
    engine::Handle<engine::Animator> _animator;
    bool _isDead = false;
    bool running = false;
    bool shooting = false;
    engine::RoutineHandle _activeRoutine;
};
