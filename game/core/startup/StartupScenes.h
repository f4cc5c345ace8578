#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "game/core/startup/Preload.h"

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

// The authored values of the start scene (assets/startup/Preload.json).
struct PreloadConfig {
    std::string benchmarkSceneName = "Benchmark";
    std::vector<Preload::Language> languages;

    static engine::Result<PreloadConfig> Load();
};

// Builders of the start-up scenes: "Preload" with the managers that live for the whole run,
// the benchmark scene and "MainScene" with what the home scene holds so far.
class StartupScenes {
public:
    static constexpr const char* PreloadSceneName = "Preload";

    // Registers the three scenes with the authored values; a missing or broken asset is an
    // InspectorInitializationException.
    static void Register(engine::SceneManager& scenes);

    static void BuildPreload(engine::Scene& scene, const PreloadConfig& config);
    static void BuildBenchmark(engine::Scene& scene);
    static void BuildMainScene(engine::Scene& scene);
};
