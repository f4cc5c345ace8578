/*
 * Checks how kills, destroyed bases, won duels and attacks, and boss battles turn into coins,
 * loot, stars and gold. A test starts a tally with InitializeUpcomingLevelData, adds its kills and
 * bases, lets CalculateBattleCollectedResources work out the pay, and reads it from
 * currentBattleGameData and from the player's balances. The order matters: initializing clears the
 * counters and the opponent type, so both are set after it. Balances are not cleared with the
 * tally and are compared as differences. The last test leaves the fixture's prices aside and reads
 * those authored in the main scene.
 */
#include "game/battle/BattleGameDataManager.h"

#include <gtest/gtest.h>

#include "game/core/base/SceneAsset.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;
using Brevanta::Base::BaseRemoteSettings;
using Brevanta::BattleGameplay::LevelRemoteSettings;

// All ten prices differ, so a kind paid at another kind's rate shows up in its share. The
// constructor runs anew for each test and sets them all again.
class BattleGameDataTally : public BattleTest {
protected:
    BattleGameDataTally() {
        manager().HelicopterKillCoins = 10;
        manager().JetKillCoins = 20;
        manager().PlaneKillCoins = 30;
        manager().ShipKillCoins = 40;
        manager().BoatKillCoins = 5;
        manager().SmallBoatKillCoins = 3;
        manager().VehicleKillCoins = 7;
        manager().BlimpKillCoins = 50;
        manager().AirBalloonKillCoins = 2;
        // Base coins are drawn from a list; with a single entry each draw gives 100, which makes
        // the sums predictable.
        manager().BaseKillCoins = {100};
    }
    BattleGameDataManager& manager() { return *battleData; }
    DestroyedOpponentUnitsData& units() { return battleData->currentBattleGameData.destroyedUnitsData; }
    void Kill(EnemyTypes kind, int times) {
        for (int i = 0; i < times; ++i)
            manager().IncreaseDestroyedAmount(kind);
    }
};

} // namespace

TEST_F(BattleGameDataTally, EachKindsCounterTakesItsKillsAndTheDebugValuesAddToThem) {
    manager().InitializeUpcomingLevelData(GameplayType::Defence);
    constexpr EnemyTypes kinds[] = {EnemyTypes::FighterJet, EnemyTypes::Helicopter, EnemyTypes::BigPlane,
                                    EnemyTypes::Warship,    EnemyTypes::Boat,       EnemyTypes::SmallBoat,
                                    EnemyTypes::Vehicle,    EnemyTypes::Balloon,    EnemyTypes::Blimp};
    // The count grows with each kind, 1 for the jet up to 9 for the blimp, so two swapped counters
    // cannot both match below.
    int times = 1;
    for (EnemyTypes kind : kinds)
        Kill(kind, times++);
    EXPECT_EQ(units().jetsData.destroyedUnitsAmount, 1);
    EXPECT_EQ(units().helicoptersData.destroyedUnitsAmount, 2);
    EXPECT_EQ(units().planesData.destroyedUnitsAmount, 3);
    EXPECT_EQ(units().shipsData.destroyedUnitsAmount, 4);
    EXPECT_EQ(units().boatsData.destroyedUnitsAmount, 5);
    EXPECT_EQ(units().smallBoatsData.destroyedUnitsAmount, 6);
    EXPECT_EQ(units().vehicles.destroyedUnitsAmount, 7);
    EXPECT_EQ(units().balloons.destroyedUnitsAmount, 8);
    EXPECT_EQ(units().blimps.destroyedUnitsAmount, 9);
    manager().IncreaseDestroyedBasesAmount();
    EXPECT_EQ(units().bases.destroyedUnitsAmount, 1);
    // The debug amounts are added to the kills, not written over them: 2 helicopters become 7, 3
    // planes 9 and 4 ships 6.
    manager().AddDebugValues();
    EXPECT_EQ(units().helicoptersData.destroyedUnitsAmount, 7);
    EXPECT_EQ(units().planesData.destroyedUnitsAmount, 9);
    EXPECT_EQ(units().shipsData.destroyedUnitsAmount, 6);
    // A value outside the enumeration has no counter, so it has to throw instead of landing in
    // another kind's count.
    EXPECT_THROW(manager().IncreaseDestroyedAmount(static_cast<EnemyTypes>(42)), std::out_of_range);
}

