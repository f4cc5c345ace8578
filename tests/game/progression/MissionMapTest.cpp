// The mission map: its block of levels around the current one, the level buttons' looks, the
// map page and its start button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/ui/buttons/ButtonBinding.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/progression/map/BattleStartButton.h"
#include "game/progression/map/LevelButtonController.h"
#include "game/progression/map/LevelSelectionView.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/MapPageController.h"
#include "game/progression/map/MapPageUI.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {

// The five tints differ from each other and from white, so comparing a widget's colour tells which
// state the layout painted it for.
const Color Disabled{0.5f, 0.5f, 0.5f, 1.0f};
const Color Completed{0.7f, 0.9f, 0.7f, 1.0f};
const Color Passed{1.0f, 0.8f, 0.3f, 1.0f};
const Color BossCompleted{0.8f, 0.2f, 0.2f, 1.0f};
const Color MissionActive{0.9f, 1.0f, 0.9f, 1.0f};

// Builds a map by hand instead of loading one. A test calls MakeMap to create pages and buttons,
// then OpenAt to set the saved level and lay the map out, and then reads the widgets' flags, texts
// and colours.
class MissionMapTest : public ProgressionServiceTest {
protected:
    MissionMapTest() {
        battle = &TestScene().Spawn<BattleGameDataManager>("BattleGameDataManager");
        map = &TestScene().Spawn<MapManager>("MapManager");
        canvas = &TestScene().CreateObjectWith<RectTransform>("Canvas", nullptr);
        canvas->AddComponent<Canvas>().UpdateRootPlacement();
    }
    // The remote settings are static and outlive the fixture. Without this reset a switch turned
    // on by one test, such as the one for boss levels, would still be on in the next.
    ~MissionMapTest() override {
        Brevanta::BattleGameplay::LevelRemoteSettings::config = {};
        Brevanta::Armory::ArmoryRemoteSettings::config = {};
    }

    // Gives each child a size of 100 by 100, which the footer test relies on when it checks that
    // the width is unchanged. Parts created with active set to false show up later only if the
    // code under test turned them on.
    SceneObject& Child(SceneObject& parent, const std::string& name, bool active = true) {
        SceneObject& child = TestScene().CreateObjectWith<RectTransform>(name, &parent);
        child.GetTransformAs<RectTransform>().SetSizeDelta({100, 100});
        child.SetActive(active);
        return child;
    }
    Image& ChildImage(SceneObject& parent, const std::string& name) {
        return Child(parent, name, false).AddComponent<Image>();
    }

    // Fills in the references and colours that the controller works with. The index counts within
    // one page and serves only to name the object; which level the button stands for is decided
    // later, when the map is initialized.
    LevelButtonController& MakeButton(SceneObject& page, int index) {
        SceneObject& object = Child(page, "Level" + std::to_string(index + 1));
        LevelButtonController& button = object.AddComponent<LevelButtonController>();
        button.bossBackgroundContainer = Child(object, "BossBackground", false);
        button.bonusBackgroundContainer = Child(object, "BonusBackground", false);
        button.missionActiveBackgroundContainer = Child(object, "ActiveBackground", false);
        button.missionDisabledBackgroundContainer = Child(object, "DisabledBackground", false);
        button.completedBackgroundContainer = Child(object, "CompletedBackground", false);
        button.missionIcon = ChildImage(object, "MissionIcon");
        button.missionCompletedIcon = ChildImage(object, "MissionCompletedIcon");
        button.bossIcon = ChildImage(object, "BossIcon");
        button.bonusIcon = ChildImage(object, "BonusIcon");
        button._levelText = Child(object, "LevelText").AddComponent<Text>();
        SceneObject& triangles = Child(object, "Triangles", false);
        button.triangleContainer = triangles;
        button.leftTriangle = Child(triangles, "Left").AddComponent<Image>();
        button.rightTriangle = Child(triangles, "Right").AddComponent<Image>();
        SceneObject& reward = Child(object, "GoldReward", false);
        button.goldRewardContainer = reward;
        button.goldRewardContainerBackground = reward.AddComponent<Image>();
        button.goldRewardText = Child(reward, "Amount").AddComponent<Text>();
        // The press area is an object of its own and starts hidden. Pressable looks at this
        // object's active flag, so a true result means that the layout switched it on.
        SceneObject& press = Child(object, "PlayButton", false);
        Image& pressImage = press.AddComponent<Image>();
        Button& pressButton = press.AddComponent<Button>();
        pressButton.SetTargetGraphic(&pressImage);
        button._button = pressButton;
        // The dot hangs under the page and not under the level button, so it is a sibling of the
        // button in the scene.
        button._dots.emplace_back(&Child(page, "Dot").AddComponent<Image>());
        button.missionDisabledColor = Disabled;
        button.completedTextColor = Completed;
        button.dotsPassedColor = Passed;
        button.bossIconCompletedColor = BossCompleted;
        button.missionActiveColor = MissionActive;
        // The gold badge reuses two of the tints: Disabled is its normal colour and Passed its
        // active one. The boss test tells the current boss from a locked one by them.
        button.goldRewardContainerNormalColor = Disabled;
        button.goldRewardContainerActiveColor = Passed;
        return button;
    }

