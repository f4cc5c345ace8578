#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

namespace engine {
class Scene;
}

// The authored values of the battle scene (assets/battle/BattleScene.json): the level manager's
// name lists, the environment sets, the turret, its aiming and the camera. Each group is applied
// onto its component through the component's field list; a value of the wrong shape fails the
// load with the key named.
struct BattleSceneConfig {
    static constexpr const char* AssetName = "battle/BattleScene";

    engine::Json levelManager = engine::Json::object();
    engine::Json environmentManager = engine::Json::object();
    engine::Json gunSystemManager = engine::Json::object();
    engine::Json gunSystemMovement = engine::Json::object();
    engine::Json cameraController = engine::Json::object();

    static engine::Result<BattleSceneConfig> Load();
    static engine::Result<BattleSceneConfig> FromJson(const engine::Json& json);
};

// Builds the battle's part of "BattleScene": under one root, the battle manager, the level and
// environment managers, the player's turret with its aiming and camera, the pools, the radar and
// the HUD with its touch area and buttons. Registers the battle's own templates (and the weapons'
// when they are not yet) first.
class BattleSceneBuilder {
public:
    static constexpr const char* RootName = "Battle";
    static constexpr const char* ExplosionTemplate = "Explosion";

    static void Build(engine::Scene& scene, const BattleSceneConfig& config);
};
