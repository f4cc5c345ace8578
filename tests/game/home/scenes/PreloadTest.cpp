/*
 * Boots the start-up scene against the headless SDK and checks what follows: log lines,
 * remote-settings lookups, the optional benchmark, the chosen language and the hand-over to
 * MainScene. A test first prepares preferences, SDK and device language, then calls Boot, then
 * steps frames, because start-up reads its inputs from Boot on. BenchmarkDone selects the short
 * path straight to MainScene; without it a fresh store sends the start through the Benchmark
 * scene. The frame recorded with a scene load lets a test say when it happened and not only that
 * it did.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/quality/RealtimeBenchmarkQualitySelector.h"
#include "game/core/startup/Preload.h"
#include "game/home/flow/GameManager.h"
#include "tests/game/home/scenes/StartupTestSupport.h"

using Modules::Home::Scripts::Managers::GameManager;

namespace {

// The strings are compared exactly, and the first one really starts with a small b. StartupLines
// filters the log by the same three texts, so a changed message has to be changed in both places.
const std::vector<std::string> StartupLogLines = {"brevanta - Awake", "Brevanta - OnInitFinished",
                                                  "Brevanta - remote settings inits finished"};

// Passes everything to the fixture's SDK and notes which remote items were asked for, also
// in the log, so the requests can be placed among the start-up lines.
class RecordingQuenkit final : public engine::Quenkit {
public:
    explicit RecordingQuenkit(engine::HeadlessQuenkit& sdk) : inner(sdk) {}
    // Mutable because FindRemoteItem is const in the interface and still has to append here.
    mutable std::vector<std::string> requested;

    void Tick() override { inner.Tick(); }
    engine::Subscription SubscribeInitializationFinished(std::function<void()> slot) override {
        return inner.SubscribeInitializationFinished(std::move(slot));
    }
    bool IsInitialized() const override { return inner.IsInitialized(); }
    // Notes the key before forwarding, so a group the SDK has no data for is recorded as well. The
    // view is copied into a string, since its characters may be gone after the call.
    const engine::Json* FindRemoteItem(std::string_view key) const override {
        requested.emplace_back(key);
        engine::Log::Info(engine::Str("requested ", key));
        return inner.FindRemoteItem(key);
    }
    bool IsInterstitialReady() const override { return inner.IsInterstitialReady(); }
    void ShowInterstitial(std::function<void(bool)> onComplete, engine::IgnoreConditions ignore,
                          std::string_view placement) override {
        inner.ShowInterstitial(std::move(onComplete), ignore, placement);
    }
    bool IsRewardedVideoAvailable(engine::ShowLogs showLogs) const override {
        return inner.IsRewardedVideoAvailable(showLogs);
    }
    void ShowRewardedVideo(std::function<void(bool)> onComplete, std::string_view placement) override {
        inner.ShowRewardedVideo(std::move(onComplete), placement);
    }
    void OnRewardedVideoButtonShown(std::string_view placement) override {
        inner.OnRewardedVideoButtonShown(placement);
    }
    void SendCustomEvent(std::string_view name, std::optional<engine::EventProperties> properties,
                         std::optional<std::string> eventType) override {
        inner.SendCustomEvent(name, std::move(properties), std::move(eventType));
    }
    void NotifyGameStarted(std::string_view level) override { inner.NotifyGameStarted(level); }
    void NotifyGameFinished(engine::LevelCompletion completion, int score, std::string_view level) override {
        inner.NotifyGameFinished(completion, score, level);
    }
    std::string GetLocalizedPrice(std::string_view productId) const override {
        return inner.GetLocalizedPrice(productId);
    }
    void ShowGDPRSettings(std::function<void()> onClose) override {
        inner.ShowGDPRSettings(std::move(onClose));
    }
    void AddDebugPage(std::unique_ptr<engine::QuenkitDebugPage> page) override {
        inner.AddDebugPage(std::move(page));
    }

private:
    engine::HeadlessQuenkit& inner;
};

using PreloadStartup = StartupTest;

} // namespace

// Covers the short path: stored result, no benchmark, one frame from Boot to MainScene. The first
// half looks at the state Boot leaves behind, the second at the state after the frame in which the
// SDK comes up.
TEST_F(PreloadStartup, WithoutABenchmarkMainSceneLoadsInTheFrameTheSdkReportsItsInitialisation) {
    BenchmarkDone();
    // A player past the onboarding battle, so the game stays home after the hand-over.
    ASSERT_TRUE(prefs.SetString("game_data", R"({"levelNumber":1,"totalLevelNumber":1})").Ok());
    Boot();
    EXPECT_EQ(StartupLines(), std::vector<std::string>{"brevanta - Awake"});
    EXPECT_EQ(engine::Application::TargetFrameRate(), Preload::StartFrameRate);
    Preload* preload = Preload::Instance();
    ASSERT_NE(preload, nullptr);
    engine::Handle<engine::Camera> camera = preload->preloadCamera;
    ASSERT_TRUE(camera.Get() != nullptr && camera.Get()->Enabled());

    Step(1); // the SDK initialises in its first tick
    ASSERT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(StartupLines(), StartupLogLines);
    const SceneEvent* main = LoadOf("MainScene");
    ASSERT_NE(main, nullptr);
    // Exactly one frame has been stepped, so frame 1 means that initialisation, remote settings
    // and the load all fell into it.
    EXPECT_EQ(main->frame, 1);
    EXPECT_EQ(main->mode, engine::LoadSceneMode::Additive);
    EXPECT_EQ(LoadOf("Benchmark"), nullptr);

    EXPECT_EQ(sceneManager.ActiveScene()->Name(), "MainScene");
    ASSERT_EQ(Preload::Instance(), preload); // still loaded, its object inactive
    EXPECT_FALSE(preload->Owner().ActiveSelf());
    EXPECT_FALSE(preload->LoadBattleProgressFromHalf());
    EXPECT_FALSE(camera.Get()->Enabled());
    EXPECT_EQ(QualityManager::Instance()->CurrentTierIndex(), 2); // the saved result
    // The tier from the versioned benchmark record also ends up under this key, which holds the
    // index alone.
    EXPECT_EQ(prefs.GetString("quality_data").value_or(""), R"({"CurrentChosenQualityTierIndex":2})");

    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsStarted());
    EXPECT_TRUE(prefs.HasKey("game_data"));
    Step(1);
    EXPECT_EQ(engine::Application::TargetFrameRate(), GameManager::HomeFrameRate);
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Info, "GameManager - OpenHome"));
}

// Checks the order of requests and log lines together, and along the way three kinds of remote
// data: a valid field, a field of the wrong type and groups that are absent.
TEST_F(PreloadStartup, TheTenGroupsAreRequestedInOrderBetweenTheStartupLines) {
    RecordingQuenkit recorder(sdk);
    // Has to happen before Boot, or the start-up would ask the fixture's SDK directly and the
    // recorder would stay empty.
    GameServices::SetSdk(&recorder);
    ASSERT_TRUE(sdk.LoadRemoteConfigText(R"({"LevelRemoteSettings": {"duelBattlesAvailable": true},
                                             "AdRemoteSettings": {"firstFSLevel": "soon"}})")
                    .Ok());
    BenchmarkDone();
    Boot();
    Step(1);

    const std::vector<std::string> groups = {"BaseRemoteSettings",        "AdRemoteSettings",
                                             "ArmoryRemoteSettings",      "SkillsRemoteSettings",
                                             "BoostersRemoteSettings",    "LevelRemoteSettings",
                                             "ShopRemoteSettings",        "CardSystemRemoteSettings",
                                             "LeaderboardRemoteSettings", "StrategySettings"};
    EXPECT_EQ(recorder.requested, groups);

    std::vector<std::string> expected = {"Brevanta - OnInitFinished"};
    for (const std::string& group : groups)
        expected.push_back("requested " + group);
    expected.push_back("Brevanta - remote settings inits finished");
    std::vector<std::string> seen;
    // The prefix test is case-sensitive, so "brevanta - Awake" is left out and the list begins
    // with OnInitFinished. Other info messages from the start are dropped too.
    for (const std::string& line : logCapture.Messages(engine::LogLevel::Info))
        if (line.rfind("requested ", 0) == 0 || line.rfind("Brevanta - ", 0) == 0) seen.push_back(line);
    EXPECT_EQ(seen, expected);

    EXPECT_TRUE(Brevanta::BattleGameplay::LevelRemoteSettings::config.duelBattlesAvailable);
    EXPECT_EQ(Brevanta::Monetization::AdRemoteSettings::config.firstFSLevel, 5); // wrong type: default kept
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "AdRemoteSettings, field firstFSLevel"));
    EXPECT_EQ(Brevanta::Base::BaseRemoteSettings::config.lootAmountPerLevel, 50); // missing group
    EXPECT_NE(LoadOf("MainScene"), nullptr);
    // The recorder is a local and ends with this function, so the services must point at the
    // fixture's SDK again before teardown.
    GameServices::SetSdk(&sdk);
}

// Follows the long path. The benchmark scene has to be still loaded when MainScene arrives, be
// removed afterwards, and leave a stored result behind.
TEST_F(PreloadStartup, ADueBenchmarkRunsInItsOwnSceneAndHandsOverWhenItCompletes) {
    Boot(); // a fresh store: this version has no benchmark result
    int completedAt = -1;
    // Declared outside the callback so that the subscription lasts beyond the scene-loaded call
    // that creates it.
    engine::Subscription completed;
    // The selector exists only once its scene is loaded, so the test hooks in from the
    // scene-loaded event. An ASSERT in the lambda leaves just the lambda, not the test.
    auto watch = sceneManager.SceneLoaded().Subscribe([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.Name() != "Benchmark") return;
        auto* selector = sceneManager.FindObjectOfType<RealtimeBenchmarkQualitySelector>();
        ASSERT_NE(selector, nullptr);
        completed = selector->OnBenchmarkCompleted.Subscribe([&] { completedAt = frameLoop.FrameCount(); });
    });

    Step(1);
    EXPECT_EQ(StartupLines(), StartupLogLines);
    ASSERT_NE(Preload::Instance(), nullptr);
    EXPECT_TRUE(Preload::Instance()->LoadBattleProgressFromHalf());
    EXPECT_EQ(LoadOf("MainScene"), nullptr);

    const int frames = StepUntilMainScene();
    ASSERT_GT(frames, 0);
    const SceneEvent* benchmark = LoadOf("Benchmark");
    ASSERT_NE(benchmark, nullptr);
    EXPECT_EQ(benchmark->mode, engine::LoadSceneMode::Additive);
    const SceneEvent* main = LoadOf("MainScene");
    EXPECT_EQ(main->frame, completedAt);     // as soon as the benchmark completes...
    EXPECT_TRUE(main->benchmarkSceneLoaded); // ...while its scene is still there
    EXPECT_EQ(sceneManager.ActiveScene()->Name(), "MainScene");

    Step(10);
    EXPECT_EQ(sceneManager.GetSceneByName("Benchmark"), nullptr);
    EXPECT_TRUE(Preload::Instance()->LoadBattleProgressFromHalf());
    // This is the same record BenchmarkDone writes, so a later start of this version would find
    // its result.
    EXPECT_EQ(prefs.GetString("version_cache_data" + engine::Application::Version()).value_or(""),
              R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})");
    EXPECT_EQ(sdk.AnalyticsEvents().back().name, "benchmark_High_Quality");
    RecordProperty("framesFromInitialisationToMainScene", frames);
}

TEST_F(PreloadStartup, ABenchmarkSceneWithoutTheSelectorStopsTheStartUp) {
    // Registering the name again replaces the real benchmark scene by one without a selector. The
    // start-up then has nothing to wait for, reports an exception and stops; MainScene must still
    // be missing after 300 frames.
    sceneManager.RegisterScene("Benchmark", [](engine::Scene& scene) { scene.CreateObject("Empty"); });
    Boot();
    Step(300);
    EXPECT_EQ(StartupLines(), StartupLogLines);
    ExpectReportedExceptions(1);
    EXPECT_TRUE(logCapture.Contains(
        engine::LogLevel::Error, "Could not found any RealtimeBenchmarkQualitySelector in Benchmark scene."));
    EXPECT_NE(LoadOf("Benchmark"), nullptr);
    EXPECT_EQ(LoadOf("MainScene"), nullptr);
}

TEST_F(PreloadStartup, TheDesktopBuildBenchmarksLikeTheEditorAndReachesMainScene) {
    // Set before Boot so that the whole start runs as the desktop player. The tier still comes out
    // as 2, as in the benchmark run above.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Boot();
    ASSERT_GT(StepUntilMainScene(), 0);
    EXPECT_NE(LoadOf("Benchmark"), nullptr);
    EXPECT_EQ(QualityManager::Instance()->CurrentTierIndex(), 2);
}

TEST_F(PreloadStartup, AStartSceneLoadedAfterTheSdkInitialisedStillHandsOver) {
    BenchmarkDone();
    // The initialisation event fires in this frame, with Preload not yet loaded. Waiting for the
    // event alone would hang the start, so the SDK's state has to count too.
    Step(1); // the SDK is up before anyone listens
    ASSERT_TRUE(sdk.IsInitialized());
    Boot();
    Step(1);
    EXPECT_EQ(StartupLines(), StartupLogLines);
    EXPECT_NE(LoadOf("MainScene"), nullptr);
    EXPECT_EQ(sceneManager.ActiveScene()->Name(), "MainScene");
}

TEST_F(PreloadStartup, TheDeviceLanguageIsAppliedAtEveryStart) {
    auto& localization = engine::Localization::Instance();
    ASSERT_TRUE(localization.LoadLanguageFromText("French", R"({"You": "Vous"})", "test").Ok());
    ASSERT_TRUE(localization.LoadLanguageFromText("German", R"({"You": "Du"})", "test").Ok());
    // German is set in Localization only and nothing is stored under current_language, so the
    // device's French replaces it.
    ASSERT_TRUE(localization.SetCurrentLanguage("German").Ok()); // chosen in the settings panel before
    deviceLanguage->SetLanguage("French");
    BenchmarkDone();
    Boot();
    EXPECT_EQ(localization.CurrentLanguage(), "French");

    // A language without translations keeps the current one.
    deviceLanguage->SetLanguage("Klingon");
    Preload::Instance()->SetUserLanguage("Klingon");
    EXPECT_EQ(localization.CurrentLanguage(), "French");
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "Klingon"));
}

TEST_F(PreloadStartup, TheLanguageChosenInTheSettingsPanelWinsOverTheDeviceLanguage) {
    auto& localization = engine::Localization::Instance();
    ASSERT_TRUE(localization.LoadLanguageFromText("French", R"({"You": "Vous"})", "test").Ok());
    ASSERT_TRUE(localization.LoadLanguageFromText("German", R"({"You": "Du"})", "test").Ok());
    deviceLanguage->SetLanguage("French");
    // The stored key is what marks a player's own choice; with it the device's French is passed
    // over.
    ASSERT_TRUE(prefs.SetString("current_language", "German").Ok());
    BenchmarkDone();
    Boot();
    EXPECT_EQ(localization.CurrentLanguage(), "German");
}

TEST_F(PreloadStartup, AChosenLanguageWithoutTermsFallsBackToTheDeviceLanguage) {
    auto& localization = engine::Localization::Instance();
    ASSERT_TRUE(localization.LoadLanguageFromText("French", R"({"You": "Vous"})", "test").Ok());
    deviceLanguage->SetLanguage("French");
    // No Klingon terms are loaded, so the stored choice cannot be applied and the device's French
    // is next in line.
    ASSERT_TRUE(prefs.SetString("current_language", "Klingon").Ok());
    BenchmarkDone();
    Boot();
    EXPECT_EQ(localization.CurrentLanguage(), "French");
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "\"Klingon\" has no terms"));
    EXPECT_EQ(prefs.GetString("current_language"), "Klingon"); // kept as it was
}

TEST_F(PreloadStartup, AuthoredValuesAndSystemLanguageNames) {
    Boot();
    const Preload* preload = Preload::Instance();
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(preload->benchmarkSceneName, "Benchmark");
    ASSERT_FALSE(preload->Languages().empty());
    EXPECT_EQ(preload->Languages().front().name, "English");

    struct Case {
        const char* system;
        const char* language;
    };
    // The first five names map to themselves. Italian, ChineseSimplified and the empty string give
    // English, which is also the first language in the authored list.
    for (const Case& c : {Case{"Spanish", "Spanish"}, Case{"Japanese", "Japanese"}, Case{"Korean", "Korean"},
                          Case{"German", "German"}, Case{"French", "French"}, Case{"Italian", "English"},
                          Case{"ChineseSimplified", "English"}, Case{"", "English"}}) {
        SCOPED_TRACE(c.system);
        EXPECT_EQ(Preload::TranslateSystemLanguage(c.system), c.language);
    }
}