    // `pages` pages of `buttons` buttons each (a count per page breaks the layout's invariant).
    void MakeMap(std::vector<int> buttonsPerPage) {
        // Only the two lists are emptied. Page objects from an earlier call stay under the canvas
        // but no longer belong to the map, so a test can call this repeatedly and should reach
        // pages through the lists.
        map->_pages.clear();
        buttons.clear();
        for (std::size_t p = 0; p < buttonsPerPage.size(); ++p) {
            SceneObject& pageObject = Child(*canvas, "MapPage" + std::to_string(p + 1));
            MapPageController& page = pageObject.AddComponent<MapPageController>();
            map->_pages.emplace_back(&page);
            for (int b = 0; b < buttonsPerPage[p]; ++b) {
                // The index b restarts on each page, while the buttons list runs on across pages.
                // With {10, 10}, buttons[11] is therefore the second button of the second page.
                LevelButtonController& button = MakeButton(pageObject, b);
                page._buttonControllers.emplace_back(&button);
                buttons.push_back(&button);
            }
        }
    }
    // Takes a level index that counts from zero, so 25 is the level labelled "Mission 26". The
    // number has to be stored before Initialize, which lays the map out from it. Calling this
    // again lays out the same pages for another level.
    void OpenAt(int totalLevel) {
        data->GameData().totalLevelNumber = totalLevel;
        map->Initialize();
    }
    MapPageController& Page(int i) { return *map->_pages[static_cast<std::size_t>(i)].Get(); }
    static std::string Label(const LevelButtonController& b) { return b._levelText->GetText(); }
    // A level that cannot be started has its press object switched off, so the active flag is what
    // decides here and not a state of the Button.
    static bool Pressable(const LevelButtonController& b) { return b._button->Owner().ActiveSelf(); }

    engine::Input input;
    // Members are built before the constructor's body runs, so the fakes are already registered
    // when the managers are spawned there. They are withdrawn after the destructor's body and
    // before the base fixture is torn down.
    ProgressionFakes fakes;
    BattleGameDataManager* battle = nullptr;
    MapManager* map = nullptr;
    SceneObject* canvas = nullptr;
    // Holds the buttons of all pages in level order. The pointers own nothing.
    std::vector<LevelButtonController*> buttons;
};

} // namespace

