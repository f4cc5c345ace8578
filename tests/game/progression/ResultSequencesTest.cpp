// The attack and duel results of the end screen: their counted sequences, revenge marks and
// multiply marks.
#include <gtest/gtest.h>

#include "tests/game/progression/EndScreenFixture.h"

using namespace engine;

namespace {

// The fakes supply kills, coins, names and the revenge multiplier, and the record supplies the
// stars. Tests fill these in before OpenWin or OpenLose, then step frames until the Continue or
// Retry buttons show, which marks the end of a sequence. The two names let the duel test tell
// which profile went to which panel.
class ResultSequencesTest : public EndScreenFixture {
protected:
    ResultSequencesTest() {
        fakes.modes.player.Name = "YOU";
        fakes.modes.opponent.Name = "Viper";
    }
    bool RetryOffered() const { return Shown("LoseScreen/LoseButtons"); }
};

} // namespace

// Runs one duel through all its stages: opening, three counts, multiplying, going home, and a
// second duel on the same screen, which must start without leftovers.
TEST_F(ResultSequencesTest, ADuelWinCountsKillsCoinsAndStarsInTurnThenOffersTheMultiply) {
    fakes.modes.kills = 12;
    fakes.tally.coins = 90;
    Record().collectedStarsAmount = 3;
    view->playerProfileDataUIVisualisers.emplace_back(&TestScene().CreateObject("PlayerCard"));
    view->opponentProfileDataUIVisualisers.emplace_back(&TestScene().CreateObject("OpponentCard"));
    OpenWin(GameplayType::Duel);
    EXPECT_TRUE(Shown("WinScreen/DuelResults"));
    EXPECT_FALSE(Shown("WinScreen/DefenceResults"));
    EXPECT_TRUE(Shown("DuelFigures/VictoryTitle"));
    EXPECT_FALSE(Shown("DuelFigures/LoseTitle"));
    // The panels get the duel's player and opponent (through the modes).
    EXPECT_EQ(fakes.modes.shown, (std::vector<std::pair<std::string, std::string>>{
                                     {"PlayerCard", "YOU"}, {"OpponentCard", "Viper"}}));
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] {
        ++frames;
        return ContinueOffered();
    }));
    // At 60 frames a second, 3 x 0.5 s is 90 frames. Counts running side by side would end after
    // about 30, so this proves that they follow each other.
    EXPECT_GE(frames, 90); // three counts of 0.5 s
    EXPECT_EQ(TextAt("DuelFigures/Kills/AmountText"), "12");
    EXPECT_EQ(TextAt("DuelFigures/Coins/AmountText"), "90");
    EXPECT_EQ(TextAt("DuelFigures/Stars/AmountText"), "3");

    // Multiplied by 1.5: 4 pending stars for the leaderboard, both duel marks shown.
    view->GrantMultiplyReward(1.5f);
    // 3 x 1.5 = 4.5 loses its fraction and becomes 4, in the record as well as in the
    // leaderboard's pending stars.
    EXPECT_EQ(Record().collectedStarsAmount, 4);
    EXPECT_EQ(leaderboard->prevLevelCollectedStarsAmount, 4);
    EXPECT_TRUE(Shown("DuelFigures/Coins/MultiplyMark"));
    EXPECT_TRUE(Shown("DuelFigures/Stars/MultiplyMark"));
    EXPECT_EQ(TextAt("DuelFigures/Stars/MultiplyMark/Factor"), "x1.5");
    // The home scene opens after the multiplied amounts have been shown, so by now the texts hold
    // the final values: 90 x 1.5 = 135 coins and 4 stars.
    ASSERT_TRUE(StepUntil([&] { return fakes.flow.homeOpenings == 1; }));
    EXPECT_EQ(TextAt("DuelFigures/Coins/AmountText"), "135");
    EXPECT_EQ(TextAt("DuelFigures/Stars/AmountText"), "4");

    // The next duel shows neither mark of the multiplied one.
    OpenWin(GameplayType::Duel);
    EXPECT_FALSE(Shown("DuelFigures/Coins/MultiplyMark"));
    EXPECT_FALSE(Shown("DuelFigures/Stars/MultiplyMark"));
    // Checked without a step in between: the star count comes last, and until its turn the text
    // must be empty instead of showing the old 4.
    EXPECT_EQ(TextAt("DuelFigures/Stars/AmountText"), "");
}

