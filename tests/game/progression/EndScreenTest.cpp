// The defence results of the end screen, its continue buttons and the way out.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/progression/endscreen/DestroyedEnemyMessage.h"
#include "game/progression/endscreen/GunUnlockProgress.h"
#include "game/progression/ranks/RankUIController.h"
#include "tests/game/progression/EndScreenFixture.h"

using namespace engine;

namespace {

// Adds the usual defence win to the shared fixture. Unlike the multiply tests' helper it does not
// wait for the offer, so a test can look at the screen before anything has been counted.
class EndScreenTest : public EndScreenFixture {
protected:
    // A won defence battle: the rank update hands over its values, the fade-in ends, the rank bar runs.
    void WinDefence() {
        ranks->DoRankPointUpdate();
        OpenWin(GameplayType::Defence);
        view->AnimateRankPoints();
    }
};

// Reads the names in the order of the view's own list, not of the object tree, and skips a handle
// whose message is gone.
std::vector<std::string> LineNames(const OldBattleEndView& view) {
    std::vector<std::string> names;
    for (const auto& line : view.DestroyedEnemyMessages())
        if (const DestroyedEnemyMessage* message = line.Get()) names.push_back(message->nameText->GetText());
    return names;
}

} // namespace

TEST_F(EndScreenTest, ADefenceWinShowsTheKillLinesInTheirFixedOrderThenCountsTheCoinsAndOffersTheMultiply) {
    // The kinds are listed out of display order on purpose, and the warship has a count of 0. The
    // expected lines show that the tally's order is ignored and that a kind without kills gets no
    // line.
    fakes.tally.destroyed = {{EnemyTypes::Blimp, 1},
                             {EnemyTypes::FighterJet, 4},
                             {EnemyTypes::Helicopter, 5},
                             {EnemyTypes::Boat, 2},
                             {EnemyTypes::Warship, 0}};
    fakes.tally.coins = 340;
    WinDefence();

    EXPECT_TRUE(Shown("WinScreen"));
    EXPECT_FALSE(Shown("LoseScreen"));
    EXPECT_TRUE(Shown("WinScreen/DefenceResults"));
    EXPECT_FALSE(Shown("WinScreen/DuelResults"));
    EXPECT_FALSE(Shown("WinScreen/AttackResults"));
    EXPECT_EQ(LineNames(*view),
              (std::vector<std::string>{"HELICOPTERS -", "FIGHTER JETS -", "Boats -", "Blimps -"}));
    // Each line shows its count only once it pops in.
    const DestroyedEnemyMessage* first = view->DestroyedEnemyMessages().front().Get();
    EXPECT_EQ(first->amountText->GetText(), "");
    EXPECT_FALSE(first->container->ActiveSelf());
    EXPECT_FALSE(Shown("WinScreen/DefenceResults/Rewards/GoldRow")); // no gold
    EXPECT_FALSE(Shown("WinScreen/DefenceResults/Rewards/LootRow")); // base chain off
    EXPECT_FALSE(Shown("WinScreen/DefenceResults/Rewards/DiamondRow"));
    // Nothing may be pressed to leave while the kill lines and coins are still being counted.
    EXPECT_FALSE(ContinueOffered());

    ASSERT_TRUE(StepUntil([&] { return first->amountText->GetText() == "5"; }));
    EXPECT_TRUE(first->container->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    // Read once the offer is up, when the count-up has reached its final amount.
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/CoinRow/AmountText"), "340");
    // The hidden loot and gold texts read 0 for a later multiply.
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/LootRow/AmountText"), "0");
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/GoldRow/AmountText"), "0");
    for (const auto& line : view->DestroyedEnemyMessages())
        EXPECT_TRUE(line->container->ActiveSelf());
    // A video is available: the multiply offer, with the plain x2 button.
    EXPECT_TRUE(Shown("WinScreen/MultiplyContainer"));
    EXPECT_FALSE(Shown("WinScreen/NoRvContainer"));
    EXPECT_TRUE(Shown("WinScreen/MultiplyContainer/Multiplier/OrdinaryWrapper/MultiplyX2Button"));
    EXPECT_FALSE(Shown("WinScreen/MultiplyContainer/Multiplier/SliderWrapper"));
    ASSERT_FALSE(sdk.RewardedVideoButtonsShown().empty());
    // Showing the offer is also reported to the SDK under the placement name that the later video
    // request uses.
    EXPECT_EQ(sdk.RewardedVideoButtonsShown().back(), "multiplyX2");
}

TEST_F(EndScreenTest, WithoutKillsTheCountUpFollowsTheRankBarAndGunProgressAfterAShortPause) {
    // Without a video the count-up has to end in the plain continue button.
    sdk.SetRewardedVideoAvailable(false);
    fakes.tally.coins = 0;
    WinDefence();
    EXPECT_TRUE(view->DestroyedEnemyMessages().empty());
    // Rank bar 0.5 s, then 0.15 s, the count-up 0.5 s and 0.2 s.
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Counts the checks, not the frames. The check that succeeds comes before its own step, so
        // the number is one more than the frames run.
        ++frames;
        return ContinueOffered();
    }));
    // The parts add up to 0.5 + 0.15 + 0.5 + 0.2 = 1.35 s, about 81 frames at 60 a second. The
    // range leaves room for frames lost between one part and the next.
    EXPECT_GE(frames, 75);
    EXPECT_LE(frames, 95);
    EXPECT_TRUE(Shown("WinScreen/NoRvContainer"));
    EXPECT_FALSE(Shown("WinScreen/MultiplyContainer"));
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/CoinRow/AmountText"), "0");
}