TEST_F(MissionMapTest, ANewPlayerSeesTheFirstPageWithLevelOneCurrentAndTheRestLocked) {
    MakeMap({5, 5});
    OpenAt(0);
    EXPECT_TRUE(Page(0).Owner().ActiveSelf());
    EXPECT_FALSE(Page(1).Owner().ActiveSelf());
    EXPECT_EQ(map->GetCurrentChapterIndex(), 0);
    const LevelButtonController& first = *buttons[0];
    EXPECT_EQ(Label(first), "Mission 1");
    EXPECT_TRUE(first.missionActiveBackgroundContainer->ActiveSelf());
    EXPECT_TRUE(first.missionIcon->Owner().ActiveSelf());
    EXPECT_EQ(first.missionIcon->GetColor(), MissionActive);
    EXPECT_TRUE(first.triangleContainer->ActiveSelf());
    EXPECT_TRUE(Pressable(first));
    // The dot of the current level already counts as passed, although the level itself is not
    // completed.
    EXPECT_EQ(first._dots[0]->GetColor(), Passed);
    // Runs over both pages, so the hidden second page must be laid out as well: buttons[5], its
    // first button, has to read "Mission 6".
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Label(*buttons[i]), "Mission " + std::to_string(i + 1));
        EXPECT_TRUE(buttons[i]->missionDisabledBackgroundContainer->ActiveSelf());
        EXPECT_EQ(buttons[i]->_levelText->GetColor(), Disabled);
        EXPECT_EQ(buttons[i]->_dots[0]->GetColor(), Color::White());
        EXPECT_FALSE(Pressable(*buttons[i]));
        EXPECT_FALSE(buttons[i]->triangleContainer->ActiveSelf());
    }
    // The pointer triangles swing out from beside the button.
    Step(12);
    // Twelve frames into the swing the offset must have passed 19 without going beyond 30. A range
    // is used because the exact value depends on the animation's timing.
    const float x = buttons[0]->rightTriangle->Owner().GetTransformAs<RectTransform>().AnchoredPosition().x;
    EXPECT_GT(x, 19.0f);
    EXPECT_LE(x, 30.0f);
}

// Two pages of ten buttons make a block of 20 levels, and the block shown starts at the current
// level rounded down to a multiple of 20. Level 25 gives a start of 20, so the pages cover 20 to
// 29 and 30 to 39, with both ends included.
TEST_F(MissionMapTest, TheMapShowsTheBlockOfLevelsThatHoldsTheCurrentOneAndMovesOnAfterIt) {
    MakeMap({10, 10});
    OpenAt(25);
    EXPECT_EQ(Page(0)._firstLevelIndex, 20);
    EXPECT_EQ(Page(0)._lastLevelIndex, 29);
    EXPECT_EQ(Page(1)._firstLevelIndex, 30);
    EXPECT_EQ(Page(1)._lastLevelIndex, 39);
    EXPECT_TRUE(Page(0).Owner().ActiveSelf());
    EXPECT_FALSE(Page(1).Owner().ActiveSelf());
    // The block starts at 20, so buttons[5] is level index 25, shown to the player as 26.
    EXPECT_EQ(Label(*buttons[5]), "Mission 26");
    EXPECT_TRUE(Pressable(*buttons[5]));
    EXPECT_TRUE(buttons[4]->completedBackgroundContainer->ActiveSelf());
    EXPECT_TRUE(buttons[4]->missionCompletedIcon->Owner().ActiveSelf());
    EXPECT_EQ(buttons[4]->_levelText->GetColor(), Completed);

    // Level 31 is still in the block that starts at 20, so the numbers stay and only the visible
    // page changes. Its button is the second one of the second page, 31 - 30 = 1, which is
    // buttons[11].
    OpenAt(31);
    EXPECT_FALSE(Page(0).Owner().ActiveSelf());
    EXPECT_TRUE(Page(1).Owner().ActiveSelf());
    EXPECT_EQ(map->GetCurrentChapterIndex(), 1);
    EXPECT_TRUE(Pressable(*buttons[11]));
    EXPECT_FALSE(Pressable(*buttons[5])); // the former current level is done
    EXPECT_TRUE(buttons[5]->completedBackgroundContainer->ActiveSelf());

    // Level 40 is the first one past the block 20 to 39. The same pages are numbered anew from 40
    // to 59, and the first button becomes the current one.
    OpenAt(40);
    EXPECT_EQ(Page(0)._firstLevelIndex, 40);
    EXPECT_EQ(Page(1)._lastLevelIndex, 59);
    EXPECT_EQ(Label(*buttons[0]), "Mission 41");
    EXPECT_TRUE(Pressable(*buttons[0]));
}

