/*
 * Grows the wave from nothing each frame and destroys its object once the full scale is reached.
 * Damage is not dealt here: an enemy unit reads it on contact and, if it survives, calls
 * SpawnHitParticle. That method prefers a pooled mark and instantiates the template only when the
 * pool gives none.
 */
#include "game/battle/boosters/ShockWaveController.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/core/pools/IPoolable.h"
#include "game/core/pools/Pooler.h"

namespace {

// Applies to pooled marks only; an instantiated one gets no release time here.
constexpr float HitParticleSeconds = 2.0f; // a pooled hit mark goes back after

engine::SceneObject* LevelContainerObject() {
    BattleLevelController* level = BattleLevelManager::CurrentLevelContainer();
    return level != nullptr ? &level->Owner() : nullptr;
}

} // namespace

void ShockWaveController::Start() {
    ShockwaveRoutineC = StartRoutine(ShockwaveRoutine());
}

engine::Routine ShockWaveController::ShockwaveRoutine() {
    scale = 0.0f;
    GetTransform().SetLocalScale(engine::Vector3::One() * scale);
    for (;;) {
        // The limit is tested before growing, so the final size stays for one frame. With maxScale
        // 10, speed 20 and frames of 0.1 s the scale goes 2, 4, 6, 8, 10, and the next pass
        // removes the wave. A maxScale of 0 removes it at once.
        if (scale >= maxScale) {
            Owner().Destroy();
            co_return;
        }
        scale += speed * engine::Time::DeltaTime();
        GetTransform().SetLocalScale(engine::Vector3::One() * scale);
        co_await engine::NextFrame();
    }
}

void ShockWaveController::SpawnHitParticle(const engine::Transform& enemy) {
    if (ShockwaveHitParticlePrefab.empty()) return;
    const engine::Vector3 centre = GetTransform().Position();
    const engine::Vector3 toEnemy = enemy.Position() - centre;
    // The mark lies on the line to the enemy, pulled back towards the centre: an enemy 50 units
    // away with an offset of 5 gets it at 45.
    const engine::Vector3 at = centre + toEnemy.Normalized() * (toEnemy.Magnitude() - particleOffset);
    // The mark is a pooled template, so a live wave allocates nothing once warm.
    if (Pooler* pooler = Pooler::instance())
        if (IPoolable* copy = pooler->GetPoolable(ShockwaveHitParticlePrefab)) {
            if (auto* component = dynamic_cast<engine::Component*>(copy)) {
                engine::Transform& transform = component->GetTransform();
                transform.SetPositionAndRotation(at, engine::Quaternion::Identity());
                if (engine::SceneObject* container = LevelContainerObject())
                    transform.SetParent(&container->GetTransform(), true);
            }
            // The copy is handed back on a timer, and the return keeps a second mark from being
            // instantiated below.
            copy->ReleaseToPool(HitParticleSeconds);
            return;
        }
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (scenes.HasTemplate(ShockwaveHitParticlePrefab))
        scenes.Instantiate(ShockwaveHitParticlePrefab, at, engine::Quaternion::Identity(),
                           LevelContainerObject());
}
