#pragma once
// The game booted as the runner boots it: "Preload", then the real "MainScene" builder, with a
// saved game written first. "BattleScene" is built with its controller alone (no battle runs
// in it), so the tests play BattleManager's part by calling GameManager (BattleSceneLoaded,
// BattleCompleted, BattleFailed). Screen-change lines and the frame each happened in are recorded.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/screens/ArmoryCardUnlockedView.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/save/DataManager.h"
#include "game/core/startup/LoaderScreen.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/home/flow/GameManager.h"
#include "game/home/flow/SceneController.h"
#include "game/home/shell/HomeCamera.h"
#include "game/home/shell/SceneManager.h"
#include "game/home/shell/UIManager.h"
#include "game/home/versus/StartScreenUI.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "tests/game/home/scenes/StartupTestSupport.h"

namespace flow_test {

using Modules::Home::Scripts::Managers::GameManager;
using Modules::Home::StartScreen::StartScreenUI;

inline constexpr const char* BattleSceneName = "BattleScene";

class FlowTest : public StartupTest {
protected:
    FlowTest() {
        BenchmarkDone();
        const auto home = MainSceneAssets::Load();
        sceneManager.RegisterScene(
            BattleSceneName, [](engine::Scene& scene) { scene.Spawn<SceneController>("SceneController"); },
            home ? home.Value().layout.battleScene.asyncLoadFrames : 3);
        screenLines = ScreenLog::Changed().Subscribe([this](const std::string& line) {
            lines.push_back(line);
            lineFrames.push_back(frameLoop.FrameCount());
        });
    }

    // Boots with a saved game at that mission level (0: a new player, who goes straight into the
    // onboarding battle) and steps until the home scene has started.
    void BootAtLevel(int levelNumber, const std::string& extraRemoteConfig = "") {
        if (!extraRemoteConfig.empty()) {
            ASSERT_TRUE(sdk.LoadRemoteConfigText(extraRemoteConfig).Ok());
        }
        ASSERT_TRUE(prefs
                        .SetString("game_data", engine::Str(R"({"levelNumber":)", levelNumber,
                                                            R"(,"totalLevelNumber":)", levelNumber, "}"))
                        .Ok());
        Boot();
        ASSERT_GT(StepUntilMainScene(), 0);
        Step(2);
        ASSERT_NE(GameManager::Instance(), nullptr);
        ASSERT_TRUE(Game().IsStarted());
    }

    // Steps one frame at a time until the condition holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& condition, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Step(1);
        }
        return condition();
    }

    // Starts a battle and steps until its scene is loaded; then the battle "starts" as
    // BattleManager would start it.
    void PlayIntoBattle(GameplayType type) {
        Game().StartBattle(type);
        ASSERT_TRUE(StepUntil([this] { return IsBattleLoaded(); })) << "the battle scene never loaded";
        Game().BattleSceneLoaded();
    }

    // Taps the end screen's continue button as a player would, once the screen offers one (after
    // its count-up): the plain one, the one beside the multiply offer or the lose screen's.
    void TapContinue() {
        engine::Button* button = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (button = ShownContinueButton()) != nullptr; }))
            << "the end screen offers no continue button";
        ASSERT_TRUE(input.ClickWidget(*button));
    }
    engine::Button* ShownContinueButton() const {
        const OldBattleEndView* view = OldBattleEndView::Instance();
        if (view == nullptr || !view->Owner().ActiveInHierarchy()) return nullptr;
        for (const char* name : {"ContinueButton", "NoThanksButton", "LoseContinueButton"})
            for (engine::Button* button : view->Owner().GetComponentsInChildren<engine::Button>())
                if (button->Owner().Name() == name) return button;
        return nullptr;
    }

    // Taps the continue button of the armory's unlock reveal when it is on screen and takes taps,
    // as a player does to see every newly unlocked card before home is back.
    void TapUnlockRevealContinue() {
        engine::SceneObject* button = sceneManager.FindObjectByName("RevealContinueButton");
        if (button == nullptr || !button->ActiveInHierarchy()) return;
        if (engine::Button* b = button->GetComponent<engine::Button>(); b != nullptr && b->IsInteractable())
            (void)input.ClickWidget(*b);
    }

    // Plays the player's part in the unlock reveal: taps its continue button while the reveal
    // runs, then goes back from the armory page it ends on to the map page by its footer tab.
    // True while the reveal or the way back takes the player's attention.
    bool PlayThroughUnlockReveal() {
        const ArmoryManager* armory = ArmoryManager::Instance();
        const ArmoryCardUnlockedView* view = ArmoryCardUnlockedView::Instance();
        const bool revealUp = (armory != nullptr && armory->cardUnlockAnimationInProcess) ||
                              (view != nullptr && view->Owner().ActiveSelf());
        if (revealUp) {
            TapUnlockRevealContinue();
            revealSeen = true;
            return true;
        }
        if (revealSettle > 0) return --revealSettle > 0;
        if (!revealSeen) return false;
        revealSeen = false;
        const UI_Menu* menu = UI_Menu::Instance();
        if (menu == nullptr || menu->currentActivePage == MenuPage::MapPage) return false;
        for (UI_footerPageBtn* tab :
             menu->footerContainer->GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::No))
            if (tab->parentPage == MenuPage::MapPage)
                (void)input.ClickWidget(*tab->GetComponent<engine::Button>());
        revealSettle = 30; // the map page settles
        return true;
    }

    // Queries

    GameManager& Game() { return *GameManager::Instance(); }
    DataManager& Data() { return *DataManager::Instance(); }
    BattleGameData& Record() { return BattleGameDataManager::Instance()->currentBattleGameData; }
    bool IsBattleLoaded() const {
        return sceneManager.GetSceneByName(BattleSceneName) != nullptr &&
               !::SceneManager::Instance()->IsLoaderRunning();
    }
    bool IsBattleSceneThere() const { return sceneManager.GetSceneByName(BattleSceneName) != nullptr; }
    bool IsLoaderOpen() const {
        const UIManager* ui = UIManager::Instance();
        return ui->loaderScreen.Get() != nullptr && ui->loaderScreen->Owner().ActiveSelf();
    }
    float LoaderSliderValue() const { return UIManager::Instance()->loaderScreen->loadingSlider->Value(); }
    bool IsMenuShown() const { return UIManager::Instance()->menuCanvas->ActiveSelf(); }
    bool IsEndScreenOpen() const {
        const OldBattleEndView* view = OldBattleEndView::Instance();
        return view != nullptr && view->Owner().ActiveSelf();
    }
    bool IsVersusOpen() const { return StartScreenUI::Instance()->Owner().ActiveSelf(); }
    std::size_t InterstitialRequests() const {
        std::size_t n = 0;
        for (const engine::AdRecord& ad : sdk.AdRequests())
            if (ad.kind == engine::AdKind::Interstitial) ++n;
        return n;
    }
    std::vector<std::string> TakeLines() {
        lineFrames.clear();
        return std::exchange(lines, {});
    }
    bool HasLine(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    engine::Input input;
    bool revealSeen = false; // PlayThroughUnlockReveal saw a reveal that has not been left yet
    int revealSettle = 0;    // frames it still waits after going back to the map page
    std::vector<std::string> lines;
    std::vector<int> lineFrames;
    engine::Subscription screenLines;
};

} // namespace flow_test
