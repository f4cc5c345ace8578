#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// The level container made once per battle under the level manager: the waves and the level's
// short-lived battle objects (sounds, particles, wrecks) are placed under it, and it goes when
// the next level is initialised or the battle scene is unloaded.
class BattleLevelController : public engine::Component {
public:
    static constexpr const char* TemplateName = "BattleLevelContainer";

    engine::Handle<engine::SceneObject> audioContainer;
    engine::Handle<engine::SceneObject> particleContainer;

    // Makes a copy of a registered template at the position under the particle container and
    // removes it after `seconds`; an unknown template is skipped with a warning.
    void SpawnTimedParticle(const std::string& templateName, engine::Vector3 position, float seconds);

    // Builds the container's template (its two containers).
    static void BuildTemplate(engine::SceneObject& root);
};
