// The end screen's one-time multiply for a rewarded video, and its multiplier widget.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/Transform.h"
#include "game/progression/endscreen/MultiplierUI.h"
#include "tests/game/progression/EndScreenFixture.h"

using namespace engine;

namespace {

class EndScreenMultiplyTest : public EndScreenFixture {
protected:
    // A defence win counted up to its offer.
    void WinDefenceToTheOffer() {
        // The rank update comes first, so its values are waiting when the view fills.
        // AnimateRankPoints then starts the chain that ends in the offer.
        ranks->DoRankPointUpdate();
        OpenWin(GameplayType::Defence);
        view->AnimateRankPoints();
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // body still runs on.
        ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    }
    std::size_t VideoRequests() const {
        std::size_t n = 0;
        for (const engine::AdRecord& ad : sdk.AdRequests())
            if (ad.kind == engine::AdKind::RewardedVideo) ++n;
        return n;
    }
    // Whatever is not a rewarded video counts as an interstitial here.
    std::size_t Interstitials() const { return sdk.AdRequests().size() - VideoRequests(); }
    MultiplierUI& Multiplier() { return *view->multiplierUI.Get(); }
};

} // namespace

TEST_F(EndScreenMultiplyTest, TheX2VideoGrantsTheExtraCountsItUpAndLeavesWithoutAnInterstitial) {
    data->GameData().totalLevelNumber = 9; // past the first interstitial level
    Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
    Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable = true;
    fakes.tally.coins = 101;
    fakes.tally.loot = 50;
    Record().collectedGoldsAmount = 7;
    // Both balances are read before the win opens. Only the extra 101 coins and 7 gold are
    // expected on top of them later, so opening and counting up the screen must not pay the tally
    // itself into the wallet.
    const int coins = data->GetCoinsAmount();
    const int gold = data->GetGoldsAmount();
    WinDefenceToTheOffer();

    ASSERT_TRUE(Tap("WinScreen/MultiplyContainer/Multiplier/OrdinaryWrapper/MultiplyX2Button"));
    // These checks run before the next frame: the request goes out and both containers hide within
    // the press, while the reward has yet to come.
    EXPECT_EQ(VideoRequests(), 1u);
    EXPECT_EQ(sdk.AdRequests().back().placement, "multiplyX2");
    EXPECT_TRUE(view->WasRvShown());
    EXPECT_FALSE(Shown("WinScreen/MultiplyContainer")); // offered once
    EXPECT_FALSE(Shown("WinScreen/NoRvContainer"));
    Step(1); // the video rewards
    EXPECT_EQ(data->GetCoinsAmount(), coins + 101);
    EXPECT_EQ(data->GetGoldsAmount(), gold + 7);
    // The tally holds the multiplied total, 101 * 2 = 202, whereas the wallet received just the
    // difference.
    EXPECT_EQ(fakes.tally.coins, 202);
    EXPECT_EQ(fakes.tally.loot, 100); // kept on the record only: the base chain spends it
    EXPECT_EQ(Record().collectedGoldsAmount, 14);
    EXPECT_TRUE(Shown("WinScreen/DefenceResults/Rewards/CoinRow/MultiplyMark"));
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/CoinRow/MultiplyMark/Factor"), "x2");
    EXPECT_TRUE(view->IsMultiplyAnimationRunning());

    // No further press follows. The screen goes home by itself once the multiplied amounts have
    // been counted up.
    ASSERT_TRUE(StepUntil([&] { return fakes.flow.homeOpenings == 1; }));
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/CoinRow/AmountText"), "202");
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/LootRow/AmountText"), "100");
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/GoldRow/AmountText"), "14");
    // Level 9 would allow an interstitial on leaving, so the zero comes from the video that was
    // already watched.
    EXPECT_EQ(Interstitials(), 0u);
}

