/*
 * Checks the saved duel counts, the star draw, the popup request that waits for the end of a
 * battle, the player profile kept in step with the actor manager, and the rule that decides a
 * duel. Battle results go through the manager into the shared record and from there into the
 * stored text, while the organizer compares kill counts on its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/DuelBattleOrganizer.h"
#include "game/progression/ActorManager.h"
#include "game/records/GameData.h"
#include "tests/game/modes/ModesServiceTest.h"

using namespace engine;

namespace {
class DuelBattleManagerTest : public ModesServiceTest {
protected:
    // Spawns a new manager on each call, so a test calls it once and keeps the reference.
    DuelBattleManager& Duel() { return TestScene().Spawn<DuelBattleManager>("DuelBattleManager"); }
};
} // namespace

TEST_F(DuelBattleManagerTest, WinsAndLossesAreCountedAndSaved) {
    DuelBattleManager& duel = Duel();
    duel.DuelWin();
    duel.DuelLose();
    duel.DuelWin();
    // Three battles counted from -1 end at 2; the two wins also end at 2, counted from 0.
    EXPECT_EQ(data->GameData().duelNumberTotal, 2); // a new record starts at -1
    EXPECT_EQ(data->GameData().duelNumberWon, 2);
    EXPECT_NE(prefs.GetString("game_data")->find("\"duelNumberTotal\":2,\"duelNumberWon\":2"),
              std::string::npos);
}

TEST_F(DuelBattleManagerTest, EarnedStarsAreDrawnInTheRangeWithBothEndsPossible) {
    DuelBattleManager& duel = Duel();
    // Equal ends leave 2 as the one possible result, so this draw needs no seed.
    duel.winStartEarningRange = Vector2(2.0f, 2.0f);
    EXPECT_EQ(duel.GetEarnedStars(), 2);
    duel.winStartEarningRange = Vector2(1.0f, 3.0f);
    Random::InitState(9);
    for (int i = 0; i < 30; ++i) {
        const int stars = duel.GetEarnedStars();
        EXPECT_GE(stars, 1);
        EXPECT_LE(stars, 3);
    }
}

TEST_F(DuelBattleManagerTest, APopupAskedForAfterTheBattleIsShownOnce) {
    DuelBattleManager& duel = Duel();
    duel.Init();
    ActorManager::ProfileData opponent;
    opponent.Name = "Viper";
    duel.OnChallengedOpponent(opponent);
    EXPECT_EQ(duel.chosenOpponentProfileData.Name, "Viper");
    EXPECT_TRUE(duel.ShouldOpenDuelPopupAfterBattle());
    // The test puts no popup in the scene, yet the request is used up, so a later call has nothing
    // left to show.
    duel.TryToShowPopup();
    EXPECT_FALSE(duel.ShouldOpenDuelPopupAfterBattle());
}

TEST_F(DuelBattleManagerTest, ThePlayerProfileFollowsProfileChanges) {
    // Spawned before duel.Init(), so that Init can find it and follow its profile changes.
    ActorManager& actors = TestScene().Spawn<ActorManager>("ActorManager");
    DuelBattleManager& duel = Duel();
    duel.Init();
    actors.UpdatePlayerUsername("Goose");
    EXPECT_EQ(duel.playerProfileData.Name, "Goose");
}

TEST_F(DuelBattleManagerTest, ATieIsALoss) {
    DuelBattleOrganizer& organizer = TestScene().Spawn<DuelBattleOrganizer>("DuelBattleOrganizer");
    organizer.Init();
    // With no kills on either side the score is 0 to 0, which is a tie and so not a win; 3 to 3
    // goes the same way.
    EXPECT_FALSE(organizer.PLayerWins());
    organizer.playerKills = 3;
    organizer.opponentKills = 3;
    EXPECT_FALSE(organizer.PLayerWins());
    organizer.playerKills = 4;
    EXPECT_TRUE(organizer.PLayerWins());
    // Asking who wins does not end the battle.
    EXPECT_FALSE(organizer._battleEnded);
}