TEST_F(EndScreenTest, RowsFollowTheTallyTheBaseChainAndTheRankUpDiamondsInEitherOrderOfTheHandOver) {
    Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable = true;
    Brevanta::Skills::SkillsRemoteSettings::config.skillsAvailable = true;
    Record().collectedGoldsAmount = 30;
    fakes.tally.loot = 50;
    data->GameData().rankPoints = 60; // 60 + 50 reaches 100: a rank-up with diamonds
    // The number of diamonds is random within a range, so the test works with the difference in
    // the wallet instead of a fixed amount.
    const int diamondsBefore = data->GetDiamondsAmount();
    fakes.secondGun.gun->unlockLevel = 10;
    GunUnlockProgress::Instance()->Initialize(); // as the battle start does

    // The view fills first, the rank update follows in the same call (no interstitial first).
    OpenWin(GameplayType::Defence);
    // The rank update has not run yet, so the view knows of no diamonds. The checks after it show
    // that the update reaches a view that is already open.
    EXPECT_FALSE(Shown("WinScreen/DefenceResults/Rewards/DiamondRow"));
    ranks->DoRankPointUpdate();
    const int diamonds = data->GetDiamondsAmount() - diamondsBefore;
    EXPECT_GE(diamonds, 2);
    EXPECT_LE(diamonds, 4);
    // The view holds the same amount the wallet was paid, not a second roll.
    EXPECT_EQ(view->DiamondsCollected(), diamonds);
    EXPECT_TRUE(Shown("WinScreen/DefenceResults/Rewards/DiamondRow"));
    EXPECT_TRUE(Shown("WinScreen/DefenceResults/Rewards/GoldRow"));
    EXPECT_TRUE(Shown("WinScreen/DefenceResults/Rewards/LootRow"));
    // Skills are switched on, yet a defence win still has no star row.
    EXPECT_FALSE(Shown("WinScreen/DefenceResults/Rewards/StarRow"));
    EXPECT_FALSE(Shown("WinScreen/DefenceResults/GunUnlockProgress")); // hidden with the base chain

    view->AnimateRankPoints();
    RankUIController* bar = view->rankUIController.Get();
    // The rank-up appears only after the bar has started to run, so it is awaited here and
    // expected to be closed again by the time the offer is up.
    ASSERT_TRUE(StepUntil([&] { return bar->IsRankUpShowing(); }));
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    // The rank-up counted the diamonds in; the count-up leaves them.
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/DiamondRow/AmountText"), std::to_string(diamonds));
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/GoldRow/AmountText"), "30");
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/LootRow/AmountText"), "50");
    EXPECT_FALSE(bar->IsRankUpShowing());
    // 60 + 50 = 110 points, of which 100 went into the rank-up, leaving 10 towards the next 150.
    EXPECT_EQ(bar->currentRankPointsText->GetText(), "10/150");

    // A later battle without a rank-up hands over 0 and hides the row again.
    ranks->DoRankPointUpdate();
    OpenWin(GameplayType::Defence);
    EXPECT_EQ(view->DiamondsCollected(), 0);
    EXPECT_FALSE(Shown("WinScreen/DefenceResults/Rewards/DiamondRow"));
}

