#pragma once

namespace engine {
class Scene;
class SceneManager;
class SceneObject;
} // namespace engine

// Builds the battle's support part of "BattleScene": the drone (its manager, its path, the drone
// with its flight and its HUD marker) and the helper turret (its manager and its aim), and
// registers the drone card models and the drone rocket as templates.
//
// Its authored values are assets/battle/DronesAndHelpers.json: the drone's path (a path asset of
// battle/paths) and speed, the helper's aim tuning, the drone rocket, and per drone model its
// launcher kind, launch positions and launcher values. A value that does not fit its field, an
// unknown launcher kind or a missing path is an InspectorInitializationException naming it.
struct DroneHelperBuilder {
    static constexpr const char* AssetName = "battle/DronesAndHelpers";
    static constexpr const char* DroneRocketTemplate = "DroneRocket";

    // Registers the drone models and the drone rocket, once.
    static void RegisterTemplates(engine::SceneManager& scenes);
    static void Build(engine::Scene& scene, engine::SceneObject& root);
};
