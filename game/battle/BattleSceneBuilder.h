#pragma once

#include "engine/core/Result.h"
#include "game/core/base/SceneAsset.h"

namespace engine {
class Scene;
}

// Builds the battle's part of "BattleScene": under one root, the battle manager, the level and
// environment managers, the player's turret with its aiming and camera, the pools, the radar and
// the HUD (BattleHudBuilder, its own asset assets/battle/BattleHud.json). Registers the battle's own
// templates (and the weapons' when they are not yet) first.
//
// Its authored values are assets/battle/BattleScene.json: the level manager's name lists, the
// environment sets, the turret, its aiming and the camera, each group applied onto its
// component through the component's field list. LoadValues checks every group Build applies, so
// a value of the wrong shape fails the load with the asset and the key named.
class BattleSceneBuilder {
public:
    static constexpr const char* AssetName = "battle/BattleScene";
    static constexpr const char* RootName = "Battle";
    static constexpr const char* ExplosionTemplate = "Explosion";

    static engine::Result<SceneAsset> LoadValues();
    // Checks every group Build applies.
    static void Check(SceneAsset& values);
    // An InspectorInitializationException when a value does not fit its field.
    static void Build(engine::Scene& scene, SceneAsset values);
};
