// The rank ladder, its rule, and the rank widgets.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "game/progression/ranks/RankManager.h"
#include "game/progression/ranks/RankUIController.h"
#include "game/progression/ranks/UI_RankBlock.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {

// Spawns a RankManager beside the DataManager that the base fixture has already loaded.
// DoRankPointUpdate takes index and points from that saved game, writes the result back and hands
// the old and new points to a spawned OldBattleEndView; the widget's SetRank shows the same
// record. Tests therefore set the record first and then call the manager or the widget.
class RankSystemTest : public ProgressionServiceTest {
protected:
    RankSystemTest() {
        ranks = &TestScene().Spawn<RankManager>("RankManager");
        // Leaving rank i takes the points of entry i + 1, so rank 0 needs 100 and rank 4 needs
        // 300. Rank 5 is the last entry and has nothing above it.
        SetLadder({0, 100, 150, 200, 250, 300}, 50);
    }
    // The settings are static and outlive the fixture, so a test that turns skills on would
    // otherwise change the diamond results of the tests after it.
    ~RankSystemTest() override { Brevanta::Skills::SkillsRemoteSettings::config = {}; }

    // Replaces the whole ladder. The icon carries the entry's index, so a sprite of "rank_3"
    // proves that entry 3 was the one looked up.
    void SetLadder(std::vector<int> points, int increment) {
        ranks->oldRankConfigs.clear();
        for (std::size_t i = 0; i < points.size(); ++i)
            ranks->oldRankConfigs.push_back({"rank_" + std::to_string(i), points[i]});
        ranks->rankPointsIncrementPerLevel = increment;
    }
    // Changes the loaded record in place, without a save; the next update or SetRank starts from
    // these values.
    void SetSaved(int index, int points) {
        data->GameData().oldRankIndex = index;
        data->GameData().rankPoints = points;
    }
    int SavedIndex() const { return data->GameData().oldRankIndex; }
    int SavedPoints() const { return data->GameData().rankPoints; }

    // A widget with its badge, label, points text, bar and rank-up overlay.
    RankUIController& MakeWidget() {
        SceneObject& root = TestScene().CreateObjectWith<RectTransform>("RankWidget", nullptr);
        RankUIController& widget = root.AddComponent<RankUIController>();
        SceneObject& badge = TestScene().CreateObjectWith<RectTransform>("Badge", &root);
        widget.rankImage = badge.AddComponent<Image>();
        widget.currentRankLvlText =
            TestScene().CreateObjectWith<RectTransform>("Level", &root).AddComponent<Text>();
        widget.currentRankPointsText =
            TestScene().CreateObjectWith<RectTransform>("Points", &root).AddComponent<Text>();
        widget.rankPointsSlider =
            TestScene().CreateObjectWith<RectTransform>("Bar", &root).AddComponent<Slider>();
        // The overlay is a root of its own, outside the widget, and starts inactive. A test can so
        // tell that the rank-up turned it on and that the badge really moved to another parent.
        SceneObject& overlay = TestScene().CreateObjectWith<RectTransform>("Overlay", nullptr);
        widget.rankUnlockView = overlay.AddComponent<CanvasGroup>();
        widget.rankUnlockPlaceholder = TestScene()
                                           .CreateObjectWith<RectTransform>("Placeholder", &overlay)
                                           .GetTransformAs<RectTransform>();
        overlay.SetActive(false);
        return widget;
    }

    RankManager* ranks = nullptr;
};

} // namespace

