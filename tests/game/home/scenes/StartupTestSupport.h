/*
 * Sets up and tears down what a start-up test needs, and offers the steps of a start as helpers.
 * The constructor subscribes to scene loads before a test can call Boot, so the list is complete
 * from the first start-up scene on. A test stores its preferences, calls Boot, steps frames, and
 * then asks LoadOf and StartupLines what happened and when.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/localization/DeviceLanguage.h"
#include "engine/localization/Localization.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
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
#include "game/home/scenes/StartupScenes.h"
#include "tests/game/support/GameTest.h"

// The start-up scenes registered as the game registers them, with the process-wide state they
// touch (render settings, language, remote-settings records) put back afterwards. Scene loads
// are recorded with the frame they happened in.
class StartupTest : public GameTest {
protected:
    // One entry per load event, in order; loading a scene twice gives two entries.
    struct SceneEvent {
        std::string scene;
        engine::LoadSceneMode mode;
        std::int64_t frame;
        bool benchmarkSceneLoaded; // whether the benchmark scene was loaded at that moment
    };

    StartupTest() {
        engine::QualitySettings::Reset();
        engine::RenderPipeline::Reset();
        engine::DeviceLanguage::SetSource(deviceLanguage);
        StartupScenes::Register(sceneManager);
        sceneLoads =
            sceneManager.SceneLoaded().Subscribe([this](engine::Scene& scene, engine::LoadSceneMode mode) {
                loads.push_back({scene.Name(), mode, frameLoop.FrameCount(),
                                 sceneManager.GetSceneByName("Benchmark") != nullptr});
            });
    }
    ~StartupTest() override {
        engine::DeviceLanguage::Reset();
        engine::Localization::Instance().Reset();
        engine::QualitySettings::Reset();
        engine::RenderPipeline::Reset();
        ResetRemoteSettings();
    }

    // The records are static, so values read by one test would reach the next one. A new settings
    // group needs its line here as well.
    static void ResetRemoteSettings() {
        Brevanta::Base::BaseRemoteSettings::config = {};
        Brevanta::Monetization::AdRemoteSettings::config = {};
        Brevanta::Armory::ArmoryRemoteSettings::config = {};
        Brevanta::Skills::SkillsRemoteSettings::config = {};
        Brevanta::Armory::BoostersRemoteSettings::config = {};
        Brevanta::BattleGameplay::LevelRemoteSettings::config = {};
        Brevanta::Shop::ShopRemoteSettings::config = {};
        Brevanta::CardSystem::CardSystemRemoteSettings::config = {};
        Brevanta::Leaderboard::LeaderboardRemoteSettings::config = {};
        Brevanta::Strategy::StrategySettings::config = {};
    }

    // This version's benchmark is done (the editor's expected tier): no benchmark is due.
    void BenchmarkDone() {
        // The version is part of the key, so a result stored under another version does not count.
        // It must be written before Boot.
        ASSERT_TRUE(prefs
                        .SetString("version_cache_data" + engine::Application::Version(),
                                   R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":1})")
                        .Ok());
    }

    // Awake runs inside this call, while the rest of the start-up waits for stepped frames.
    void Boot() { sceneManager.LoadScene(StartupScenes::PreloadSceneName, engine::LoadSceneMode::Single); }

    // Steps frames until "MainScene" is loaded; returns the frames stepped, or -1.
    int StepUntilMainScene(int limit = 2000) {
        // Looks after each step, so a load in the third frame returns 3. One frame is stepped even
        // if the scene is already there.
        for (int frames = 1; frames <= limit; ++frames) {
            Step(1);
            if (sceneManager.GetSceneByName("MainScene") != nullptr) return frames;
        }
        return -1;
    }

    // Returns the first matching load, or null if there was none. The pointer leads into loads and
    // may dangle after another scene load grows the vector.
    const SceneEvent* LoadOf(const std::string& scene) const {
        for (const SceneEvent& e : loads)
            if (e.scene == scene) return &e;
        return nullptr;
    }

    // The start-up log lines in the order written.
    std::vector<std::string> StartupLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : logCapture.Messages(engine::LogLevel::Info))
            if (line == "brevanta - Awake" || line == "Brevanta - OnInitFinished" ||
                line == "Brevanta - remote settings inits finished")
                lines.push_back(line);
        return lines;
    }

    // Shared with the engine's language source, so a test can change the device language after
    // construction.
    std::shared_ptr<engine::FixedDeviceLanguage> deviceLanguage =
        std::make_shared<engine::FixedDeviceLanguage>("English");
    std::vector<SceneEvent> loads;
    // Declared after loads and therefore destroyed before it, as the callback appends to that
    // vector.
    engine::Subscription sceneLoads;
};