TEST_F(BattleGameDataTally, TheTallyPaysEveryKindsCoinsAndTheBossBonus) {
    struct Case {
        BattleOpponentType opponent;
        // Coins for the whole battle: the boss case earns the same 187 for its kills plus a bonus
        // of 1000.
        int expected;
    };
    // 3 helicopters and 1 jet: 30 + 20; every other kind once more: 30 + 40 + 5 + 3 + 7 + 2 + 50.
    for (const Case c : {Case{BattleOpponentType::Bot, 187}, Case{BattleOpponentType::Boss, 1187}}) {
        SCOPED_TRACE(BattleOpponentTypeName(c.opponent));
        manager().InitializeUpcomingLevelData(GameplayType::Defence);
        manager().currentBattleGameData.opponentType = c.opponent;
        Kill(EnemyTypes::Helicopter, 3);
        Kill(EnemyTypes::FighterJet, 1);
        for (EnemyTypes kind :
             {EnemyTypes::BigPlane, EnemyTypes::Warship, EnemyTypes::Boat, EnemyTypes::SmallBoat,
              EnemyTypes::Vehicle, EnemyTypes::Balloon, EnemyTypes::Blimp})
            Kill(kind, 1);
        const int coins = data->GetCoinsAmount();
        manager().CalculateBattleCollectedResources();
        EXPECT_EQ(units().totalCoinsForDestroyedUnits, c.expected);
        EXPECT_EQ(data->GetCoinsAmount(), coins + c.expected);
        // The share is kills times price, 3 * 10, and a boss bonus goes into the total without
        // touching it.
        EXPECT_EQ(units().helicoptersData.collectedCoinsAmount, 30);
        EXPECT_EQ(units().blimps.collectedCoinsAmount, 50);
        EXPECT_EQ(units().bases.collectedCoinsAmount, 0);
        EXPECT_EQ(manager().currentBattleGameData.collectedGoldsAmount, 0); // gold bars are not in play
        EXPECT_EQ(manager().currentBattleGameData.collectedSpeedupsData, nullptr);
    }
}

// A kind's share is its kills over all kills, here 0 over 0. Each share has to come out as 0,
// while the level's full 50 is still reported as the total.
TEST_F(BattleGameDataTally, WithoutKillsEveryLootShareIsZeroAndTheLevelsLootStays) {
    modes.baseSystemActive = true;
    BaseRemoteSettings::config.lootAmountPerLevel = 50;
    manager().InitializeUpcomingLevelData(GameplayType::Defence);
    manager().CalculateBattleCollectedResources();
    EXPECT_EQ(units().totalLootForDestroyedUnits, 50);
    for (const ResourceData* kind : {&units().helicoptersData, &units().planesData, &units().jetsData,
                                     &units().shipsData, &units().boatsData, &units().smallBoatsData})
        EXPECT_EQ(kind->collectedLootAmount, 0);
    EXPECT_EQ(units().totalCoinsForDestroyedUnits, 0);
}

TEST_F(BattleGameDataTally, LootSharesAreTruncatedSeparatelyAndOnlySixKindsGetOne) {
    modes.baseSystemActive = true;
    // 10 does not divide by the three kills, which is what makes the truncation visible.
    BaseRemoteSettings::config.lootAmountPerLevel = 10;
    manager().InitializeUpcomingLevelData(GameplayType::Defence);
    Kill(EnemyTypes::Helicopter, 1);
    Kill(EnemyTypes::FighterJet, 1);
    Kill(EnemyTypes::Vehicle, 1); // counts toward the shares, gets none
    manager().CalculateBattleCollectedResources();
    EXPECT_EQ(units().helicoptersData.collectedLootAmount, 3); // 1/3 of 10
    EXPECT_EQ(units().jetsData.collectedLootAmount, 3);
    EXPECT_EQ(units().vehicles.collectedLootAmount, 0);
    // The total is the level's loot and not the sum of the shares, which is 3 + 3 = 6 here.
    EXPECT_EQ(units().totalLootForDestroyedUnits, 10);

    modes.baseSystemActive = false; // without base building there is no loot
    manager().InitializeUpcomingLevelData(GameplayType::Defence);
    Kill(EnemyTypes::Helicopter, 2);
    manager().CalculateBattleCollectedResources();
    EXPECT_EQ(units().totalLootForDestroyedUnits, 0);
    EXPECT_EQ(units().helicoptersData.collectedLootAmount, 0);
}