// Each step is one battle. From rank 2 with 160 points, 160 + 50 = 210 passes the threshold of
// 200, so rank 3 is saved with 10. The end view still gets the unreduced 160 and 210 with the old
// index, because it has to play the climb itself.
TEST_F(RankSystemTest, EachBattleAddsItsPointsAndReachingTheThresholdRanksUpKeepingTheRest) {
    struct Step {
        int index, points; // saved before
        int handedOld, handedNew;
        int savedIndex, savedPoints; // after
    };
    // Thresholds [-, 100, 150, 200, 250, 300] with 50 per battle.
    const Step steps[] = {
        {0, 0, 0, 50, 0, 50},      {0, 50, 50, 100, 1, 0}, // exactly on the threshold: 0 kept
        {1, 0, 0, 50, 1, 50},      {2, 130, 130, 180, 2, 180}, {2, 160, 160, 210, 3, 10}, // leftover kept
        {3, 220, 220, 270, 4, 20},                         // n - 3 ranks up to n - 2 with 20 kept
        {4, 40, 0, 50, 4, 50},     {4, 280, 0, 50, 4, 50}, // n - 2: every battle from 0
    };
    OldBattleEndView& endView = TestScene().Spawn<OldBattleEndView>("OldBattleEndView");
    std::vector<int> rankUps;
    Subscription up = ranks->OnRankLevelIncreased.Subscribe([&](int i) { rankUps.push_back(i); });
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "rank " << s.index << " with " << s.points);
        SetSaved(s.index, s.points);
        // Emptied per step, so the list holds just the events of this update: one with the new
        // index after a rank-up, none otherwise.
        rankUps.clear();
        ranks->DoRankPointUpdate();
        EXPECT_EQ(endView.RankOldPoints(), s.handedOld);
        EXPECT_EQ(endView.RankNewPoints(), s.handedNew);
        EXPECT_EQ(endView.CurrentRankIndex(), s.index);
        EXPECT_EQ(endView.DiamondsCollected(), 0); // skills off
        EXPECT_EQ(SavedIndex(), s.savedIndex);
        EXPECT_EQ(SavedPoints(), s.savedPoints);
        EXPECT_EQ(rankUps, s.savedIndex > s.index ? std::vector<int>{s.savedIndex} : std::vector<int>{});
    }
    // Rank n - 2 refuses to climb quietly; the error is kept for an index at or past the last
    // entry, or below 0.
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 0);
}

// Starting each round at 60 gives 60 + 50 = 110, past the threshold of 100, so all 40 updates rank
// up and grant diamonds. The grant is measured as the change in the balance and must equal what
// the end view was told.
TEST_F(RankSystemTest, ARankUpWithSkillsInUseGrantsTwoToFourDiamondsAndHandsThemOver) {
    Brevanta::Skills::SkillsRemoteSettings::config.skillsAvailable = true;
    OldBattleEndView& endView = TestScene().Spawn<OldBattleEndView>("OldBattleEndView");
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        SetSaved(0, 60);
        const int before = data->GetDiamondsAmount();
        ranks->DoRankPointUpdate();
        const int granted = data->GetDiamondsAmount() - before;
        EXPECT_EQ(endView.DiamondsCollected(), granted);
        seen.insert(granted);
    }
    // Equality checks both the range and that each amount turns up. With three equally likely
    // amounts, 40 draws would miss one of them less than once in a million runs.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // No rank-up, no diamonds.
    SetSaved(0, 0);
    // 0 + 50 stays below 100. The end view must go back to 0 here and not keep the amount of the
    // last rank-up.
    ranks->DoRankPointUpdate();
    EXPECT_EQ(endView.DiamondsCollected(), 0);
}

