/*
 * Plays the versus screen through its whole life: it hides itself at start, is shown with two
 * profiles, slides their cards in, reports ready, and later slides them out and closes. The
 * fixture builds the screen by hand under the shell's canvas with two pairs of cards, one with and
 * one without armory, of which one pair is used at a time. Time advances only through Step at 60
 * frames a second, so the checks are placed a few frames before and after the end of a slide. Show
 * has to come before ShowStartScreen, and HideStartScreen is the way out that moves the cards
 * before it closes the view.
 */
#include "game/home/versus/StartScreenUI.h"

#include <gtest/gtest.h>

#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/core/base/GameExceptions.h"
#include "game/modes/ProfileDataUIVisualiser.h"
#include "tests/game/home/shell/ShellFixture.h"

using Modules::Home::StartScreen::StartScreenUI;
using namespace shell_test;

namespace {

// The power goes into the third field of the card info and is what TotalPower later reads back:
// Profile("Rival", 90) gives a card showing 90.
ActorManager::ProfileData Profile(const std::string& name, int power) {
    ActorManager::ProfileData profile;
    profile.Name = name;
    profile.ProfileImage = name + "_avatar";
    profile.SystemCardInfo = {"gun", 0, power, 0};
    return profile;
}

// Keeps the four cards under their names, so that a test can pick the pair it expects by string.
class StartScreenUITest : public ShellTest {
protected:
    StartScreenUITest() {
        engine::SceneObject& screenObject = FullScreen("StartScreenUI", &canvas->Owner()).Owner();
        auto& group = screenObject.AddComponent<engine::CanvasGroup>();
        screen = &screenObject.AddComponent<StartScreenUI>();
        screen->canvasGroup = group;
        screen->topPartContainer = Rect("TopPart", &screenObject, {0, 600}, {1080, 700});
        screen->bottomPartContainer = Rect("BottomPart", &screenObject, {0, -600}, {1080, 700});
        // Covers the full screen, so taps are stopped anywhere over it, not just on the cards.
        engine::RectTransform& blocker = FullScreen("RaycastBlocker", &screenObject);
        blocker.Owner().AddComponent<engine::Image>();
        screen->RaycastBlocker = blocker;
        engine::RectTransform& duel = FullScreen("DuelContainer", &screenObject);
        screen->duelContainer = duel;
        // The two pairs share the same places, player at 500 and opponent at -500, since only one
        // pair is active at a time.
        screen->playerProfileDataUIVisualiserWithArmory = Card("PlayerWithArmory", duel, 500);
        screen->opponentProfileDataUIVisualiserWithArmory = Card("OpponentWithArmory", duel, -500);
        screen->playerProfileDataUIVisualiserWithoutArmory = Card("PlayerWithoutArmory", duel, 500);
        screen->opponentProfileDataUIVisualiserWithoutArmory = Card("OpponentWithoutArmory", duel, -500);
        screen->versusImage = Rect("Versus", &duel.Owner(), {}, {200, 200});
        Step(1); // the view hides itself when it starts
        TakeLines();
    }

    // Builds a card with a single child that holds the name. That child is the part the screen
    // slides, while the card's own rect stays where it is.
    ProfileDataUIVisualiser& Card(const std::string& name, engine::RectTransform& parent, float y) {
        engine::RectTransform& rect = Rect(name, &parent.Owner(), {0, y}, {900, 400});
        auto& card = rect.Owner().AddComponent<ProfileDataUIVisualiser>();
        engine::RectTransform& moving = Rect(name + "Content", &rect.Owner(), {}, {900, 400});
        card.nameField =
            Rect(name + "Name", &moving.Owner(), {}, {400, 80}).Owner().AddComponent<engine::Text>();
        cards[name] = &card;
        return card;
    }

    // Uses at, which throws for an unknown name, so a misspelt card fails the test instead of
    // adding an empty entry.
    bool Active(const std::string& card) const { return cards.at(card)->Owner().ActiveSelf(); }
    std::string NameOn(const std::string& card) const { return cards.at(card)->nameField->GetText(); }
    bool VersusShown() const { return screen->versusImage->Owner().ActiveSelf(); }
    bool IsOpen() const { return screen->Owner().ActiveSelf(); }

    StartScreenUI* screen = nullptr;
    std::map<std::string, ProfileDataUIVisualiser*> cards;
};

} // namespace

TEST_F(StartScreenUITest, TheHomeSceneOpensWithoutIt) {
    EXPECT_FALSE(IsOpen());
    // The instance is reachable even while the view is hidden, so callers can find it in order to
    // show it.
    EXPECT_EQ(StartScreenUI::Instance(), screen);
}

