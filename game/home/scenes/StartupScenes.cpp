/*
 * Loads the authored values of the start, home and battle scenes and registers a builder function
 * for each scene under its name. Register reads those assets once and gives the registered
 * functions their own copies, so a scene load works on values that are already checked. The
 * builders of the start and benchmark scenes are here as well; they spawn the objects and set the
 * references between them in code. An asset that fails to load or check ends as an
 * InspectorInitializationException.
 */
#include "game/home/scenes/StartupScenes.h"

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
#include "game/core/startup/Preload.h"

namespace {

// Moves the value out of a successful result; a failed one becomes an exception that carries the
// loader's own message.
template <class T> T Required(engine::Result<T> loaded) {
    if (!loaded) throw InspectorInitializationException(loaded.ErrorMessage());
    return std::move(loaded).Value();
}

// The start scene's values, checked.
SceneAsset PreloadValues() {
    SceneAsset values = Required(SceneAsset::Load(StartupScenes::PreloadAssetName, "Start scene values"));
    values.Check<Preload>();
    // A missing key gives the default name, while a key with an empty text stays empty and is
    // refused below.
    const std::string benchmark =
        values.FieldValue(&Preload::benchmarkSceneName, std::string(Preload::DefaultBenchmarkSceneName));
    // Asked only when the group's shape is right, so a value of the wrong type is not reported a
    // second time as a missing name.
    if (values.Ok() && benchmark.empty())
        values.Problem("Preload.benchmarkSceneName", "no benchmark scene name");
    if (!values.Ok()) throw InspectorInitializationException(values.ErrorMessage());
    return values;
}

} // namespace

void StartupScenes::Register(engine::SceneManager& scenes) {
    // The start and home assets are read before the first registration, so when one of them is
    // broken no scene is registered.
    SceneAsset preload = PreloadValues();
    // Read from the same asset that BuildPreload applies to the Preload component, so the
    // registered name follows the authored one.
    const std::string benchmark =
        preload.FieldValue(&Preload::benchmarkSceneName, std::string(Preload::DefaultBenchmarkSceneName));
    const MainSceneAssets home = Required(MainSceneAssets::Load());
    // The function outlives this call, so it holds the values by copy. Each build receives a
    // further copy, and problems noted while applying stay out of the stored one.
    scenes.RegisterScene(PreloadSceneName, [preload](engine::Scene& scene) { BuildPreload(scene, preload); });
    scenes.RegisterScene(benchmark, &BuildBenchmark);
    scenes.RegisterScene(Preload::MainSceneName,
                         [home](engine::Scene& scene) { BuildMainScene(scene, home); });
    // The battle builds its own scene part; the scene's controller comes first.
    const SceneAsset battle = Required(BattleSceneBuilder::LoadValues());
    scenes.RegisterScene(
        BattleSceneName, [battle](engine::Scene& scene) { BuildBattleScene(scene, battle); },
        home.layout.battleScene.asyncLoadFrames);
    // Needs only the layout's template list; templates can be registered without any scene being
    // built.
    RegisterTemplates(scenes, home);
}

void StartupScenes::BuildPreload(engine::Scene& scene, SceneAsset values) {
    // The managers that live for the whole run come first, so they are awake when Preload is.
    scene.Spawn<DataManager>("DataManager");
    QualityManager& quality = scene.Spawn<QualityManager>("QualityManager");
    // The tiers are read when the scene is built and not in Register, so a broken tiers asset
    // throws at the load of the start scene.
    quality.qualityTiers = Required(QualityTiersAsset::Load());
    scene.Spawn<AnalyticEventsManager>("AnalyticEventsManager");

    engine::Camera& camera = scene.Spawn<engine::Camera>("PreloadCamera");
    Preload& preload = scene.Spawn<Preload>("Preload");
    preload.preloadCamera = camera;
    values.Apply(preload);
    // Apply notes its problems in the asset and does not throw, so they have to be asked for
    // afterwards.
    if (!values.Ok()) throw InspectorInitializationException(values.ErrorMessage());
}

// Uses no asset: the whole scene is fixed in code. The selector is given the loader screen and the
// text field, which is why the canvas parts are made before it.
void StartupScenes::BuildBenchmark(engine::Scene& scene) {
    scene.Spawn<engine::Camera>("BenchmarkCamera");

    engine::SceneObject& canvas = scene.CreateObjectWith<engine::RectTransform>("BenchmarkCanvas", nullptr);
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& screenObject =
        scene.CreateObjectWith<engine::RectTransform>("LoaderScreen", &canvas);
    LoaderScreen& loaderScreen = screenObject.AddComponent<LoaderScreen>();
    engine::SceneObject& sliderObject =
        scene.CreateObjectWith<engine::RectTransform>("LoadingSlider", &screenObject);
    loaderScreen.loadingSlider = sliderObject.AddComponent<engine::Slider>();
    engine::SceneObject& infoObject = scene.CreateObjectWith<engine::RectTransform>("BenchmarkInfo", &canvas);
    engine::Text& info = infoObject.AddComponent<engine::Text>();

    engine::SceneObject& benchmark = scene.CreateObject("RealtimeBenchmark");
    RealtimeBenchmarkQualitySelector& selector = benchmark.AddComponent<RealtimeBenchmarkQualitySelector>();
    selector.loaderScreen = loaderScreen;
    selector.benchmarkInfo = info;
    benchmark.AddComponent<BenchmarkFPSCounter>();
}