TEST_F(RankSystemTest, TheLadderIsNeverReadOrClimbedPastItsEnd) {
    struct Case {
        int savedIndex;
        int expectedIndex;
    };
    // The last entry (a ladder that lets it be reached) and indices beyond it or before it
    // (a broken save): no rank-up, the points of this battle kept, an error logged.
    for (const Case& c : {Case{5, 5}, Case{12, 12}, Case{-3, -3}}) {
        SCOPED_TRACE(c.savedIndex);
        // The log keeps the errors of earlier cases, so each case compares with the count taken
        // just before its own update.
        const int errors = logCapture.Count(LogLevel::Error);
        SetSaved(c.savedIndex, 0);
        // No end view is spawned in this test, so the update also has to work with nobody to take
        // the points.
        ranks->DoRankPointUpdate();
        EXPECT_EQ(SavedIndex(), c.expectedIndex);
        EXPECT_EQ(SavedPoints(), 50);
        EXPECT_EQ(logCapture.Count(LogLevel::Error), errors + 1);
    }
    // Lookups clamp to the ladder: its last entry for an index past it, its first before it.
    EXPECT_EQ(ranks->RankConfigAt(12).icon, "rank_5");
    // The entry after rank 5 would be index 6; the lookup stays on the last entry and answers its
    // 300.
    EXPECT_EQ(ranks->PointsToNextRank(5), 300);
    EXPECT_EQ(ranks->RankConfigAt(-1).icon, "rank_0");
    RankUIController& widget = MakeWidget();
    // The icon and the threshold clamp to entry 5, but the label is made from the saved index as
    // it is: 12 + 1 = 13.
    SetSaved(12, 70);
    widget.SetRank();
    EXPECT_EQ(widget.rankImage->Sprite(), "rank_5");
    EXPECT_EQ(widget.currentRankPointsText->GetText(), "70/300");
    EXPECT_EQ(widget.currentRankLvlText->GetText(), "Rank:13");

    // An empty ladder answers an empty entry and ranks nobody up.
    ranks->oldRankConfigs.clear();
    SetSaved(0, 0);
    // The battle's points are still added, 0 + 50, which is where the 50 in the text below comes
    // from.
    ranks->DoRankPointUpdate();
    EXPECT_EQ(SavedIndex(), 0);
    widget.SetRank();
    EXPECT_EQ(widget.currentRankPointsText->GetText(), "50/0");
    // With a threshold of 0 there is no ratio to compute; the bar shows full instead of dividing
    // by zero.
    EXPECT_FLOAT_EQ(widget.rankPointsSlider->Value(), 1.0f);
}

// Rank 2 is labelled one higher, as 3, and fills toward entry 3: 40 of 200 gives a bar value of
// 0.2.
TEST_F(RankSystemTest, TheWidgetShowsTheSavedRankAndAnimatesTheBattlesGain) {
    RankUIController& widget = MakeWidget();
    SetSaved(2, 40);
    widget.SetRank();
    EXPECT_EQ(widget.rankImage->Sprite(), "rank_2");
    EXPECT_EQ(widget.currentRankLvlText->GetText(), "Rank:3");
    EXPECT_EQ(widget.currentRankPointsText->GetText(), "40/200");
    EXPECT_FLOAT_EQ(widget.rankPointsSlider->Value(), 0.2f);

    int completed = 0;
    widget.AnimateRankPoints(40, 90, 2, [&] { ++completed; });
    Step(15);
    // stoi stops at the slash, so this reads the counted number in front of "/200".
    const int midway = std::stoi(widget.currentRankPointsText->GetText());
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 90);
    EXPECT_EQ(completed, 0);
    // 40 steps in all are enough for the count to end; the callback has then run exactly once.
    Step(25);
    EXPECT_EQ(widget.currentRankPointsText->GetText(), "90/200");
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(widget.IsAnimating());

    // No points to add: the callback at once.
    widget.AnimateRankPoints(0, 0, 1, [&] { ++completed; });
    // No Step lies between the call and this check, so the callback must run inside
    // AnimateRankPoints. A caller that waits for it would otherwise hang on a battle without
    // points.
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(widget.currentRankPointsText->GetText(), "0/150");
}