TEST_F(EndScreenMultiplyTest, AVideoThatDoesNotRewardOrIsNotThereLeavesWithNothingMultiplied) {
    // Both rounds share one scene and one ad log, so the home counter is reset and the coins and
    // interstitials are compared as differences.
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available ? "video not rewarded" : "no video when pressed");
        data->GameData().totalLevelNumber = 9;
        fakes.tally.coins = 80;
        fakes.flow.homeOpenings = 0;
        const int coins = data->GetCoinsAmount();
        const std::size_t interstitials = Interstitials();
        WinDefenceToTheOffer();
        sdk.SetRewardedVideoOutcome(AdOutcome::Skipped);
        // Availability changes only after the offer is up, which gives the case of a video that
        // disappears between the offer and the press.
        sdk.SetRewardedVideoAvailable(available);
        // Calls the handler directly with its factor, so the state of the button plays no part.
        view->OnMultiplyBtnClick(2.0f);
        EXPECT_FALSE(Shown("WinScreen/MultiplyContainer"));
        Step(3);
        EXPECT_EQ(fakes.flow.homeOpenings, 1);
        EXPECT_EQ(data->GetCoinsAmount(), coins);
        EXPECT_EQ(fakes.tally.coins, 80);
        EXPECT_FALSE(Shown("WinScreen/DefenceResults/Rewards/CoinRow/MultiplyMark"));
        // A started video rules the interstitial out; without one the leaving rule applies.
        EXPECT_EQ(Interstitials() - interstitials, available ? 0u : 1u);
        // Put back for the next round, whose offer would otherwise be the plain continue button.
        sdk.SetRewardedVideoAvailable(true);
        sdk.SetRewardedVideoOutcome(AdOutcome::Completed);
    }
}

TEST_F(EndScreenMultiplyTest, WholeNumbersAreRoundedDownAndDiamondsOnlyWhenTheBattleRankedUp) {
    Brevanta::Skills::SkillsRemoteSettings::config.skillsAvailable = true;
    fakes.tally.coins = 101;
    // 90 + 50 = 140 passes the threshold of 100.
    data->GameData().rankPoints = 90; // ranks up: 2 to 4 diamonds
    WinDefenceToTheOffer();
    const int rankDiamonds = view->DiamondsCollected();
    ASSERT_GE(rankDiamonds, 2);
    // Read after the rank-up has paid its diamonds, so the difference below is the multiply's
    // share alone.
    const int diamonds = data->GetDiamondsAmount();
    const int coins = data->GetCoinsAmount();
    view->GrantMultiplyReward(1.5f);
    // 101 * 1.5 = 151.5 becomes 151, and the wallet gets 101 * 0.5 = 50.5, cut to 50. Both are
    // rounded down, so 101 + 50 still equals the tally.
    EXPECT_EQ(fakes.tally.coins, 151);
    EXPECT_EQ(data->GetCoinsAmount(), coins + 50);
    // For 3 diamonds the extra is 1.5, cut to 1; for 2 it is 1 and for 4 it is 2.
    const int extra = static_cast<int>(std::floor(0.5f * static_cast<float>(rankDiamonds)));
    EXPECT_EQ(view->DiamondsCollected(), rankDiamonds + extra);
    EXPECT_EQ(data->GetDiamondsAmount(), diamonds + extra);
    // The factor is printed without needless decimals: "x1.5" here, but "x2" for 2.0.
    EXPECT_EQ(TextAt("WinScreen/DefenceResults/Rewards/GoldRow/MultiplyMark/Factor"), "x1.5");
    EXPECT_EQ(Record().collectedStarsAmount, 0); // stars only in duels and attacks
}

TEST_F(EndScreenMultiplyTest, ARecordThatStillHoldsSpeedupsIsRefusedAfterTheCurrencies) {
    fakes.tally.coins = 10;
    WinDefenceToTheOffer();
    // Set only after the offer is up, so that the screen itself fills without speedups and the
    // refusal comes from the multiply.
    fakes.tally.speedups = SpeedupCounts{1, 0, 0};
    try {
        view->GrantMultiplyReward(2.0f);
        // Reached only if nothing was thrown. An error of another type is not caught below and
        // fails the test as well.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Speedups' multiplication is not handled.");
    }
    // The coins are doubled before the speedups are looked at, and the error does not take that
    // back. The animation comes later still, so it never starts.
    EXPECT_EQ(fakes.tally.coins, 20);
    EXPECT_FALSE(view->IsMultiplyAnimationRunning());
}

