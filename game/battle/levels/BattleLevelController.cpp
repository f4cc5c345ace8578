/*
 * Spawns short-lived template copies under the level's particle container, each with its own
 * delayed removal, and builds the template that gives a level its two containers.
 */
#include "game/battle/levels/BattleLevelController.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/utilities/Utilities.h"

void BattleLevelController::SpawnTimedParticle(const std::string& templateName, engine::Vector3 position,
                                               float seconds) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!scenes.HasTemplate(templateName)) {
        engine::Log::Warning(engine::Str("BattleLevelController: no template ", templateName));
        return;
    }
    // Without a particle container the copy goes under the level object itself, so it still
    // belongs to the level.
    engine::SceneObject* parent = particleContainer.Get();
    engine::SceneObject& copy = scenes.Instantiate(templateName, position, engine::Quaternion::Identity(),
                                                   parent != nullptr ? parent : &Owner());
    // The delayed call holds a handle, not a pointer: the copy may be destroyed before the time is
    // up, and then there is nothing left to remove.
    const engine::Handle<engine::SceneObject> spawned(&copy);
    Utilities::Invoke(
        *this,
        [spawned] {
            if (engine::SceneObject* object = spawned.Get()) object->Destroy();
        },
        seconds);
}

void BattleLevelController::BuildTemplate(engine::SceneObject& root) {
    BattleLevelController& level = root.AddComponent<BattleLevelController>();
    level.audioContainer = root.GetScene().CreateObject("AudioContainer", &root);
    level.particleContainer = root.GetScene().CreateObject("ParticleContainer", &root);
}
