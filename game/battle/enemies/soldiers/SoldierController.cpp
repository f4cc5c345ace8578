/*
 * Drives a soldier through running, shooting and death. Initialize starts the run, which hands
 * over to the shooting routine once the target is near enough; _activeRoutine follows whichever is
 * current, so that death can stop it. The code here only turns the soldier and never writes its
 * position.
 */
#include "game/battle/enemies/soldiers/SoldierController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

void SoldierController::Initialize(engine::Vector3 target, float speed, float shootDistance,
                                   float shootingCooldown) {
    _animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
    _target = target;
    // A speed of 50 becomes 0.5 progress per second, so the run lasts 2 seconds at most.
    _speed = speed / SpeedScale;
    _shootDistance = shootDistance;
    _shootingCooldown = shootingCooldown;
    if (!_activeRoutine.IsEmpty()) StopRoutine(_activeRoutine);
    // The run may hand over to the shooting before it first waits: that one is then the routine.
    engine::RoutineHandle run = StartRoutine(Run());
    // Overwriting the handle here would leave Die stopping a finished run while the shooting went
    // on.
    if (_activeRoutine.IsEmpty()) _activeRoutine = run;
}

engine::Routine SoldierController::Run() {
    running = true;
    float progress = 0.0f;
    for (;;) {
        engine::Transform& transform = GetTransform();
        if (engine::Vector3::Distance(transform.Position(), _target) < _shootDistance) {
            running = false;
            // The run is still alive while the shooting starts, so both need a reserved routine at
            // the same moment.
            _activeRoutine = StartRoutine(Shoot());
            co_return;
        }
        transform.LookAt(_target);
        const engine::Vector3 heading = transform.EulerAngles();
        // LookAt may also pitch the soldier towards a higher or lower target; x = 0 keeps it
        // upright. A heading of 90 becomes 115.
        transform.SetEulerAngles({0.0f, heading.y + RunTurn, heading.z});
        progress += engine::Time::DeltaTime() * _speed;
        if (progress >= 1.0f) break; // the run ends without a shot
        co_await engine::NextFrame();
    }
    running = false;
}

engine::Routine SoldierController::Shoot() {
    shooting = true;
    for (;;) {
        if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(ShootTrigger);
        OnShoot.Emit(_target);
        // The first shot comes without a wait; a cool-down of 1 s then gives pauses between 0.8
        // and 1.2 s.
        co_await engine::WaitSeconds(
            engine::Random::Range(_shootingCooldown - CooldownSpread, _shootingCooldown + CooldownSpread));
    }
}

void SoldierController::OnTriggerEnter(engine::Collider& other) {
    // A dead soldier ignores further bullets, so the ragdoll is thrown only once.
    if (_isDead || !other.Owner().CompareTag(BULLET_TAG)) return;
    Die(other.Owner());
}

void SoldierController::Die(const engine::SceneObject& bullet) {
    _isDead = true;
    // Cleared by hand, because a stopped routine never reaches its own closing lines.
    running = shooting = false;
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    if (engine::SceneObject* ragdoll = _ragdoll.Get()) ragdoll->SetActive(true);
    if (engine::ParticleSystem* blood = _bloodParticles.Get()) blood->Play();
    if (!_activeRoutine.IsEmpty()) StopRoutine(_activeRoutine);
    if (engine::Rigidbody* body = _ragdollRigidbody.Get()) {
        const engine::Vector3 f = bullet.GetTransform().Forward();
        const float a = engine::Random::Range(-1.0f, 1.0f);
        const float b = engine::Random::Range(0.0f, 1.0f);
        // With a bullet flying along z, a = 0.5, b = 0.2 and a force of 1, the velocity change is
        // (0.5, 0.2, 1). The random part sways to both sides but never pushes down.
        body->AddForce(engine::Vector3{a + f.x, f.y + b, f.z} * _ragdollForce,
                       engine::ForceMode::VelocityChange);
    }
}
