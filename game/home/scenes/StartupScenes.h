#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "game/core/base/SceneAsset.h"
#include "game/home/scenes/HomeSceneLayout.h"

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

// The home scene's authored values: assets/scenes/MainScene.json with the shell's values in
// assets/shell/Shell.json. The builders apply each component's group onto the component and
// make the rest from the layout; Load checks every group they apply, so a value of the wrong
// shape fails the load with the asset and the key named. A key an asset lacks keeps the
// component's own value.
struct MainSceneAssets {
    static constexpr const char* AssetName = "scenes/MainScene";
    static constexpr const char* ShellAssetName = "shell/Shell";

    SceneAsset scene;
    SceneAsset shell;
    HomeSceneLayout layout;

    static engine::Result<MainSceneAssets> Load();
    static engine::Result<MainSceneAssets> FromJson(engine::Json sceneJson, engine::Json shellJson);
};

// Builders of the game's scenes: "Preload" with the managers that live for the whole run, the
// benchmark scene, "MainScene" (the home scene: its managers, the UI shell with the pages and
// footer, the loading screen, the message popup, the versus and end screens; the features build
// their own parts of it) and "BattleScene" (its SceneController, then the battle's own part,
// built by the battle from assets/battle/BattleScene.json).
class StartupScenes {
public:
    static constexpr const char* PreloadSceneName = "Preload";
    static constexpr const char* PreloadAssetName = "startup/Preload";
    static constexpr const char* BattleSceneName = "BattleScene";

    // Registers the scenes and the UI templates with the authored values; a missing or broken
    // asset is an InspectorInitializationException.
    static void Register(engine::SceneManager& scenes);
    static void RegisterTemplates(engine::SceneManager& scenes, const MainSceneAssets& assets);

    static void BuildPreload(engine::Scene& scene, SceneAsset values);
    static void BuildBenchmark(engine::Scene& scene);
    // With the bundled values.
    static void BuildMainScene(engine::Scene& scene);
    static void BuildMainScene(engine::Scene& scene, MainSceneAssets assets);
    // With the bundled values.
    static void BuildBattleScene(engine::Scene& scene);
    static void BuildBattleScene(engine::Scene& scene, SceneAsset battleValues);
};
