#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

namespace engine {
class SceneManager;
}

// The missile cards' launcher models and their rockets, from assets/weapons/Missiles.json:
// "launchers" maps each model name (a missile card's prefab) to its SelfGuidedRocketLauncher
// values, "rockets" each rocket template to its SelfGuidedRocketController values (with its
// trigger's colliderRadius and trailTime), "explosion" names the explosion made where a rocket ends.
struct MissileTemplates {
    static constexpr const char* AssetName = "weapons/Missiles";

    // The asset, checked; an error naming the file when it is missing or of the wrong shape.
    static engine::Result<engine::Json> Load();
    static void Register(engine::SceneManager& scenes, const engine::Json& asset);
};