// Going from 80 to 120 on rank 0 crosses the threshold of 100. The bar counts to 100/100, the
// overlay plays with the badge moved into it, and the remaining 20 count up against rank 1's
// threshold of 150.
TEST_F(RankSystemTest, ARankUpPlaysTheOverlayThenTheBarStartsAgainForTheNextRank) {
    RankUIController& widget = MakeWidget();
    // Taken before the animation, since the badge's parent changes while the overlay shows.
    Transform* badgeParent = widget.rankImage->GetTransform().Parent();
    int completed = 0;
    widget.AnimateRankPoints(80, 120, 0, [&] { ++completed; });
    // Polls before each step and gives up after 120, so the checks below see the moment the
    // overlay appears and a rank-up that does not come fails the test instead of looping forever.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120; ++i) {
            if (widget.IsRankUpShowing()) return true;
            Step(1);
        }
        return false;
    }());
    EXPECT_EQ(widget.currentRankPointsText->GetText(), "100/100"); // the bar stops at the threshold
    EXPECT_TRUE(widget.rankUnlockView->Owner().ActiveSelf());
    EXPECT_EQ(widget.rankImage->GetTransform().Parent(), &widget.rankUnlockPlaceholder->GetTransform());
    Step(40); // the pulse: the next rank shows
    EXPECT_EQ(widget.rankImage->Sprite(), "rank_1");
    EXPECT_EQ(widget.currentRankLvlText->GetText(), "Rank:2");
    // The callback belongs to the end of the whole sequence, not to the rank-up, as the 20 points
    // left are still to be counted.
    EXPECT_EQ(completed, 0);
    Step(200);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(widget.IsRankUpShowing());
    EXPECT_EQ(widget.rankImage->GetTransform().Parent(), badgeParent);
    EXPECT_FALSE(widget.rankUnlockView->Owner().ActiveSelf());
    EXPECT_EQ(widget.currentRankPointsText->GetText(), "20/150");

    // A rank-up cut short by hiding the widget gives the badge back to its parent.
    widget.AnimateRankPoints(90, 100, 0, [] {});
    // 90 to 100 lands exactly on the threshold, which already counts as a rank-up.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120; ++i) {
            if (widget.IsRankUpShowing()) return true;
            Step(1);
        }
        return false;
    }());
    // Hidden while the badge sits under the overlay, a separate root. Without the clean-up the
    // badge would stay there and be missing when the widget is shown again.
    widget.Owner().SetActive(false);
    EXPECT_EQ(widget.rankImage->GetTransform().Parent(), badgeParent);
}

// Label and icon come from the same saved index 3, but the label counts from 1 and the icon from
// 0.
TEST_F(RankSystemTest, BadgesShowTheSavedRankAndRandomRanksCoverTheLadder) {
    SetLadder({0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, 5);
    SetSaved(3, 0);
    SceneObject& object = TestScene().CreateObjectWith<RectTransform>("RankBlock", nullptr);
    UI_RankBlock& block = object.AddComponent<UI_RankBlock>();
    block.amountText = TestScene().CreateObjectWith<RectTransform>("Amount", &object).AddComponent<Text>();
    block.icon = TestScene().CreateObjectWith<RectTransform>("Icon", &object).AddComponent<Image>();
    // The fields are set before this step, and the block has filled them in by the end of it.
    Step(1);
    EXPECT_TRUE(block.isInitialized);
    EXPECT_EQ(block.amountText->GetText(), "Rank: 4");
    EXPECT_EQ(block.icon->Sprite(), "rank_3");

    std::set<std::string> names;
    // With ten equally likely ranks, 400 draws practically cannot miss one, so the size check
    // below does not fail by chance.
    for (int i = 0; i < 400; ++i) {
        const Rank rank = ranks->GetRandomRank();
        names.insert(rank.name);
        EXPECT_EQ(rank.maxStarsAmount, 0);
        // Cuts the six characters of "Rank: " and turns the number back into an index: "Rank: 10"
        // must come with the icon "rank_9".
        EXPECT_EQ(rank.icon, "rank_" + std::to_string(std::stoi(rank.name.substr(6)) - 1));
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_TRUE(names.count("Rank: 1") && names.count("Rank: 10"));
}