TEST_F(MissionMapTest, BossLevelsCarryTheBossLookAndTheNextBossGoldWhileGoldBarsAreInUse) {
    MakeMap({5, 5, 5});
    // Laid out before the boss switch is turned on, so that bosses found further down are known to
    // come from the settings made there.
    OpenAt(2);
    for (const LevelButtonController* b : buttons)
        EXPECT_EQ(b->OpponentType(), BattleOpponentType::Bot);

    Brevanta::BattleGameplay::LevelRemoteSettings::config.bossLevelsAvailable = true;
    // With an interval of 5 the bosses are the levels numbered 5, 10 and 15, which are the indices
    // 4, 9 and 14. The three pages of five buttons hold one boss each.
    battle->bossLevelInterval = 5;
    OpenAt(5);                                     // the level after the first boss
    EXPECT_TRUE(fakes.flow.bossGoldAsked.empty()); // gold bars not in use: nothing to show
    for (int index : {4, 9, 14}) {
        SCOPED_TRACE(index);
        const LevelButtonController& boss = *buttons[static_cast<std::size_t>(index)];
        EXPECT_EQ(boss.OpponentType(), BattleOpponentType::Boss);
        EXPECT_EQ(Label(boss), "Boss " + std::to_string(index + 1));
        EXPECT_FALSE(boss.goldRewardContainer->ActiveSelf());
    }
    // A completed boss keeps its icon in the completed tint.
    EXPECT_TRUE(buttons[4]->bossIcon->Owner().ActiveSelf());
    EXPECT_EQ(buttons[4]->bossIcon->GetColor(), BossCompleted);
    EXPECT_TRUE(buttons[4]->completedBackgroundContainer->ActiveSelf());

    Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
    data->GameData().bossLevelNumber = 2;
    fakes.flow.bossGold = 55;
    // Index 9 is itself a boss, so one layout shows a boss in all three states: 4 is completed, 9
    // is current and 14 is locked.
    OpenAt(9);
    // The earlier layouts asked for nothing, so the list holds just this layout's question. Asking
    // once per boss button would have left {2, 2, 2}. The single answer, 55, is then shown on all
    // three bosses.
    EXPECT_EQ(fakes.flow.bossGoldAsked, std::vector<int>{2}); // once for the whole map
    for (int index : {4, 9, 14}) {
        const LevelButtonController& boss = *buttons[static_cast<std::size_t>(index)];
        EXPECT_TRUE(boss.goldRewardContainer->ActiveSelf());
        EXPECT_EQ(boss.goldRewardText->GetText(), "x 55");
    }
    EXPECT_TRUE(buttons[9]->bossBackgroundContainer->ActiveSelf());
    EXPECT_EQ(buttons[9]->goldRewardContainerBackground->GetColor(), Passed);    // current
    EXPECT_EQ(buttons[14]->goldRewardContainerBackground->GetColor(), Disabled); // locked
    // Index 3 is an ordinary level, so it shows no gold even while gold bars are in use.
    EXPECT_FALSE(buttons[3]->goldRewardContainer->ActiveSelf());
}

TEST_F(MissionMapTest, OnlyTheCurrentLevelCanBePressedAndItStartsTheNextDefenceBattle) {
    MakeMap({5});
    OpenAt(3);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(Pressable(*buttons[i]), i == 3) << i;
    EXPECT_FALSE(input.ClickWidget(*buttons[2]->_button.Get())); // hidden: no tap reaches it
    // The handler is called directly, so this covers what a press does and not how the Button is
    // wired to it. The exact list below also shows that the failed tap on buttons[2] started no
    // battle.
    buttons[3]->OnClick();
    EXPECT_EQ(fakes.flow.battlesStarted, std::vector<GameplayType>{GameplayType::Defence});
}