TEST_F(EndScreenTest, ARefilledScreenShowsNothingOfTheBattleBefore) {
    fakes.tally.destroyed = {{EnemyTypes::Vehicle, 3}};
    WinDefence();
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    ASSERT_EQ(LineNames(*view), std::vector<std::string>{"Vehicles -"});

    fakes.tally.destroyed = {{EnemyTypes::Balloon, 2}, {EnemyTypes::SmallBoat, 1}};
    // Opens the second battle on the same view without leaving it first. What the first one left
    // behind, including the offer, must be gone at once.
    WinDefence();
    EXPECT_FALSE(ContinueOffered());
    // The list is replaced immediately, while the old line's object remains a child until the
    // frame ends. That is why the names are checked before the step and the children after it.
    EXPECT_EQ(LineNames(*view), (std::vector<std::string>{"SMALL BOATS -", "Air Balloons -"}));
    Step(1); // the old line goes at the end of the frame
    EXPECT_EQ(Find("WinScreen/DefenceResults/MessageLayout/DestroyedEnemies").GetTransform().ChildCount(), 2);
}

TEST_F(EndScreenTest, ALoseScreenShowsItsModeAndAGameplayTypeOutsideTheThreeIsRefused) {
    OpenLose(GameplayType::Defence);
    EXPECT_FALSE(Shown("WinScreen"));
    EXPECT_TRUE(Shown("LoseScreen"));
    EXPECT_TRUE(Shown("LoseScreen/LoseButtons/LoseContinueButton"));
    EXPECT_FALSE(view->IsWinScreen());
    EXPECT_TRUE(Tap("LoseScreen/LoseButtons/LoseContinueButton"));
    // No frame is run between the press and this check, so a lost battle goes home within the
    // press.
    EXPECT_EQ(fakes.flow.homeOpenings, 1);

    // Both screens must refuse the value. The view is called directly, which leaves the record's
    // gameplay type untouched.
    for (const bool win : {true, false}) {
        try {
            if (win)
                view->WinScreen(static_cast<GameplayType>(7));
            else
                view->LoseScreen(static_cast<GameplayType>(7));
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "gameplayType");
        }
    }
}

TEST_F(EndScreenTest, ContinueLeavesWithAnInterstitialOnlyFromTheFirstLevelInTheLeavingOrder) {
    using Brevanta::Monetization::FSOrder;
    sdk.SetRewardedVideoAvailable(false);
    struct Case {
        int totalLevel;
        FSOrder order;
        bool interstitial;
    };
    // Levels 4 and 5 sit on either side of the first interstitial level. The last case is well
    // past it but uses the order that puts the interstitial before the win screen, so none follows
    // on leaving.
    const Case cases[] = {{4, FSOrder::WinscreenContinuegameFS, false},
                          {5, FSOrder::WinscreenContinuegameFS, true},
                          {9, FSOrder::FsWinscreen, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalLevel);
        Brevanta::Monetization::AdRemoteSettings::config.fSOrder = c.order;
        data->GameData().totalLevelNumber = c.totalLevel;
        WinDefence();
        ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
        // The cases share one ad log and one home counter, so each compares against the values it
        // started with.
        const std::size_t ads = sdk.AdRequests().size();
        const int homes = fakes.flow.homeOpenings;
        ASSERT_TRUE(Tap("WinScreen/NoRvContainer/ContinueButton"));
        // The interstitial is requested within the press itself.
        EXPECT_EQ(sdk.AdRequests().size() - ads, c.interstitial ? 1u : 0u);
        // Leaves time for an interstitial to close first. Every case must end with exactly one
        // more home opening, with or without an ad.
        Step(2);
        EXPECT_EQ(fakes.flow.homeOpenings, homes + 1);
    }
}