TEST_F(BattleGameDataTally, BaseCoinsAreDrawnPerBaseAndARevengeAttackMultipliesThem) {
    struct Case {
        bool pvp;
        bool revenge;
        GameplayType type;
        int expected;
    };
    // Two bases at 100 each give 200. Only the row with PvP available, a revenge and an attack
    // together gets 300, half as much again; each of the others has one of the three missing.
    const Case cases[] = {{false, true, GameplayType::Attack, 200},
                          {true, false, GameplayType::Attack, 200},
                          {true, true, GameplayType::Attack, 300},
                          {true, true, GameplayType::Defence, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(GameplayTypeName(c.type), c.pvp ? " pvp" : "", c.revenge ? " revenge" : ""));
        LevelRemoteSettings::config.pvpModeAvailable = c.pvp;
        modes.revenge = c.revenge;
        manager().InitializeUpcomingLevelData(c.type);
        manager().IncreaseDestroyedBasesAmount();
        manager().IncreaseDestroyedBasesAmount();
        manager().CalculateBattleCollectedResources();
        EXPECT_EQ(units().totalCoinsForDestroyedUnits, c.expected);
    }
}

TEST_F(BattleGameDataTally, StarsComeFromAWonDuelOrAttackAndWaitOnTheLeaderboard) {
    modes.duelStars = 11;
    modes.attackStars = 17;
    struct Case {
        GameplayType type;
        bool duelWon;
        bool attackWon;
        int stars;
    };
    // Each mode looks at its own victory flag: a duel with just the attack flag set earns 0, and a
    // defence battle earns 0 even with both set.
    const Case cases[] = {{GameplayType::Duel, true, false, 11},
                          {GameplayType::Duel, false, true, 0},
                          {GameplayType::Attack, false, true, 17},
                          {GameplayType::Attack, true, false, 0},
                          {GameplayType::Defence, true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(GameplayTypeName(c.type), c.duelWon ? " duel won" : "",
                                 c.attackWon ? " attack won" : ""));
        // -1 is an amount no case earns. Finding it unchanged afterwards shows that nothing was
        // passed on, which is the rule when 0 stars were collected.
        progression.stars = -1;
        modes.duelPlayerWins = c.duelWon;
        modes.attackPlayerWins = c.attackWon;
        manager().InitializeUpcomingLevelData(c.type);
        manager().CalculateBattleCollectedResources();
        EXPECT_EQ(manager().currentBattleGameData.collectedStarsAmount, c.stars);
        EXPECT_EQ(progression.stars, c.stars == 0 ? -1 : c.stars);
    }
}

TEST_F(BattleGameDataTally, ABossBattlePaysItsGoldOnlyWithGoldBarsInPlay) {
    flow.bossGold = 33;
    for (bool premium : {false, true}) {
        SCOPED_TRACE(premium ? "gold bars" : "no gold bars");
        ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = premium;
        const int gold = data->GetGoldsAmount();
        manager().InitializeUpcomingLevelData(GameplayType::Defence);
        manager().currentBattleGameData.opponentType = BattleOpponentType::Boss;
        manager().CalculateBattleCollectedResources();
        EXPECT_EQ(manager().currentBattleGameData.collectedGoldsAmount, premium ? 33 : 0);
        EXPECT_EQ(data->GetGoldsAmount(), gold + (premium ? 33 : 0));
    }
    manager().InitializeUpcomingLevelData(GameplayType::Defence); // a bot opponent earns none
    // Gold bars are still in play after the loop and the boss gold is still 33, so the zero comes
    // from the opponent.
    EXPECT_EQ(manager().GetCollectedGoldsAmountForLevel(), 0);
}

TEST_F(BattleGameDataTally, TheMainSceneAssetGivesEveryKindItsOwnKillCoins) {
    auto loaded = SceneAsset::Load("scenes/MainScene", "Home scene values");
    ASSERT_TRUE(loaded.Ok());
    SceneAsset values = std::move(loaded).Value();
    // A second manager takes the authored values, since the fixture's own already carries the test
    // prices.
    BattleGameDataManager& fresh = TestScene().Spawn<BattleGameDataManager>("Authored");
    values.Apply(fresh);
    ASSERT_TRUE(values.Ok()) << values.ErrorMessage();
    std::vector<int> coins;
    // Walks the kinds by number, which needs them to run without gaps from 0 and Blimp to be the
    // last; a kind added after it would go unchecked.
    for (int kind = 0; kind <= static_cast<int>(EnemyTypes::Blimp); ++kind) {
        coins.push_back(fresh.KillCoinsOf(static_cast<EnemyTypes>(kind)));
        EXPECT_GT(coins.back(), 0) << EnemyTypesName(static_cast<EnemyTypes>(kind));
    }
    // adjacent_find compares neighbours, so equal prices must first be sorted next to each other.
    std::sort(coins.begin(), coins.end());
    EXPECT_EQ(std::adjacent_find(coins.begin(), coins.end()), coins.end()); // no two kinds alike
    EXPECT_FALSE(fresh.BaseKillCoins.empty());
}