TEST_F(MissionMapTest, AMapThatBreaksItsInvariantIsReportedNotLaidOutForEver) {
    // No page, or pages without buttons: nothing to lay out.
    for (std::vector<int> pages : {std::vector<int>{}, std::vector<int>{0, 0}}) {
        MakeMap(pages);
        const int errors = logCapture.Count(LogLevel::Error);
        OpenAt(3);
        EXPECT_EQ(logCapture.Count(LogLevel::Error), errors + 1);
        // The current level is still taken from the saved data even though no page could be laid
        // out.
        EXPECT_EQ(map->currentLevelIndex, 3);
    }
    // Pages of unequal sizes leave the current level on no page: one more try, then an error.
    MakeMap({2, 8}); // the block is 2 × 2 = 4 levels, the pages cover 10
    // This count serves both cases below: the {2, 8} map must leave it unchanged, and the {1, 0}
    // map must raise it by exactly one, however many tries the layout makes.
    const int errors = logCapture.Count(LogLevel::Error);
    OpenAt(13); // block 12..15: the first page holds 12 and 13
    EXPECT_EQ(logCapture.Count(LogLevel::Error), errors);
    EXPECT_TRUE(Page(0).Owner().ActiveSelf());
    MakeMap({1, 0});                       // block of 2: the first page holds one level of each block
    data->GameData().totalLevelNumber = 5; // block 4..5; the first page holds 4 only
    map->Initialize();
    EXPECT_EQ(logCapture.Count(LogLevel::Error), errors + 1);
    // MakeMap creates its pages active, so this holds only if the failed layout switched them off
    // instead of leaving a page without the current level on view.
    EXPECT_FALSE(map->IsAnyPageActive());
}

TEST_F(MissionMapTest, TheMapPageHidesTheGoldCounterWithoutGoldBarsAndSizesItsFooter) {
    struct Case {
        bool premium;
        bool cardUpgrades;
        float footerHeight;
    };
    // The switches are written before the page is created, and one step then lets the page apply
    // them. A new page is built for each row, so nothing carries over from the row before.
    for (const Case& c : {Case{false, false, 600.0f}, Case{true, true, 720.0f}}) {
        Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = c.premium;
        Brevanta::Armory::ArmoryRemoteSettings::config.cardUpgradeFromMap = c.cardUpgrades;
        SceneObject& pageObject = Child(*canvas, "MapPageUI");
        MapPageUI& page = pageObject.AddComponent<MapPageUI>();
        CurrencyAmountBlock& golds = Child(pageObject, "GoldsBlock").AddComponent<CurrencyAmountBlock>();
        golds.currencyType = CurrencyType::GoldBar;
        page.goldsBlock = golds;
        RectTransform& footer = Child(pageObject, "Footer").GetTransformAs<RectTransform>();
        page.footerContainer = footer;
        Step(1);
        EXPECT_EQ(golds.Owner().ActiveSelf(), c.premium);
        EXPECT_EQ(footer.SizeDelta().y, c.footerHeight);
        // The width is still the 100 that Child set, so only the height was changed.
        EXPECT_EQ(footer.SizeDelta().x, 100.0f);
        pageObject.Destroy();
        Step(1);
    }
}

