/*
 * Moves a bomb forward once per physics step until something ends it. Touching the ground or the
 * ocean does so from OnTriggerEnter, while an enemy unit does so from its own contact handling by
 * calling EmitDestroyParticle. Both ways share the ended flag.
 */
#include "game/battle/boosters/RainBombController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"

namespace {

constexpr const char* HardColliderTag = "hardCollider";
constexpr const char* OceanTag = "ocean";

} // namespace

void RainBombController::Start() {
    MovementRoutineC = StartRoutine(MovementRoutine());
}

engine::Routine RainBombController::MovementRoutine() {
    for (;;) {
        engine::Transform& self = GetTransform();
        // The step is speed times the fixed step length: speed 50 with a step of 0.02 s moves the
        // bomb 1 unit.
        const engine::Vector3 next =
            self.Position() + self.Forward() * speed * engine::Time::FixedDeltaTime();
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
            body->MovePosition(next);
        else
            self.SetPosition(next);
        co_await engine::NextFixedStep();
    }
}

void RainBombController::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag(HardColliderTag) || other.Owner().CompareTag(OceanTag))
        EmitDestroyParticle();
}

void RainBombController::EmitDestroyParticle() {
    // Several contacts can arrive before the object is gone. The flag lets the first one through,
    // so one bomb leaves one particle.
    if (ended) return;
    ended = true;
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!destroyParticlePrefab.empty() && scenes.HasTemplate(destroyParticlePrefab)) {
        // The particle hangs under the current level's object, or has no parent when there is no
        // level.
        BattleLevelController* level = BattleLevelManager::CurrentLevelContainer();
        scenes.Instantiate(destroyParticlePrefab, GetTransform().Position(), engine::Quaternion::Identity(),
                           level != nullptr ? &level->Owner() : nullptr);
    }
    Owner().Destroy();
}