TEST_F(StartScreenUITest, BothProfilesSlideInAndTheScreenReportsReadyOnceBeforeTheEmblem) {
    struct Case {
        bool showArmory;
        const char* player;
        const char* opponent;
        const char* hiddenPlayer;
        const char* hiddenOpponent;
    };
    // With armory the first pair of cards is used and the second is hidden; without it the other
    // way round.
    const Case cases[] = {
        {true, "PlayerWithArmory", "OpponentWithArmory", "PlayerWithoutArmory", "OpponentWithoutArmory"},
        {false, "PlayerWithoutArmory", "OpponentWithoutArmory", "PlayerWithArmory", "OpponentWithArmory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showArmory ? "duel" : "attack");
        int ready = 0;
        // Starts as true, the wrong answer, so the later check fails if the callback never ran as
        // well as if the emblem was already there.
        bool versusAtReady = true;
        screen->Show(0);
        screen->ShowStartScreen(
            Profile("YOU", 120), Profile("Rival", 90),
            [&] {
                ++ready;
                versusAtReady = VersusShown();
            },
            c.showArmory);
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(screen->IsBlockingInput());
        // The emblem stays off while the cards slide and only appears once they have met.
        EXPECT_FALSE(VersusShown());
        EXPECT_TRUE(Active(c.player));
        EXPECT_TRUE(Active(c.opponent));
        EXPECT_FALSE(Active(c.hiddenPlayer));
        EXPECT_FALSE(Active(c.hiddenOpponent));
        EXPECT_EQ(NameOn(c.player), "YOU");
        EXPECT_EQ(NameOn(c.opponent), "Rival");
        EXPECT_EQ(cards[c.opponent]->TotalPower(), 90);
        // The contents wait 2000 units above and below their cards and slide to 0.
        ExpectNear(screen->PlayerProfileMovingContent()->AnchoredPosition(), {0, 2000});
        ExpectNear(screen->OpponentProfileMovingContent()->AnchoredPosition(), {0, -2000});
        // The moving part must belong to the pair in use, otherwise the slide would run on a
        // hidden card.
        EXPECT_EQ(screen->PlayerProfileMovingContent()->Parent(), &cards[c.player]->GetTransform());

        Step(29); // 0.483 s: still sliding
        EXPECT_EQ(ready, 0);
        EXPECT_GT(screen->OpponentProfileMovingContent()->AnchoredPosition().y, -2000.0f);
        // Frame 31 is about 0.52 s: the slide is over, ready has been reported and the emblem has
        // followed it.
        Step(2);
        EXPECT_EQ(ready, 1);
        EXPECT_FALSE(versusAtReady);
        EXPECT_TRUE(VersusShown());
        ExpectNear(screen->PlayerProfileMovingContent()->AnchoredPosition(), {0, 0});
        ExpectNear(screen->OpponentProfileMovingContent()->AnchoredPosition(), {0, 0});
        // One more second shows that ready is not reported again and that the screen goes on
        // blocking input.
        Step(60);
        EXPECT_EQ(ready, 1);
        EXPECT_TRUE(screen->IsBlockingInput());
        EXPECT_EQ(TakeLines(), (std::vector<std::string>{"view StartScreenUI shown",
                                                         "view StartScreenUI shows YOU vs Rival",
                                                         "view StartScreenUI ready"}));
        // Closes without a fade and drops the log line, so the second case starts from a closed
        // screen.
        screen->Hide(0.0f);
        TakeLines();
    }
}

// The game flow's side, faked: 2 s after the screen is ready the battle scene loads without the
// loading screen; once it has loaded the cards slide out, rendering switches to battle mode and
// the view hides.
TEST_F(StartScreenUITest, TheCallerLoadsTheBattleTwoSecondsAfterReadyBehindTheScreen) {
    menu->OpenPage(MenuPage::MapPage, true);
    // Stays -1 until the ready callback stores the loop's frame number, so a callback that never
    // runs is caught by the check after the loop.
    int readyFrame = -1;
    int frame = 0;
    screen->Show(0);
    screen->ShowStartScreen(
        Profile("YOU", 10), Profile("Base 7", 40),
        [&] {
            readyFrame = frame;
            // The false keeps the loading screen away, because the versus screen itself covers the
            // load; 2.0f is the delay in seconds.
            loader->LoadSceneProgressivelyByName(BattleSceneName, false, 2.0f);
        },
        false);

    // Nothing under the screen takes a tap while it is up.
    EXPECT_FALSE(input.ClickWidget(*pageActions[MenuPage::MapPage]));
    EXPECT_FALSE(input.ClickWidget(*footerButtons[MenuPage::ShopPage]));

    int operationFrame = -1;
    // Steps until the battle scene exists, but for at most 400 frames, so a load that never
    // happens ends in a failed check rather than an endless loop.
    for (; frame < 400 && sceneManager.GetSceneByName(BattleSceneName) == nullptr; ++frame) {
        Step(1);
        // Keeps only the first frame on which the load operation exists; later frames leave it
        // alone.
        if (operationFrame < 0 && loader->SceneAsyncOperation()) operationFrame = frame;
        EXPECT_FALSE(IsLoaderOpen());
    }
    ASSERT_GE(readyFrame, 0);
    ASSERT_NE(sceneManager.GetSceneByName(BattleSceneName), nullptr);
    // 2.1 s at 60 frames a second is 126 frames, and the upper bound allows two more for the order
    // of updates within a frame.
    EXPECT_GE(operationFrame - readyFrame, 126); // 2 s of delay and the 0.1 s lead
    EXPECT_LE(operationFrame - readyFrame, 128);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(menu->currentActivePage, MenuPage::MapPage);

    // The battle scene has loaded: the flow slides the screen out.
    ui->MakeCanvasScreenSpaceCamera();
    // Both flags start with the opposite of what is expected, so they prove something only when
    // the action really ran.
    bool blockerUpAtAction = true;
    bool openAtAction = false;
    int actions = 0;
    screen->HideStartScreen([&] {
        ++actions;
        blockerUpAtAction = screen->IsBlockingInput();
        openAtAction = IsOpen();
    });
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(VersusShown()); // the cards leave in the next frame
    Step(1);
    EXPECT_FALSE(VersusShown());
    Step(30);
    // 31 frames into the exit the cards are still on their way out; by frame 63 the action has run
    // once.
    EXPECT_EQ(actions, 0);
    EXPECT_GT(screen->PlayerProfileMovingContent()->AnchoredPosition().y, 0.0f);
    Step(32);
    EXPECT_EQ(actions, 1);
    // Shows the order at the end: the blocker is released first, then the action runs with the
    // view still open, and only after that does the view close.
    EXPECT_FALSE(blockerUpAtAction);
    EXPECT_TRUE(openAtAction);
    EXPECT_FALSE(IsOpen());
    ExpectNear(screen->OpponentProfileMovingContent()->AnchoredPosition(), {0, -2000});
    // The menu underneath takes taps again as soon as the screen is gone.
    EXPECT_TRUE(input.ClickWidget(*pageActions[MenuPage::MapPage]));
}

TEST_F(StartScreenUITest, MissingCallbacksAreSkipped) {
    screen->Show(0);
    // Empty callbacks must not stop either half of the sequence; the emblem and the closing are
    // reached as usual.
    screen->ShowStartScreen(Profile("YOU", 1), Profile("Rival", 1), {}, true);
    Step(40);
    EXPECT_TRUE(VersusShown());
    screen->HideStartScreen({});
    Step(80);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(screen->IsBlockingInput());
}

TEST_F(StartScreenUITest, HideSwitchesToBattleRenderingAndFadesOut) {
    // Static because a class defined inside a function cannot use that function's ordinary local
    // variables.
    static int renderingSwitches = 0;
    // The initializer above runs only once per process, so a repeated run of the test needs this
    // reset.
    renderingSwitches = 0;
    struct CountingFlow final : IGameFlow {
        GameplayType LastGameplayType() const override { return GameplayType::Defence; }
        void OpenHome() override {}
        void OpenHomeAfterBattle() override {}
        void SetRenderingGameplayMode() override { ++renderingSwitches; }
        void BattleSceneReady() override {}
        bool IsOnboardingLevel() const override { return false; }
        int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return 0; }
    } countingFlow;
    // Registered after the shell's own flow, so the rendering request made by Hide is counted
    // here.
    GameServices::Register<IGameFlow>(countingFlow);
    screen->Show(0);
    // Called without a duration: the switch to battle rendering happens within the call, while the
    // view stays open for its fade and is closed after 33 frames or 0.55 s.
    screen->Hide();
    EXPECT_EQ(renderingSwitches, 1);
    EXPECT_TRUE(IsOpen());
    Step(33);
    EXPECT_FALSE(IsOpen());
}

TEST_F(StartScreenUITest, KillStartScreenAnimationsStopsThePanelsTweens) {
    // Both tweens last a full second and no frame is stepped, so they can only have become
    // inactive through the kill.
    engine::Tween panel = engine::Tweens::AnchorPosY(*screen->topPartContainer.Get(), 0.0f, 1.0f);
    engine::Tween other = engine::Tweens::AnchorPosY(*screen->bottomPartContainer.Get(), 0.0f, 1.0f);
    screen->KillStartScreenAnimations();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_FALSE(other.IsActive());
}

TEST_F(StartScreenUITest, ACardWithoutMovingContentIsAnAuthoringError) {
    // The card's only child is its moving content. Moving it under the screen leaves the card with
    // nothing to slide, and ShowStartScreen reports that with an exception.
    engine::Transform& content = *cards["PlayerWithArmory"]->GetTransform().GetChild(0);
    content.SetParent(&screen->GetTransform());
    screen->Show(0);
    EXPECT_THROW(screen->ShowStartScreen(Profile("YOU", 1), Profile("Rival", 1), {}, true),
                 InspectorInitializationException);
}