TEST_F(MissionMapTest, TheStartButtonShowsTheUpcomingOpponentsBadgeAndStartsTheBattleThroughTheFlow) {
    SceneObject& pageObject = Child(*canvas, "MapPageUI");
    MapPageUI& page = pageObject.AddComponent<MapPageUI>();
    SceneObject& startObject = Child(pageObject, "StartButton");
    Button& press = startObject.AddComponent<Button>();
    press.SetTargetGraphic(&startObject.AddComponent<Image>());
    BattleStartButton& start = startObject.AddComponent<BattleStartButton>();
    start.botContainer = Child(startObject, "BotBadge", false);
    start.bossContainer = Child(startObject, "BossBadge", false);
    start.bonusContainer = Child(startObject, "BonusBadge", false);
    // The handler is bound here by hand, so a tap on the widget runs the same OnBattleBtnClick
    // that the debug mode test calls directly.
    ButtonBinding::Bind(press, [&start] { start.OnBattleBtnClick(); });
    page._battleStartButton = start;
    const auto badges = [&] {
        return std::vector<bool>{start.botContainer->ActiveSelf(), start.bossContainer->ActiveSelf(),
                                 start.bonusContainer->ActiveSelf()};
    };

    struct Case {
        BattleOpponentType upcoming;
        std::vector<bool> shown; // bot, boss, bonus
    };
    for (const Case& c : {Case{BattleOpponentType::Boss, {false, true, false}},
                          Case{BattleOpponentType::Bonus, {false, false, true}},
                          Case{BattleOpponentType::Bot, {true, false, false}}}) {
        SCOPED_TRACE(static_cast<int>(c.upcoming));
        battle->currentBattleGameData.opponentType = c.upcoming;
        // The call goes to the page, which passes it on to the start button assigned above, so the
        // link between the two is covered too.
        page.UpdateStartButtonState();
        EXPECT_EQ(badges(), c.shown);
    }
    // A button of another mode keeps its badges as they are.
    start.GameplayTypeToStart = GameplayType::Attack;
    // The last row of the loop left the bot badge showing. With a boss now upcoming, a refresh
    // would give {false, true, false}, so finding the bot badge still there proves that the call
    // changed nothing. Keep the bot row last.
    battle->currentBattleGameData.opponentType = BattleOpponentType::Boss;
    start.UpdateState();
    EXPECT_EQ(badges(), (std::vector<bool>{true, false, false}));

    // A tap starts a battle of the button's mode through the game flow.
    ASSERT_TRUE(input.ClickWidget(press));
    // Changing the mode between two taps shows that it is read when the tap comes and not when the
    // handler was bound.
    start.GameplayTypeToStart = GameplayType::Defence;
    ASSERT_TRUE(input.ClickWidget(press));
    EXPECT_EQ(fakes.flow.battlesStarted,
              (std::vector<GameplayType>{GameplayType::Attack, GameplayType::Defence}));
}

TEST_F(MissionMapTest, InDebugModeTheStartButtonOpensTheLevelPickerWhenItsSwitchIsOn) {
    SceneObject& pickerObject = Child(*canvas, "LevelSelectionView");
    LevelSelectionView& picker = pickerObject.AddComponent<LevelSelectionView>();
    picker.canvasGroup = pickerObject.AddComponent<CanvasGroup>();
    Step(1);
    EXPECT_FALSE(pickerObject.ActiveSelf()); // hidden when it wakes
    // Nothing here hands the picker to the button, which has to find it by itself even though the
    // picker's object is hidden by now.
    BattleStartButton& start = Child(*canvas, "StartButton").AddComponent<BattleStartButton>();

    struct Case {
        bool pickerSwitch;
        bool debugMode;
        bool pickerOpens;
    };
    // The picker opens only when its own switch and the flow's debug mode are both on; with just
    // one of them the battle starts at once. The opening row must stay last, since nothing in the
    // loop hides the picker again and the other rows expect it hidden.
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.pickerSwitch) + " " + std::to_string(c.debugMode));
        // Cleared for each row so that the size below counts this row's battles alone. The last
        // row starts none, which is why the check after the loop can expect exactly one.
        fakes.flow.battlesStarted.clear();
        picker.debugModeActive = c.pickerSwitch;
        fakes.flow.debugMode = c.debugMode;
        start.OnBattleBtnClick();
        EXPECT_EQ(pickerObject.ActiveSelf(), c.pickerOpens);
        EXPECT_EQ(fakes.flow.battlesStarted.size(), c.pickerOpens ? 0u : 1u);
    }
    // The picker's level button sets the saved level and starts the defence battle.
    picker.OnLevelBtnClicked(7);
    EXPECT_EQ(data->GetLevelNumber(), 7);
    EXPECT_EQ(fakes.flow.battlesStarted, std::vector<GameplayType>{GameplayType::Defence});
    EXPECT_FALSE(pickerObject.ActiveSelf());
}
