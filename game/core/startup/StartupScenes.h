#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/resources/Resources.h"
#include "game/core/GameTypes.h"
#include "game/core/shell/ShellConfig.h"
#include "game/core/startup/Preload.h"
#include "game/progression/RankManager.h"

namespace engine {
class Scene;
class SceneManager;
} // namespace engine
struct BattleSceneConfig;

// The authored values of the start scene (assets/startup/Preload.json).
struct PreloadConfig {
    std::string benchmarkSceneName = "Benchmark";
    std::vector<Preload::Language> languages;

    static engine::Result<PreloadConfig> Load();
};

// A label's authored text: a localization term (translated when the scene is built) or, without
// one, a plain text shown as it is.
struct AuthoredText {
    std::string term;
    std::string text;

    std::string Resolve() const;
};

// The authored values of the home scene (assets/scenes/MainScene.json, with the shell's values from
// assets/shell): the managers' editor values, the pages in their order, the footer tabs, the
// loading screen, the message popup, the versus screen and the end screen. A key the asset lacks
// keeps the value below; a value of the wrong shape fails the load with the key named.
struct MainSceneConfig {
    static constexpr const char* AssetName = "scenes/MainScene";

    struct PageValues {
        MenuPage page = MenuPage::MapPage;
        AuthoredText title;
        std::string background;
    };
    struct FooterButtonValues {
        MenuPage page = MenuPage::MapPage;
        AuthoredText caption;
        std::string icon;
    };

    // Managers
    engine::Vector2 bossGoldEarnInterval{40.0f, 80.0f};
    int bossLevelInterval = 5;
    engine::Resources::Json battleGameDataManager = engine::Resources::Json::object(); // its authored values
    int rankPointsIncrementPerLevel = 25;
    std::vector<RankConfig> oldRankConfigs;
    std::vector<std::string> usernames;
    std::vector<std::string> defaultProfilePictures;
    engine::Vector2 duelWinStartEarningRange{8.0f, 15.0f};
    int attackShowUpLevel = 8;
    int attackUnlockLevel = 12;
    engine::Vector2 attackWinStartEarningRange{10.0f, 20.0f};
    float revengeBattlesRewardMultiplier = 2.0f;
    int numberOfGuaranteedWins = 10;
    engine::Vector2 minMaxDefenceSessionsToWaitBeforeDestroying{3.0f, 6.0f};
    int eachUnlockAircraftFee = 200;
    std::vector<int> dailyRewardDays;
    // UI templates other features fly across the screen: name and the sprite of its image.
    std::vector<std::pair<std::string, std::string>> templates;

    // Menu
    std::vector<PageValues> pages;
    std::string mapCoinIcon;
    std::string mapGoldIcon;
    AuthoredText mapRankTitle;
    engine::Color footerIconUnfocusedColor{0.6f, 0.6f, 0.6f, 1.0f};
    std::string footerBackground;
    std::vector<FooterButtonValues> footerButtons;

    // Screens
    std::string loaderBackground;
    AuthoredText loaderTitle;
    float messageContainerMoveOffsetOnY = 100.0f;
    std::string messageBackground;
    std::string versusBackground;
    std::string versusEmblem;
    AuthoredText versusSearching;
    AuthoredText versusRevenge;
    AuthoredText versusOpponentBot;
    AuthoredText versusOpponentBoss;
    AuthoredText versusOpponentBonus;
    AuthoredText endScreenWin;
    AuthoredText endScreenContinue;
    AuthoredText baseAttackedMessage;
    AuthoredText baseAttackedClose;

    // The battle scene's load takes this many frames.
    int battleSceneLoadFrames = 40;

    ShellConfig shell;

    static engine::Result<MainSceneConfig> Load();
    static engine::Result<MainSceneConfig> FromJson(const engine::Resources::Json& json, ShellConfig shell);
};

// Builders of the game's scenes: "Preload" with the managers that live for the whole run, the
// benchmark scene, "MainScene" (the home scene: its managers, the UI shell with the pages and
// footer, the loading screen, the message popup, the versus and end screens) and "BattleScene"
// (its SceneController and the battle).
class StartupScenes {
public:
    static constexpr const char* PreloadSceneName = "Preload";
    static constexpr const char* BattleSceneName = "BattleScene";

    // Registers the scenes and the UI templates with the authored values; a missing or broken
    // asset is an InspectorInitializationException.
    static void Register(engine::SceneManager& scenes);
    static void RegisterTemplates(engine::SceneManager& scenes, const MainSceneConfig& config);

    static void BuildPreload(engine::Scene& scene, const PreloadConfig& config);
    static void BuildBenchmark(engine::Scene& scene);
    // With the bundled values.
    static void BuildMainScene(engine::Scene& scene);
    static void BuildMainScene(engine::Scene& scene, const MainSceneConfig& config);
    // With the bundled values.
    static void BuildBattleScene(engine::Scene& scene);
    static void BuildBattleScene(engine::Scene& scene, const BattleSceneConfig& config);
};
