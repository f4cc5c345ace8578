#pragma once

#include "game/battle/BattleLayers.h"

namespace engine {
class Scene;
class SceneObject;
class Transform;
} // namespace engine

// Builds the battle support of "BattleScene": the missile system with its two HUD buttons and
// the level boosters (the offer screen with its reels, the in-battle booster buttons and the
// effects' templates). Values in assets/battle/BattleSupport.json; a value of the wrong shape
// throws an InspectorInitializationException naming the asset and the key.
struct BattleSupportBuilder {
    static constexpr const char* AssetName = "battle/BattleSupport";
    static constexpr const char* ReelItemTemplate = "LevelBoosterItem";
    // The shock wave's layer touches the enemy units' layer alone: shells and the turret pass
    // through it (and a shell's release costs no contact bookkeeping with it).
    static constexpr int ShockWaveLayer = BattleLayers::ShockWave;

    // `hud` is the battle view the buttons go on, `canvas` the canvas the offer screen goes on,
    // `launchPoint` where the launcher models are created.
    static void Build(engine::Scene& scene, engine::SceneObject& root, engine::SceneObject& canvas,
                      engine::SceneObject& hud, engine::Transform& launchPoint);
};
