/*
 * Turns the authored assets into scene builders and builds the start and benchmark scenes.
 * Register loads the three scene configs through Required, which turns a failed load into an
 * exception, and stores builders that hold their own copy of the values they need. When the scene
 * manager later opens a scene, its builder creates the objects and links the components to each
 * other. Register has to run before these scenes are opened, and the names it uses must match
 * those Preload loads.
 */
#include "game/core/startup/StartupScenes.h"

#include "engine/json/JsonSerializer.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/BenchmarkFPSCounter.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/QualityTiersAsset.h"
#include "game/core/quality/RealtimeBenchmarkQualitySelector.h"
#include "game/core/save/DataManager.h"
#include "game/core/startup/LoaderScreen.h"

namespace {

constexpr std::string_view PreloadAssetName = "startup/Preload";

struct LanguageRecord {
    std::string name;
    std::string icon;
    static constexpr auto Fields() {
        return engine::JsonFields<LanguageRecord>("Language", engine::Field("name", &LanguageRecord::name),
                                                  engine::Field("icon", &LanguageRecord::icon));
    }
};

// The name starts empty, unlike PreloadConfig's "Benchmark", so an asset that gives no name fails
// the load instead of falling back to that default.
struct PreloadRecord {
    std::string benchmarkSceneName;
    std::vector<LanguageRecord> languages;
    static constexpr auto Fields() {
        return engine::JsonFields<PreloadRecord>(
            "Preload", engine::Field("benchmarkSceneName", &PreloadRecord::benchmarkSceneName),
            engine::Field("languages", &PreloadRecord::languages));
    }
};

// Takes the result by value so that the loaded value can be moved out; a failure is thrown with
// the loader's own message.
template <class T> T Required(engine::Result<T> loaded) {
    if (!loaded) throw InspectorInitializationException(loaded.ErrorMessage());
    return std::move(loaded).Value();
}

} // namespace

engine::Result<PreloadConfig> PreloadConfig::Load() {
    auto json = engine::Resources::LoadJson(PreloadAssetName);
    if (!json) return engine::Result<PreloadConfig>::Fail(json.ErrorMessage());
    PreloadRecord record;
    // Of several problems just the first is reported. A half-filled record does not leave this
    // function, as the config is made after the checks.
    if (auto problems = engine::ApplyJson(json.Value(), record); !problems.empty())
        return engine::Result<PreloadConfig>::Fail(
            engine::Str("Start scene values ", PreloadAssetName, ": ", engine::Describe(problems.front())));
    if (record.benchmarkSceneName.empty())
        return engine::Result<PreloadConfig>::Fail(
            engine::Str("Start scene values ", PreloadAssetName, ": no benchmark scene name"));
    PreloadConfig config;
    config.benchmarkSceneName = record.benchmarkSceneName;
    // The languages keep the asset's order; an empty list is allowed.
    for (const LanguageRecord& language : record.languages)
        config.languages.push_back({language.name, language.icon});
    return config;
}

void StartupScenes::Register(engine::SceneManager& scenes) {
    const PreloadConfig config = Required(PreloadConfig::Load());
    const MainSceneConfig home = Required(MainSceneConfig::Load());
    // The lambda copies the config because it runs after this function's locals are gone.
    scenes.RegisterScene(PreloadSceneName, [config](engine::Scene& scene) { BuildPreload(scene, config); });
    // Registered under the authored name, the same one BuildPreload gives to Preload, so that the
    // load routine finds the scene.
    scenes.RegisterScene(config.benchmarkSceneName, &BuildBenchmark);
    scenes.RegisterScene(Preload::MainSceneName,
                         [home](engine::Scene& scene) { BuildMainScene(scene, home); });
    const BattleSceneConfig battle = Required(BattleSceneConfig::Load());
    // The frame count comes from the home scene's asset, where FromJson has refused values below
    // 1.
    scenes.RegisterScene(
        BattleSceneName, [battle](engine::Scene& scene) { BuildBattleScene(scene, battle); },
        home.battleSceneLoadFrames);
    RegisterTemplates(scenes, home);
}

void StartupScenes::BuildPreload(engine::Scene& scene, const PreloadConfig& config) {
    // The managers that live for the whole run come first, so they are awake when Preload is.
    scene.Spawn<DataManager>("DataManager");
    QualityManager& quality = scene.Spawn<QualityManager>("QualityManager");
    // A failed tiers asset throws here, before Preload exists, so the start-up does not begin
    // without tiers.
    quality.qualityTiers = Required(QualityTiersAsset::Load());
    scene.Spawn<AnalyticEventsManager>("AnalyticEventsManager");

    engine::Camera& camera = scene.Spawn<engine::Camera>("PreloadCamera");
    Preload& preload = scene.Spawn<Preload>("Preload");
    preload.preloadCamera = camera;
    preload.benchmarkSceneName = config.benchmarkSceneName;
    preload.languages = config.languages;
}

void StartupScenes::BuildBenchmark(engine::Scene& scene) {
    scene.Spawn<engine::Camera>("BenchmarkCamera");

    engine::SceneObject& canvas = scene.CreateObjectWith<engine::RectTransform>("BenchmarkCanvas", nullptr);
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& screenObject =
        scene.CreateObjectWith<engine::RectTransform>("LoaderScreen", &canvas);
    LoaderScreen& loaderScreen = screenObject.AddComponent<LoaderScreen>();
    engine::SceneObject& sliderObject =
        scene.CreateObjectWith<engine::RectTransform>("LoadingSlider", &screenObject);
    // LoaderScreen::UpdateSlider does nothing without this link.
    loaderScreen.loadingSlider = sliderObject.AddComponent<engine::Slider>();
    engine::SceneObject& infoObject = scene.CreateObjectWith<engine::RectTransform>("BenchmarkInfo", &canvas);
    engine::Text& info = infoObject.AddComponent<engine::Text>();

    engine::SceneObject& benchmark = scene.CreateObject("RealtimeBenchmark");
    // Preload::LoadRoutine looks this component up by type once the scene is loaded and throws
    // when there is none.
    RealtimeBenchmarkQualitySelector& selector = benchmark.AddComponent<RealtimeBenchmarkQualitySelector>();
    selector.loaderScreen = loaderScreen;
    selector.benchmarkInfo = info;
    benchmark.AddComponent<BenchmarkFPSCounter>();
}