// Zero amounts must not stall the sequence, since the buttons appear only after the counts.
TEST_F(ResultSequencesTest, ADuelWithNothingWonStillRunsItsCountsAndALostDuelEndsOnNoStarsAndRetry) {
    OpenWin(GameplayType::Duel);
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    EXPECT_EQ(TextAt("DuelFigures/Kills/AmountText"), "0");
    EXPECT_EQ(TextAt("DuelFigures/Stars/AmountText"), "0");

    fakes.modes.kills = 4;
    fakes.tally.coins = 25;
    Record().collectedStarsAmount = 9; // not shown for a loss
    OpenLose(GameplayType::Duel);
    // A lost duel holds Retry back until its counts have ended, unlike a lost attack, which offers
    // it on opening.
    EXPECT_FALSE(RetryOffered());
    EXPECT_FALSE(Shown("WinScreen"));
    EXPECT_TRUE(Shown("DuelFigures/LoseTitle"));
    EXPECT_FALSE(Shown("DuelFigures/VictoryTitle"));
    ASSERT_TRUE(StepUntil([&] { return RetryOffered(); }));
    EXPECT_EQ(TextAt("DuelFigures/Kills/AmountText"), "4");
    EXPECT_EQ(TextAt("DuelFigures/Coins/AmountText"), "25");
    // The record still holds 9 stars, but a loss shows 0.
    EXPECT_EQ(TextAt("DuelFigures/Stars/AmountText"), "0");

    // A defence screen afterwards shows nothing of the duel.
    OpenLose(GameplayType::Defence);
    // Duel figures serve both the won and the lost duel, so another game type has to hide them
    // itself.
    EXPECT_FALSE(Shown("DuelFigures/LoseTitle"));
    EXPECT_FALSE(Shown("DuelFigures/Kills"));
}

// The totals already include the bonus, so the first count stops at the total divided by the
// multiplier: 301 / 2 gives 150 and 7 / 2 gives 3, both without the fraction. Then the marks
// appear and the count goes on to 301 and 7.
TEST_F(ResultSequencesTest, ARevengeAttackCountsToTheShareBeforeTheBonusThenShowsTheMarksAndCountsOn) {
    fakes.tally.coins = 301;
    Record().collectedStarsAmount = 7;
    Record().isRevenge = true;
    fakes.modes.revengeMultiplier = 2.0f;
    OpenWin(GameplayType::Attack);
    EXPECT_TRUE(Shown("WinScreen/AttackResults"));
    EXPECT_FALSE(Shown("WinScreen/AttackResults/Coins/RevengeMark"));
    ASSERT_TRUE(StepUntil([&] { return Shown("WinScreen/AttackResults/Coins/RevengeMark"); }));
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Coins/AmountText"), "150");
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Stars/AmountText"), "3");
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Coins/RevengeMark/Text"), "REVENGED X2");
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Coins/AmountText"), "301");
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Stars/AmountText"), "7");
    // Once Continue is offered the mark must have come to rest at its normal size.
    EXPECT_EQ(Find("WinScreen/AttackResults/Stars/RevengeMark").GetTransform().LocalScale(), Vector3::One());

    // A multiplier below 1 truncates to 0: nothing before the marks, then the full values.
    fakes.modes.revengeMultiplier = 0.5f;
    OpenWin(GameplayType::Attack);
    ASSERT_TRUE(StepUntil([&] { return Shown("WinScreen/AttackResults/Coins/RevengeMark"); }));
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Coins/AmountText"), "0");
    // The label prints the multiplier as it is, 0.5; only the share is worked out with the
    // truncated one.
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Coins/RevengeMark/Text"), "REVENGED X0.5");
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Coins/AmountText"), "301");
}

// Without the revenge flag there is a single count up to the full amount, and the mark stays
// hidden to the end.
TEST_F(ResultSequencesTest, AnAttackWithoutRevengeCountsOnceAndALostAttackOffersRetryAtOnce) {
    fakes.tally.coins = 60;
    Record().collectedStarsAmount = 2;
    OpenWin(GameplayType::Attack);
    ASSERT_TRUE(StepUntil([&] { return ContinueOffered(); }));
    EXPECT_EQ(TextAt("WinScreen/AttackResults/Coins/AmountText"), "60");
    EXPECT_FALSE(Shown("WinScreen/AttackResults/Coins/RevengeMark"));
    view->GrantMultiplyReward(2.0f);
    EXPECT_TRUE(Shown("WinScreen/AttackResults/Stars/MultiplyMark"));
    // 2 x 2.0 = 4, written to the record and handed to the leaderboard before any frame has
    // passed.
    EXPECT_EQ(Record().collectedStarsAmount, 4);
    EXPECT_EQ(leaderboard->prevLevelCollectedStarsAmount, 4);

    // Hidden by hand first, so the Retry seen below can only come from OpenLose. No step follows:
    // a lost attack has no counts to wait for.
    Find("LoseScreen/LoseButtons").SetActive(false);
    OpenLose(GameplayType::Attack);
    EXPECT_TRUE(RetryOffered());
    EXPECT_TRUE(Shown("WinScreen/AttackResults") == false);
}
