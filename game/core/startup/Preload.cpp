/*
 * Runs the start-up as a chain of steps that begins in Awake and ends with the main scene active.
 * Awake or the SDK's event starts the load routine, which stores the settings and then either
 * restores the saved quality and hands over at once, or loads the benchmark scene and hands over
 * when the benchmark reports completion. The routines are static and carry a handle, not `this`,
 * because the start scene can go away while they wait. Two flags, loadStarted and handOverStarted,
 * keep the load and the hand-over to one run each.
 */
#include "game/core/startup/Preload.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/localization/DeviceLanguage.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/Quenkit.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/RealtimeBenchmarkQualitySelector.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/BoostersRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/settings/LeaderboardRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/core/settings/StrategySettings.h"

namespace {

// The load routine's waits, checked once per frame.
constexpr float BenchmarkSceneLoadedProgress = 0.9f;

// For places where a routine cannot go on without the component: after a wait the handle may have
// lost its object, and throwing stops the routine instead of using a dead reference.
Preload& Resolve(const engine::Handle<Preload>& self) {
    Preload* preload = self.Get();
    if (preload == nullptr) throw GameLogicException("The start scene was unloaded during the start-up");
    return *preload;
}

} // namespace

void Preload::Awake() {
    engine::Application::SetTargetFrameRate(StartFrameRate);
    engine::Log::Info("brevanta - Awake");
    SetUserLanguage(StartLanguage());
    engine::Quenkit& sdk = GameServices::Sdk();
    // The callback goes through the handle, so an event raised after the component is gone finds
    // null and does nothing.
    sdkInitialized = sdk.SubscribeInitializationFinished([self = Self(this)] {
        if (Preload* preload = self.Get()) preload->OnInitFinished();
    });
    // The SDK raises its event once; a start scene loaded again later (the home scene opened
    // without it) would otherwise wait for ever.
    if (sdk.IsInitialized()) OnInitFinished();
}

void Preload::SetUserLanguage(const std::string& language) {
    // A refused language only logs a warning, so the start-up goes on.
    if (auto set = engine::Localization::Instance().SetCurrentLanguage(language); !set.Ok())
        engine::Log::Warning(engine::Str("Preload - language \"", language, "\" kept ",
                                         engine::Localization::Instance().CurrentLanguage(), ": ",
                                         set.ErrorMessage()));
}

std::string Preload::StartLanguage() {
    // With no DataManager the choice counts as empty, which leads to the device language without a
    // warning.
    const DataManager* data = DataManager::Instance();
    const std::string chosen = data != nullptr ? data->GetCurrentLanguage() : std::string();
    if (chosen.empty()) return engine::DeviceLanguage::SystemLanguage();
    if (engine::Localization::Instance().HasLanguage(chosen)) return chosen;
    engine::Log::Warning(engine::Str("Preload - the chosen language \"", chosen,
                                     "\" has no terms; the device language is used"));
    return engine::DeviceLanguage::SystemLanguage();
}

std::string Preload::TranslateSystemLanguage(const std::string& systemLanguage) {
    // The comparison is exact: "French" stays, but "french" or "Italian" becomes "English".
    for (const char* kept : {"Spanish", "Japanese", "Korean", "German", "French"})
        if (systemLanguage == kept) return systemLanguage;
    return "English";
}

void Preload::OnInitFinished() {
    // Awake may call this and the SDK's event may follow; the second call returns here, so the
    // load does not start twice.
    if (loadStarted) return;
    loadStarted = true;
    engine::RunTask(LoadRoutine(Self(this)), "Preload");
}

engine::Task<void> Preload::LoadRoutine(Self self) {
    std::shared_ptr<engine::AsyncOperation> benchmarkLoad;
    {
        // The inner block keeps this reference away from the waits below, during which the scene
        // may unload; after the first wait the component is resolved anew.
        Preload& preload = Resolve(self);
        preload.loadBattleProgressFromHalf = false;
        engine::Log::Info("Brevanta - OnInitFinished");

        Brevanta::Base::BaseRemoteSettings::Init();
        Brevanta::Monetization::AdRemoteSettings::Init();
        Brevanta::Armory::ArmoryRemoteSettings::Init();
        Brevanta::Skills::SkillsRemoteSettings::Init();
        Brevanta::Armory::BoostersRemoteSettings::Init();
        Brevanta::BattleGameplay::LevelRemoteSettings::Init();
        Brevanta::Shop::ShopRemoteSettings::Init();
        Brevanta::CardSystem::CardSystemRemoteSettings::Init();
        Brevanta::Leaderboard::LeaderboardRemoteSettings::Init();
        Brevanta::Strategy::StrategySettings::Init();
        engine::Log::Info("Brevanta - remote settings inits finished");

        if (engine::Camera* camera = preload.preloadCamera.Get()) camera->SetEnabled(false);

        if (!RealtimeBenchmarkQualitySelector::ShouldBenchmark()) {
            RealtimeBenchmarkQualitySelector::SelectQualityFromSave();
            StartHandOver(self);
            co_return;
        }

        preload.loadBattleProgressFromHalf = true;
        benchmarkLoad = engine::SceneManager::Current().LoadSceneAsync(preload.benchmarkSceneName,
                                                                       engine::LoadSceneMode::Additive);
    }
    // The wait ends only above 0.9, so a progress of exactly 0.9 waits another frame.
    while (benchmarkLoad->Progress() <= BenchmarkSceneLoadedProgress)
        co_await engine::NextFrame();

    Preload& preload = Resolve(self);
    auto* selector = engine::SceneManager::Current().FindObjectOfType<RealtimeBenchmarkQualitySelector>();
    if (selector == nullptr)
        throw GameLogicException("Could not found any RealtimeBenchmarkQualitySelector in Benchmark scene.");
    benchmarkLoad->SetAllowSceneActivation(true);
    // Subscribed before StartBenchmark, so a completion raised during the run is not missed.
    preload.benchmarkCompleted = selector->OnBenchmarkCompleted.Subscribe([self] { StartHandOver(self); });
    // Copied because the component may be gone when the benchmark ends, and the unload below needs
    // just the name.
    const std::string benchmarkScene = preload.benchmarkSceneName;
    co_await selector->StartBenchmark();

    auto unload = engine::SceneManager::Current().UnloadSceneAsync(benchmarkScene);
    while (!unload->IsDone())
        co_await engine::NextFrame();
}

void Preload::StartHandOver(Self self) {
    Preload* preload = self.Get();
    // A second completion event, or one that arrives after the component has gone, ends here.
    if (preload == nullptr || preload->handOverStarted) return;
    preload->handOverStarted = true;
    engine::RunTask(HandOver(self), "Preload");
}

engine::Task<void> Preload::HandOver(Self self) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    scenes.LoadScene(MainSceneName, engine::LoadSceneMode::Additive);
    while (true) {
        // The scene may not be listed yet, so null counts as still loading.
        engine::Scene* main = scenes.GetSceneByName(MainSceneName);
        if (main != nullptr && main->IsLoaded()) break;
        co_await engine::NextFrame();
    }
    scenes.SetActiveScene(*scenes.GetSceneByName(MainSceneName));
    Resolve(self).Owner().SetActive(false);
}
