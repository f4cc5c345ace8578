#pragma once

#include "engine/core/Result.h"
#include "game/core/base/SceneAsset.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

class BattleGunSystemManager;

// Builds the battle HUD on its own canvas: the radar, then the view with the touch area, the
// fire, zoom and home buttons and the widgets of BattleGameView, and the chest panel.
//
// Its authored values are assets/battle/BattleHud.json: the view's colours ("BattleGameView"),
// the radar's ("RadarController") and the place, picture and caption of every widget
// ("Widgets").
class BattleHudBuilder {
public:
    static constexpr const char* AssetName = "battle/BattleHud";
    static constexpr const char* EnemyPointerTemplate = "RadarEnemyPointer";
    static constexpr const char* RocketPointerTemplate = "RadarRocketPointer";
    static constexpr const char* BasesSegmentTemplate = "DestroyedBasesSegment";

    // Loaded and checked.
    static engine::Result<SceneAsset> LoadValues();
    // An InspectorInitializationException when a value does not fit its field.
    static void Build(engine::Scene& scene, engine::SceneObject& root, BattleGunSystemManager& turret,
                      SceneAsset values);
};
