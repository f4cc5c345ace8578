/*
 * Wires a complete end screen for derived tests and then lets them drive it frame by frame. The
 * constructor builds the scene and runs one frame, so a test body starts with a view that is ready
 * to open. A test then sets the remote settings, the fakes and the battle record, opens the view
 * with OpenWin or OpenLose and advances time with Step or StepUntil. What the player would see is
 * read back and pressed by object path relative to the view. The remote settings are static and
 * outlive a test, so the destructor puts them back.
 */
#pragma once
// The end screen as the home scene builds it from the bundled home scene values, in a test scene
// with the battle record manager, the rank ladder and a saved game, and fakes for what progression
// asks of the flow and the modes.

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/core/base/SceneAsset.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/core/ui/UiBuilder.h"
#include "game/progression/LeaderboardManager.h"
#include "game/progression/ProgressionMainScene.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "game/progression/ranks/RankManager.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/progression/ProgressionServiceTest.h"

class EndScreenFixture : public ProgressionServiceTest {
protected:
    EndScreenFixture() {
        ProgressionMainScene::RegisterTemplates(sceneManager);
        battle = &TestScene().Spawn<BattleGameDataManager>("BattleGameDataManager");
        ranks = &TestScene().Spawn<RankManager>("RankManager");
        // These thresholds and the increment of 50 are what the rank tests count on: 60 points
        // plus 50 reach 100, and the remaining 10 are shown against the next step, 150.
        for (int points : {0, 100, 150, 200, 300})
            ranks->oldRankConfigs.push_back({"rank", points});
        ranks->rankPointsIncrementPerLevel = 50;
        leaderboard = &TestScene().Spawn<LeaderboardManager>("LeaderboardManager");
        canvas = &TestScene().CreateObjectWith<engine::RectTransform>("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>().UpdateRootPlacement();
        auto asset = SceneAsset::Load("scenes/MainScene", "Home scene values");
        if (!asset) throw std::logic_error(asset.ErrorMessage());
        UiBuilder ui(TestScene());
        ProgressionMainScene::EndScreenParts parts =
            ProgressionMainScene::BuildEndScreen(ui, *canvas, asset.Value());
        // The asset loaded, but reading its values during the build can still leave an error in
        // it, so it is asked again once the build is done.
        if (!asset.Value().Ok()) throw std::logic_error(asset.Value().ErrorMessage());
        view = &parts.view;
        Step(1);
    }
    // A setting left on here would change which rows and buttons the next test in the same process
    // gets to see.
    ~EndScreenFixture() override {
        Brevanta::Monetization::AdRemoteSettings::config = {};
        Brevanta::Base::BaseRemoteSettings::config = {};
        Brevanta::BattleGameplay::LevelRemoteSettings::config = {};
        Brevanta::Armory::ArmoryRemoteSettings::config = {};
        Brevanta::Skills::SkillsRemoteSettings::config = {};
    }

    BattleGameData& Record() { return battle->currentBattleGameData; }

    // A won battle as the flow ends it: the view opens at once, then fills.
    void OpenWin(GameplayType type) {
        // The type goes into the record as well as into the call, so both agree while the screen
        // fills.
        Record().gameplayType = type;
        view->Show(0.0f);
        view->WinScreen(type);
    }
    void OpenLose(GameplayType type) {
        Record().gameplayType = type;
        view->Show(0.0f);
        view->LoseScreen(type);
    }

    // The condition is checked before each frame, so one that already holds costs no frame, and
    // once more after the last frame. It returns false when the limit runs out, hence callers
    // assert the result.
    bool StepUntil(const std::function<bool()>& condition, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Step(1);
        }
        return condition();
    }

    // The first object of that name under the view (inactive ones too).
    engine::SceneObject& Find(const std::string& path) const {
        engine::Transform* found = view->Owner().GetTransform().Find(path);
        if (found == nullptr) throw std::logic_error("no " + path + " on the end screen");
        return found->Owner();
    }
    // An active row under a hidden parent counts as not shown.
    bool Shown(const std::string& path) const { return Find(path).ActiveInHierarchy(); }
    // Works on hidden objects too. The path must name an object that carries a Text, since the
    // component is used without a check.
    std::string TextAt(const std::string& path) const {
        return Find(path).GetComponent<engine::Text>()->GetText();
    }
    bool Tap(const std::string& path) {
        return input.ClickWidget(*Find(path).GetComponent<engine::Button>());
    }

    // The two containers are alternatives: plain continue without a video, the multiply offer with
    // one. Either means the count-up is over.
    bool ContinueOffered() const {
        return Shown("WinScreen/NoRvContainer") || Shown("WinScreen/MultiplyContainer");
    }

    engine::Input input;
    ProgressionFakes fakes;
    BattleGameDataManager* battle = nullptr;
    RankManager* ranks = nullptr;
    LeaderboardManager* leaderboard = nullptr;
    engine::SceneObject* canvas = nullptr;
    OldBattleEndView* view = nullptr;
};
