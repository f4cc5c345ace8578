// The player's loop through the real home scene: the mission map's start button starts a battle,
// the battle (played here by the test, as the battle scene would end it) ends on the results
// screen, which counts up, multiplies for a video and goes home, where the map has moved on.
// The taps are the runner's autopilot steps for the mission map and the results screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/ProfileDataUIVisualiser.h"
#include "game/progression/autopilot/ResultsAutopilot.h"
#include "game/progression/map/MapManager.h"
#include "tests/game/home/flow/FlowFixture.h"

using namespace flow_test;

namespace {

class ResultsRoad : public FlowTest {
protected:
    // Runs the autopilot for `battles` battles; each battle that loads is won (or lost) at once,
    // as the battle scene would end it.
    void Play(ResultsAutopilot& autopilot, bool win, int frameLimit = 40000) {
        bool inBattle = false;
        for (int frame = 0; frame < frameLimit && !autopilot.IsDone(); ++frame) {
            Step(1);
            if (PlayThroughUnlockReveal()) continue; // cards the wins unlock are revealed on the way home
            autopilot.Step();
            if (!inBattle && IsBattleLoaded() && Game().IsBattling() && !IsEndScreenOpen()) {
                inBattle = true;
                Game().BattleSceneLoaded();
                if (win)
                    Game().BattleCompleted(GameplayType::Defence);
                else
                    Game().BattleFailed(GameplayType::Defence);
            }
            if (inBattle && !IsBattleSceneThere()) inBattle = false;
            if (autopilot.IsDone()) break;
        }
    }
    std::vector<std::string> printed;
};

} // namespace

TEST_F(ResultsRoad, BattlesFromTheMapEndOnTheResultsScreenAndTheMapMovesOnWithTheSavedTotals) {
    BootAtLevel(3);
    EXPECT_EQ(MapManager::Instance()->currentLevelIndex, 3);
    ResultsAutopilot autopilot(input, 3, true, [&](const std::string& line) { printed.push_back(line); });
    Play(autopilot, true);
    ASSERT_TRUE(autopilot.IsDone());
    EXPECT_TRUE(autopilot.Failures().empty()) << autopilot.Failures().front();
    ASSERT_EQ(autopilot.Lines().size(), 3u);
    EXPECT_TRUE(autopilot.AllWon());
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ResultsAutopilot::BattleLine& line = autopilot.Lines()[i];
        EXPECT_EQ(line.mission, 4 + static_cast<int>(i));
        EXPECT_TRUE(line.multiplied); // the scripted video is there and rewards
        EXPECT_TRUE(line.missionMovedOn);
    }
    // 25 points a battle on thresholds 50, 75, ...: 25, then a rank-up keeping 0, then 25.
    EXPECT_EQ(autopilot.Lines()[0].shownRankPoints, 25);
    EXPECT_EQ(autopilot.Lines()[1].shownRank, 2);
    EXPECT_EQ(autopilot.Lines()[1].shownRankPoints, 0);
    EXPECT_EQ(autopilot.Lines()[2].shownRankPoints, 25);
    EXPECT_TRUE(autopilot.SavedGameMatches());
    EXPECT_EQ(Data().GetTotalLevelNumber(), 6);
    EXPECT_EQ(MapManager::Instance()->currentLevelIndex, 6);
    EXPECT_EQ(InterstitialRequests(), 0u); // every battle took the video
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[1].rfind("autoplay: battle mission 5 Defence won: coins 0 (multiplied)", 0), 0u)
        << printed[1];
}

TEST_F(ResultsRoad, WithoutTheVideoTheRoundContinuesWithTheInterstitialAndALossLeavesTheMission) {
    BootAtLevel(6);
    ResultsAutopilot autopilot(input, 1, false, [](const std::string&) {});
    Play(autopilot, true);
    ASSERT_TRUE(autopilot.Failures().empty()) << autopilot.Failures().front();
    EXPECT_FALSE(autopilot.Lines()[0].multiplied);
    EXPECT_EQ(InterstitialRequests(), 1u); // leaving from the first interstitial level on
    EXPECT_EQ(MapManager::Instance()->currentLevelIndex, 7);

    ResultsAutopilot lost(input, 1, true, [](const std::string&) {});
    Play(lost, false);
    ASSERT_TRUE(lost.Failures().empty()) << lost.Failures().front();
    EXPECT_FALSE(lost.Lines()[0].won);
    EXPECT_TRUE(lost.Lines()[0].missionMovedOn); // it stayed
    EXPECT_EQ(MapManager::Instance()->currentLevelIndex, 7);
    EXPECT_FALSE(lost.AllWon());
}

TEST_F(ResultsRoad, ARunOfBattlesLeavesNoGrowthBehindFromTheSecondOn) {
    BootAtLevel(3);
    std::vector<std::size_t> objects;
    std::vector<int> liveTweens;
    std::vector<std::size_t> routines;
    for (int battle = 0; battle < 6; ++battle) {
        ResultsAutopilot autopilot(input, 1, battle % 2 == 0, [](const std::string&) {});
        Play(autopilot, true);
        ASSERT_TRUE(autopilot.Failures().empty()) << autopilot.Failures().front();
        Step(30);
        objects.push_back(sceneManager.GetSceneByName("MainScene")->ObjectCount());
        liveTweens.push_back(tweens.ActiveCount());
        routines.push_back(sceneManager.Routines().RunningCount());
    }
    for (std::size_t i = 2; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(objects[i], objects[i - 2]); // a multiplied and a plain battle alternate
        EXPECT_LE(liveTweens[i], liveTweens[1]);
        EXPECT_EQ(routines[i], routines[i - 2]);
    }
}

TEST_F(ResultsRoad, TheDuelResultsShowTheDuelsPlayerAndOpponentOnTheHomeScenesProfileCards) {
    BootAtLevel(3);
    DuelBattleManager* duel = DuelBattleManager::Instance();
    ASSERT_NE(duel, nullptr);
    duel->playerProfileData.Name = "Ace";
    duel->chosenOpponentProfileData.Name = "Viper";
    OldBattleEndView* view = OldBattleEndView::Instance();
    view->Show(0.0f);
    view->WinScreen(GameplayType::Duel);
    const auto nameOn = [](const engine::Handle<engine::SceneObject>& panel) {
        const ProfileDataUIVisualiser* card = panel->GetComponent<ProfileDataUIVisualiser>();
        return card != nullptr ? card->nameField->GetText() : std::string("no card");
    };
    ASSERT_EQ(view->playerProfileDataUIVisualisers.size(), 1u);
    EXPECT_EQ(nameOn(view->playerProfileDataUIVisualisers[0]), "Ace");
    EXPECT_EQ(nameOn(view->opponentProfileDataUIVisualisers[0]), "Viper");
    EXPECT_TRUE(view->playerProfileDataUIVisualisers[0]->ActiveInHierarchy());
}
