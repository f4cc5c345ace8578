/*
 * Checks the player's name and avatar, the profile put together from them, and the pools from
 * which other users are drawn. Updates write to the shared saved game, store it and then raise
 * events; GetPlayerData reads the same record back. Pool lookups go by index and answer with an
 * empty string outside the pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/progression/ActorManager.h"
#include "game/records/GameData.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {

class ActorManagerTest : public ProgressionServiceTest {
protected:
    ActorManagerTest() {
        actors = &TestScene().Spawn<ActorManager>("ActorManager");
        // Both pools hold three entries, so valid indexes run from 0 to 2; the range checks
        // further down depend on this size.
        actors->usernames = {"Hawk", "Viper", "Ghost"};
        actors->defaultProfilePictures = {"avatar_0", "avatar_1", "avatar_2"};
    }
    ActorManager* actors = nullptr;
};

} // namespace

TEST_F(ActorManagerTest, NameChangesAreSavedBeforeTheEventsAreRaised) {
    std::vector<std::string> order;
    Subscription name = actors->OnPlayerUsernameUpdated.Subscribe([&](const std::string& n) {
        // Looked up inside the handler to prove that the new name is already stored when listeners
        // run. Raising the event before saving would let a listener read the old name.
        EXPECT_NE(prefs.GetString("game_data")->find("\"username\":\"Maverick\""), std::string::npos);
        order.push_back("name " + n);
    });
    Subscription profile = actors->OnPlayerProfileUpdated.Subscribe([&] { order.push_back("profile"); });
    actors->UpdatePlayerUsername("Maverick");
    EXPECT_EQ(actors->GetPlayerUsername(), "Maverick");
    EXPECT_EQ(order, (std::vector<std::string>{"name Maverick", "profile"}));
}

TEST_F(ActorManagerTest, AvatarChangesAreSavedAndThePlayerProfileShowsThem) {
    // Starts at -1, which is no valid index, so an event that never came would show.
    int announced = -1;
    Subscription pic = actors->OnPlayerProfilePicUpdated.Subscribe([&](int i) { announced = i; });
    actors->UpdatePlayerProfilePic(2);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(data->GameData().playerProfilePicIndex, 2);
    EXPECT_NE(prefs.GetString("game_data")->find("\"playerProfilePicIndex\":2"), std::string::npos);

    actors->UpdatePlayerUsername("Iceman");
    const ActorManager::ProfileData profile = actors->GetPlayerData();
    EXPECT_EQ(profile.Name, "Iceman");
    EXPECT_EQ(profile.ProfileImage, "avatar_2");
    // This saved game has no missile card chosen, and a profile without cards has a power of 0.
    EXPECT_FALSE(profile.MissileCardInfo.HasCard());
    EXPECT_EQ(profile.Power(), 0);
}

TEST_F(ActorManagerTest, ProfilePowerAndUpgradesAddUpBothCards) {
    ActorManager::ProfileData profile;
    profile.SystemCardInfo = {"ciws", 3, 100, 20};
    profile.MissileCardInfo = {"rocket", 2, 50, 10};
    // Each card adds its base plus level times gain: 100 + 3 * 20 = 160 and 50 + 2 * 10 = 70. The
    // upgrades are the levels added up, 3 + 2 = 5.
    EXPECT_EQ(profile.Power(), 160 + 70);
    EXPECT_EQ(profile.TotalUpgrades(), 5);
    // An emptied card adds nothing, so the other card's 160 is left.
    profile.MissileCardInfo = {};
    EXPECT_EQ(profile.Power(), 160);
}

TEST_F(ActorManagerTest, GeneratedUsersDrawFromThePoolsAndIndexesBeyondThemReadEmpty) {
    Random::InitState(11);
    for (int i = 0; i < 20; ++i) {
        const int name = actors->GetRandomUsernameIndex();
        const int pic = actors->GetRandomProfilePicIndex();
        EXPECT_GE(name, 0);
        EXPECT_LT(name, 3);
        EXPECT_GE(pic, 0);
        EXPECT_LT(pic, 3);
    }
    EXPECT_EQ(actors->GetUsernameByIndex(1), "Viper");
    // Index 3 is one past the end and -1 lies before the start; both must give an empty string
    // rather than read outside the list.
    EXPECT_EQ(actors->GetUsernameByIndex(3), "");
    EXPECT_EQ(actors->GetProfilePicByIndex(-1), "");
    // The player's own avatar index follows the same rule when it lies beyond the pool.
    actors->UpdatePlayerProfilePic(7);
    EXPECT_EQ(actors->GetPlayerProfilePic(), "");
}