TEST_F(EndScreenMultiplyTest, TheArrowZonesAndItsSwing) {
    struct Zone {
        float percent;
        float factor;
    };
    // The zones mirror around the middle. The edges matter: 0.2 and 0.8 still belong to the outer
    // 1.5 zones, while 0.4 and 0.6 belong to the 2.0 zones and not to the 3.0 one between them.
    constexpr Zone zones[] = {{0.0f, 1.5f}, {0.2f, 1.5f},  {0.21f, 2.0f}, {0.4f, 2.0f}, {0.5f, 3.0f},
                              {0.6f, 2.0f}, {0.79f, 2.0f}, {0.8f, 1.5f},  {1.0f, 1.5f}};
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.percent);
        EXPECT_EQ(MultiplierUI::FactorAt(z.percent), z.factor);
    }

    // Has to be on before the win opens, since it decides between the moving arrow and the plain
    // x2 button.
    Brevanta::BattleGameplay::LevelRemoteSettings::config.levelEndMultiplyerSliderAvailable = true;
    Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable = true;
    fakes.tally.coins = 101;
    fakes.tally.loot = 40;
    WinDefenceToTheOffer();
    MultiplierUI& arrow = Multiplier();
    EXPECT_TRUE(Shown("WinScreen/MultiplyContainer/Multiplier/SliderWrapper"));
    EXPECT_FALSE(Shown("WinScreen/MultiplyContainer/Multiplier/OrdinaryWrapper"));
    EXPECT_TRUE(arrow.IsArrowMoving());
    EXPECT_FALSE(Shown("WinScreen/MultiplyContainer/Multiplier/SliderWrapper/Multiply/GoldRow")); // no gold
    EXPECT_TRUE(Shown("WinScreen/MultiplyContainer/Multiplier/SliderWrapper/Multiply/LootRow"));
    // The loot row needs room, so the button takes the y of its two heights.
    EXPECT_EQ(arrow.multiplyButtonRect->SizeDelta().y, arrow.multiplyButtonHeights.y);
    EXPECT_EQ(TextAt("WinScreen/MultiplyContainer/Multiplier/SliderWrapper/NoMultiply/Coins"), "101");

    // The first frame turns at the left end; the arrow then sweeps right and back.
    float previous = arrow.CurrentArrowPercent();
    bool turned = false;
    for (int i = 0; i < 240 && !turned; ++i) {
        Step(1);
        // The percentage grows while the arrow sweeps right, so the first smaller value marks the
        // turn. The limit of 240 frames ends the loop if it never comes.
        if (arrow.CurrentArrowPercent() < previous) turned = true;
        previous = arrow.CurrentArrowPercent();
    }
    EXPECT_TRUE(turned);
    const float angle = arrow.arrowPivot->LocalEulerAngles().z;
    // The pivot's angle is a straight blend between the two end rotations: percentage 0 gives x, 1
    // gives y and 0.5 the middle.
    const float expected = arrow.arrowMinMaxRot.x +
                           arrow.CurrentArrowPercent() * (arrow.arrowMinMaxRot.y - arrow.arrowMinMaxRot.x);
    // Euler angles may differ by whole turns. The remainder by 360 makes -30 and 330 equal, where
    // a plain difference would report 360.
    EXPECT_NEAR(std::remainder(angle - expected, 360.0f), 0.0f, 0.05f);
    // The amounts under the arrow at 1.5x: +151 for 101 coins.
    while (MultiplierUI::FactorAt(arrow.CurrentArrowPercent()) != 1.5f)
        Step(1);
    // The label shows the multiplied total, floor(101 * 1.5) = 151, and not the 50 that would be
    // added.
    EXPECT_EQ(TextAt("WinScreen/MultiplyContainer/Multiplier/SliderWrapper/Multiply/Coins"), "+151");
    EXPECT_EQ(TextAt("WinScreen/MultiplyContainer/Multiplier/SliderWrapper/Factor"), "1.5x");

    // Pressing stops it and asks for the video with the factor under the arrow.
    ASSERT_TRUE(Tap("WinScreen/MultiplyContainer/Multiplier/SliderWrapper/MultiplyButton"));
    EXPECT_FALSE(arrow.IsArrowMoving());
    Step(1);
    // 151 shows that the factor was taken at the press. Had the arrow moved on into the next zone,
    // the tally would read 202.
    EXPECT_EQ(fakes.tally.coins, 151);
}
