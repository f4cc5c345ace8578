/*
 * Checks how DataManager keeps the player's records in memory and in the prefs store. Tests take a
 * manager from Manager(), act on it, then look at the stored text or call Restart() for a manager
 * that must rely on what was stored. Load calls answer true when they had to create a new record
 * and false when they found one. The game record must be loaded explicitly before use, whereas the
 * strategy and small records are created on first access. Handlers that read the store while an
 * event is raised prove that saving comes first.
 */
#include "game/core/save/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/save/DataManagerFields.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/ArmoryData.h"
#include "game/records/ArmoryRecords.h"
#include "game/records/GameData.h"
#include "game/records/LeaderboardCache.h"
#include "game/records/ShopData.h"
#include "game/records/SmallRecords.h"
#include "game/records/StrategyData.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/support/JsonKeys.h"

using engine::Json;
using engine::LogLevel;

namespace {

// Records every value a signal carries, and what was stored when it was raised.
template <class T> struct Recorder {
    std::vector<T> values;
    std::vector<std::string> storedAtEmit;
};

} // namespace

using DataManagerTest = SaveTest;

TEST_F(DataManagerTest, FirstStartOnAnEmptyStoreSavesANewGameAtOnce) {
    DataManager& data = Manager();
    // Getting the manager loads nothing by itself; the game record exists only after LoadGameData.
    EXPECT_FALSE(data.IsGameDataLoaded());
    EXPECT_TRUE(data.LoadGameData());
    EXPECT_TRUE(data.IsGameDataLoaded());

    const Json saved = StoredJson(PrefsKeys::GAME_DATA);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["coinsAmount"], 500);
    EXPECT_EQ(saved["username"], TranslatedYou);
    EXPECT_EQ(saved["duelNumberTotal"], -1);
    EXPECT_EQ(saved["totalNumberOfAttackGameModeSessions"], -1);
    // The whole list is compared, so a field added to, removed from or renamed in the saved game
    // has to be changed here too. Renaming one also means that older saves no longer fill it,
    // since fields are matched by name.
    EXPECT_EQ(Keys(saved), (std::vector<std::string>{"coinsAmount",
                                                     "xpAmount",
                                                     "diamondsAmount",
                                                     "goldAmount",
                                                     "skipitsAmount",
                                                     "username",
                                                     "duelNumberTotal",
                                                     "duelNumberWon",
                                                     "leagueIndex",
                                                     "oldRankIndex",
                                                     "rankPoints",
                                                     "baseLevel",
                                                     "levelNumber",
                                                     "attackLevelNumber",
                                                     "bossLevelNumber",
                                                     "bonusLevelNumber",
                                                     "totalLevelNumber",
                                                     "totalNumberOfAttackGameModeSessions",
                                                     "totalNumberOfDefenceGameModeSessions",
                                                     "completedBossLevelsAmount",
                                                     "completedBonusLevelsAmount",
                                                     "playerProfilePicIndex",
                                                     "MusicEnabled",
                                                     "SFXEnabled",
                                                     "HapticEnabled",
                                                     "armoryData",
                                                     "homeBaseData",
                                                     "shopData",
                                                     "skillData",
                                                     "fortuneWheelData",
                                                     "dailyRewardsData"}));
    for (const char* nested :
         {"armoryData", "homeBaseData", "shopData", "skillData", "fortuneWheelData", "dailyRewardsData"}) {
        SCOPED_TRACE(nested);
        EXPECT_TRUE(saved[nested].is_object());
    }
    // Each card is stored under its id with "_data" added, so "ciws" is found as "ciws_data".
    for (std::string_view id : ArmoryCardIds)
        EXPECT_TRUE(saved["armoryData"][std::string(id) + "_data"].is_object());
    EXPECT_EQ(saved["armoryData"]["missilesAmount"], -1);
    EXPECT_TRUE(saved["armoryData"]["TemporaryEquippedArmoryCardInfos"].empty());
    // These names follow no single pattern, so they are spelled out instead of being built from
    // ids.
    for (const char* offer :
         {"everything_offer_data", "spreadgun_offer_data", "grouped_guns1_data", "grouped_guns2_data",
          "grouped_guns3_data", "boosters_offer_data", "rvChestData", "dailyOfferData"})
        EXPECT_TRUE(saved["shopData"][offer].is_object()) << offer;
    EXPECT_EQ(saved["fortuneWheelData"]["rvSpinsLeft"], -1);

    // The record in memory is the one that was saved.
    EXPECT_EQ(engine::ToJsonText(data.GameData()), Stored(PrefsKeys::GAME_DATA));
}

TEST_F(DataManagerTest, ASecondRunLoadsTheSaveInsteadOfCreatingOne) {
    ASSERT_TRUE(Manager().LoadGameData());
    // The update saves by itself, so no explicit save is needed before the restart: 500 + 25 =
    // 525.
    Manager().UpdateCoinsAmount(25);
    DataManager& next = Restart();
    // False: the stored game was found, so the starting coins are not handed out a second time.
    EXPECT_FALSE(next.LoadGameData());
    EXPECT_EQ(next.GetCoinsAmount(), 525);
    EXPECT_EQ(next.GameData().username, TranslatedYou);
}

TEST_F(DataManagerTest, ReadingTheSavedGameBeforeItIsLoadedIsRefused) {
    DataManager& data = Manager();
    // Not only getters: the list also holds calls that change or save the game. Each must throw
    // before it touches anything.
    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"GameData", [&] { (void)data.GameData(); }},
        {"GetCoinsAmount", [&] { (void)data.GetCoinsAmount(); }},
        {"UpdateCoinsAmount", [&] { data.UpdateCoinsAmount(1); }},
        {"SaveGameData", [&] { (void)data.SaveGameData(); }},
        {"GetShopData", [&] { (void)data.GetShopData(); }},
        {"IncreaseLevelNumber", [&] { data.IncreaseLevelNumber(); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        try {
            read();
            // Reached only when the call returned normally, which would mean it worked on a game
            // that was never loaded.
            ADD_FAILURE() << "no error";
        } catch (const GameLogicException& e) {
            EXPECT_STREQ(e.what(), DataManager::GameDataNotLoadedMessage);
        }
    }
    // The refused changes and saves must leave no record behind, or the next start would take it
    // for an existing game.
    EXPECT_FALSE(prefs.HasKey(PrefsKeys::GAME_DATA));
}

// Lets saves written with a different set of fields still load. What the text lacks keeps the
// value of a new record, and what the record does not know is dropped.
TEST_F(DataManagerTest, StoredTextKeepsNewRecordValuesForMissingKeysAndIgnoresUnknownOnes) {
    ASSERT_TRUE(prefs
                    .SetString(PrefsKeys::GAME_DATA,
                               R"({"coinsAmount":42,"retiredField":[1,2],"armoryData":{"missilesAmount":3}})")
                    .Ok());
    DataManager& data = Manager();
    EXPECT_FALSE(data.LoadGameData());
    const GameData& game = data.GameData();
    EXPECT_EQ(game.coinsAmount, 42);
    EXPECT_EQ(game.duelNumberTotal, -1);
    EXPECT_EQ(game.totalNumberOfAttackGameModeSessions, -1);
    // The plain default of the record, not the translated name: translation belongs to creating a
    // new game, and this one was loaded.
    EXPECT_EQ(game.username, "YOU");
    EXPECT_EQ(game.armoryData.missilesAmount, 3);
    EXPECT_EQ(game.fortuneWheelData.rvSpinsLeft, -1);
    // Absent and unknown keys are not damage, so there is neither an error nor a backup copy,
    // unlike a value of the wrong kind.
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 0);
    EXPECT_FALSE(prefs.HasKey(PrefsKeys::CorruptKey(PrefsKeys::GAME_DATA)));
}

TEST_F(DataManagerTest, CurrencyUpdatesAddSignedDeltasSaveAndThenRaiseTheirEvent) {
    // Member pointers let the same steps run for all four currencies. A row must name the update,
    // getter, event and stored field of one currency, since the checks compare them with each
    // other.
    struct Currency {
        const char* name;
        void (DataManager::*update)(int);
        int (DataManager::*get)() const;
        engine::Signal<int> DataManager::*event;
        const char* field;
    };
    const Currency currencies[] = {
        {"coins", &DataManager::UpdateCoinsAmount, &DataManager::GetCoinsAmount, &DataManager::OnCoinsUpdate,
         "coinsAmount"},
        {"gold", &DataManager::UpdateGoldAmount, &DataManager::GetGoldsAmount, &DataManager::OnGoldUpdate,
         "goldAmount"},
        {"diamonds", &DataManager::UpdateDiamondsAmount, &DataManager::GetDiamondsAmount,
         &DataManager::OnDiamondsUpdate, "diamondsAmount"},
        {"skip-its", &DataManager::UpdateSkipitsAmount, &DataManager::GetSkipitsAmount,
         &DataManager::OnSkipItsUpdate, "skipitsAmount"},
    };
    DataManager& data = LoadedManager();
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.name);
        const int start = (data.*c.get)();
        std::vector<int> raised;
        std::vector<Json> storedAtEmit;
        // The handler reads the store while the event is being raised. If the manager raised the
        // event before saving, storedAtEmit would hold the amount from before the update.
        engine::Subscription sub = (data.*c.event).Subscribe([&](int amount) {
            raised.push_back(amount);
            storedAtEmit.push_back(StoredJson(PrefsKeys::GAME_DATA)[c.field]);
        });
        // Not refused below zero: affordability is the caller's check.
        (data.*c.update)(-start - 200);
        (data.*c.update)(350);
        EXPECT_EQ((data.*c.get)(), 150);
        EXPECT_EQ(raised, (std::vector<int>{-200, 150}));
        EXPECT_EQ(storedAtEmit, (std::vector<Json>{-200, 150}));
    }
    // The restart has to come before the loop: it loads the saved game, and Manager() then hands
    // out that same manager, so the amounts below come from the store.
    EXPECT_EQ(Restart().LoadGameData(), false);
    for (const Currency& c : currencies)
        EXPECT_EQ((Manager().*c.get)(), 150) << c.name;
}

TEST_F(DataManagerTest, IncreaseLevelNumberCountsTheRunningBattlesOpponentTypeThenTheTotal) {
    struct Case {
        const char* name;
        BattleOpponentType type;
        int level;
        int boss;
        int bonus;
    };
    // The columns hold the expected counters after one increase from zero. A type outside the
    // known ones raises none of the three, yet the total still goes to 1.
    const Case cases[] = {
        {"bot", BattleOpponentType::Bot, 1, 0, 0},
        {"bonus", BattleOpponentType::Bonus, 0, 0, 1},
        {"boss", BattleOpponentType::Boss, 0, 1, 0},
        {"unknown", static_cast<BattleOpponentType>(5), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the store before the restart makes each case start from a new game with all
        // counters at 0.
        prefs.DeleteAll().Ok();
        DataManager& data = Restart();
        ASSERT_TRUE(data.LoadGameData());
        opponentType = c.type;
        std::vector<int> totals;
        // The event carries the total level number, not the counter of the opponent type. That is
        // why even the unknown type reports 1.
        engine::Subscription sub = data.OnLevelUpdated.Subscribe([&](int total) { totals.push_back(total); });
        data.IncreaseLevelNumber();
        EXPECT_EQ(totals, (std::vector<int>{1}));
        const Json saved = StoredJson(PrefsKeys::GAME_DATA);
        EXPECT_EQ(saved["levelNumber"], c.level);
        EXPECT_EQ(saved["bossLevelNumber"], c.boss);
        EXPECT_EQ(saved["bonusLevelNumber"], c.bonus);
        EXPECT_EQ(saved["totalLevelNumber"], 1);
    }
}

TEST_F(DataManagerTest, WithoutABattleRecordLevelsCountAsBotLevels) {
    // With no battle record registered there is nobody to ask for the opponent type. The manager
    // then falls back to the bot counter and logs a warning instead of failing.
    GameServices::Unregister<IBattleRecord>(battleRecord);
    DataManager& data = LoadedManager();
    data.IncreaseLevelNumber();
    EXPECT_EQ(data.GetLevelNumber(), 1);
    EXPECT_EQ(data.GetTotalLevelNumber(), 1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "opponent type"));
}

TEST_F(DataManagerTest, DecreaseLevelNumberStopsAtZeroAndStillRaisesTheEvent) {
    DataManager& data = LoadedManager();
    for (BattleOpponentType type :
         {BattleOpponentType::Bot, BattleOpponentType::Bonus, BattleOpponentType::Boss}) {
        opponentType = type;
        std::vector<int> totals;
        engine::Subscription sub = data.OnLevelUpdated.Subscribe([&](int total) { totals.push_back(total); });
        // Both the counter and the total are already 0 here. They must not become -1, and
        // listeners are still told the total of 0.
        data.DecreaseLevelNumber();
        EXPECT_EQ(totals, (std::vector<int>{0}));
    }
    EXPECT_EQ(data.GetLevelNumber(), 0);
    EXPECT_EQ(data.GetBossLevelNumber(), 0);
    EXPECT_EQ(data.GetBonusLevelNumber(), 0);
    EXPECT_EQ(data.GetTotalLevelNumber(), 0);

    // These edits go straight into the live record and are not saved until DecreaseLevelNumber
    // stores the game.
    data.GameData().bossLevelNumber = 3;
    data.GameData().levelNumber = 4;
    data.GameData().totalLevelNumber = 7;
    opponentType = BattleOpponentType::Boss;
    // Only the boss counter and the total move: boss 3 to 2, total 7 to 6, while the bot level
    // stays 4.
    data.DecreaseLevelNumber();
    const Json saved = StoredJson(PrefsKeys::GAME_DATA);
    EXPECT_EQ(saved["bossLevelNumber"], 2);
    EXPECT_EQ(saved["levelNumber"], 4);
    EXPECT_EQ(saved["totalLevelNumber"], 6);
}

TEST_F(DataManagerTest, CounterOperationsChangeTheirFieldAndSave) {
    // One row per operation, with the single stored field it may change.
    struct Case {
        const char* name;
        std::function<void(DataManager&)> change;
        const char* field;
        int expected; // from a start of 2 in every counter
    };
    const std::vector<Case> cases = {
        {"IncreaseDefaultLevelNumber", [](DataManager& d) { d.IncreaseDefaultLevelNumber(); }, "levelNumber",
         3},
        {"IncreaseBossLevelNumber", [](DataManager& d) { d.IncreaseBossLevelNumber(); }, "bossLevelNumber",
         3},
        {"IncreaseBonusLevelNumber", [](DataManager& d) { d.IncreaseBonusLevelNumber(); }, "bonusLevelNumber",
         3},
        {"IncreaseAttackLevelNumber", [](DataManager& d) { d.IncreaseAttackLevelNumber(); },
         "attackLevelNumber", 3},
        {"DecreaseDefaultLevelNumber", [](DataManager& d) { d.DecreaseDefaultLevelNumber(); }, "levelNumber",
         1},
        {"DecreaseBossLevelNumber", [](DataManager& d) { d.DecreaseBossLevelNumber(); }, "bossLevelNumber",
         1},
        {"DecreaseBonusLevelNumber", [](DataManager& d) { d.DecreaseBonusLevelNumber(); }, "bonusLevelNumber",
         1},
        {"IncreaseTotalLevelNumber", [](DataManager& d) { d.IncreaseTotalLevelNumber(); }, "totalLevelNumber",
         3},
        {"DecreaseTotalLevelNumber", [](DataManager& d) { d.DecreaseTotalLevelNumber(); }, "totalLevelNumber",
         1},
        {"SetLevelNum", [](DataManager& d) { d.SetLevelNum(17); }, "levelNumber", 17},
        {"ResetLevelNumber", [](DataManager& d) { d.ResetLevelNumber(); }, "levelNumber", 0},
        {"SetPlayerRankPoints", [](DataManager& d) { d.SetPlayerRankPoints(240); }, "rankPoints", 240},
        {"IncreasePlayerOldRank", [](DataManager& d) { d.IncreasePlayerOldRank(); }, "oldRankIndex", 3},
        {"IncreasePlayerLeague", [](DataManager& d) { d.IncreasePlayerLeague(); }, "leagueIndex", 3},
        {"IncreaseBaseLevel", [](DataManager& d) { d.IncreaseBaseLevel(); }, "baseLevel", 3},
    };
    DataManager& data = LoadedManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData& game = data.GameData();
        // Starting from 2 keeps the outcomes apart: an increase gives 3, a decrease 1 and a reset
        // 0, so a call that did nothing would show.
        for (int* counter : {&game.levelNumber, &game.bossLevelNumber, &game.bonusLevelNumber,
                             &game.attackLevelNumber, &game.totalLevelNumber, &game.rankPoints,
                             &game.oldRankIndex, &game.leagueIndex, &game.baseLevel})
            *counter = 2;
        // Writing to the record does not store it, so the start values are saved first. Otherwise
        // they would show up as changes made by the operation.
        ASSERT_TRUE(data.SaveGameData());
        const Json before = StoredJson(PrefsKeys::GAME_DATA);
        // These are the single steps. IncreaseDefaultLevelNumber, for one, must leave
        // totalLevelNumber alone, whereas IncreaseLevelNumber moves both.
        c.change(data);
        Json after = StoredJson(PrefsKeys::GAME_DATA);
        EXPECT_EQ(after[c.field], c.expected);
        // Puts the old value back into the one field that may differ. If the two objects are still
        // unequal, the operation touched something else.
        after[c.field] = before[c.field];
        EXPECT_EQ(after, before) << "only " << c.field << " changed";
    }
}

TEST_F(DataManagerTest, LeagueAndBaseLevelEventsFollowTheirSave) {
    DataManager& data = LoadedManager();
    // A value other than 0, so that "loot 0" in the event below shows that raising the base level
    // emptied it.
    data.SetCurrentBaseFilledLoot(35);
    std::vector<std::string> seen;
    engine::Subscription league = data.OnPlayerLeagueUpdated.Subscribe([&](int index) {
        seen.push_back(
            engine::Str("league ", index, " saved ", StoredJson(PrefsKeys::GAME_DATA)["leagueIndex"].dump()));
    });
    // The fallback of -1 tells a key that is absent from one that was set to 0. By the time this
    // event is raised, both the new level and the emptied loot are stored.
    engine::Subscription base = data.OnBaseLevelUpdated.Subscribe([&](int level) {
        seen.push_back(engine::Str("base ", level, " saved ",
                                   StoredJson(PrefsKeys::GAME_DATA)["baseLevel"].dump(), " loot ",
                                   prefs.GetIntOr(PrefsKeys::CURRENT_BASE_FILLED_LOOT, -1)));
    });
    data.IncreasePlayerLeague();
    data.IncreaseBaseLevel();
    EXPECT_EQ(seen, (std::vector<std::string>{"league 1 saved 1", "base 1 saved 1 loot 0"}));
    EXPECT_EQ(data.GetBaseLevel(), 1);
}

// Sets the level and the total to the same number and asks the game flow to open home. Unlike the
// other level operations it leaves the store alone.
TEST_F(DataManagerTest, ForceSetLevelNumberRaisesTheEventAndOpensHomeWithoutSaving) {
    DataManager& data = LoadedManager();
    const std::string before = Stored(PrefsKeys::GAME_DATA);
    std::vector<int> totals;
    engine::Subscription sub = data.OnLevelUpdated.Subscribe([&](int total) { totals.push_back(total); });
    data.ForceSetLevelNumber(12);
    EXPECT_EQ(totals, (std::vector<int>{12}));
    EXPECT_EQ(openHomeCalls, 1);
    EXPECT_EQ(data.GetLevelNumber(), 12);
    EXPECT_EQ(data.GetTotalLevelNumber(), 12);
    EXPECT_EQ(Stored(PrefsKeys::GAME_DATA), before);

    // The next save of the game takes the values along.
    data.UpdateCoinsAmount(0);
    EXPECT_EQ(StoredJson(PrefsKeys::GAME_DATA)["totalLevelNumber"], 12);

    // Without a game flow home cannot be opened. The numbers are set all the same, and a warning
    // names the call.
    GameServices::Unregister<IGameFlow>(gameFlow);
    data.ForceSetLevelNumber(3);
    EXPECT_EQ(data.GetLevelNumber(), 3);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "ForceSetLevelNumber"));
}

TEST_F(DataManagerTest, FilledLootIsCreatedAsZeroOnFirstRead) {
    // The filled loot has its own integer key outside the game record, so it can be read and set
    // without LoadGameData.
    DataManager& data = Manager();
    EXPECT_FALSE(prefs.HasKey(PrefsKeys::CURRENT_BASE_FILLED_LOOT));
    EXPECT_EQ(data.GetCurrentBaseFilledLoot(), 0);
    // The read itself stored the 0; a getter that writes is expected here.
    EXPECT_EQ(prefs.GetInt(PrefsKeys::CURRENT_BASE_FILLED_LOOT), 0);
    data.SetCurrentBaseFilledLoot(120);
    EXPECT_EQ(Restart().GetCurrentBaseFilledLoot(), 120);

    // Not an integer: reported, and counted from 0 again.
    ASSERT_TRUE(prefs.SetString(PrefsKeys::CURRENT_BASE_FILLED_LOOT, "lots").Ok());
    EXPECT_EQ(Manager().GetCurrentBaseFilledLoot(), 0);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "current_base_filled_loot"));
    EXPECT_EQ(prefs.GetInt(PrefsKeys::CURRENT_BASE_FILLED_LOOT), 0);
}

TEST_F(DataManagerTest, ShopRecordIsTheLiveNestedRecordAndSavingReplacesIt) {
    DataManager& data = LoadedManager();
    // Compares addresses: GetShopData hands out the record inside the game, not a copy, so changes
    // made through it go along with the next save.
    EXPECT_EQ(&data.GetShopData(), &data.GameData().shopData);
    ShopData shop;
    shop.spreadgun_offer_data.isPurchased = true;
    shop.rvChestData.usedAmount = 3;
    // The given record is copied over the nested one, and the game is saved as a whole, so the
    // shop does not get a key of its own.
    EXPECT_TRUE(data.SaveShopData(shop));
    EXPECT_EQ(data.GetShopData(), shop);
    EXPECT_EQ(StoredJson(PrefsKeys::GAME_DATA)["shopData"]["spreadgun_offer_data"]["isPurchased"], true);
}

TEST_F(DataManagerTest, NestedRecordsAreReachedAndReplacedByFieldName) {
    DataManager& data = LoadedManager();
    GameData& game = data.GameData();

    // The name is the full field name, "ciws_data", while FindCardData takes the id without the
    // ending. Both must lead to the same object.
    CardData& ciws = DataManager::GetDataByName<CardData>(game.armoryData, "ciws_data");
    EXPECT_EQ(&ciws, game.armoryData.FindCardData("ciws"));
    CardData bought;
    bought.isPurchased = true;
    bought.currentUpgradeLevel = 4;
    // Answers the record that holds the field, not the field itself, as the address check shows.
    ArmoryData& armory = DataManager::SetDataByName(game.armoryData, "helper2_data", bought);
    EXPECT_EQ(&armory, &game.armoryData);
    EXPECT_EQ(*game.armoryData.FindCardData("helper2"), bought);

    ShopOfferData& offer = DataManager::GetDataByName<ShopOfferData>(game.shopData, "grouped_guns2_data");
    EXPECT_EQ(&offer, &game.shopData.grouped_guns2_data);
    // Works at the top level too: the game record itself can be asked for one of its nested
    // records.
    EXPECT_EQ(&DataManager::GetDataByName<ArmoryData>(game, "armoryData"), &game.armoryData);

    StrategyData& strategy = data.GetStrategyData();
    BuildingData built;
    built.isBuilt = true;
    built.currentLevel = 5;
    DataManager::SetDataByName(strategy, "oilFactory_data", built);
    EXPECT_EQ(strategy.oilFactory_data, built);

    // An unknown name throws instead of creating a field.
    EXPECT_THROW(DataManager::GetDataByName<CardData>(game.armoryData, "railgun_data"), std::logic_error);
    // The type must fit as well as the name. rvChestData is a field of the shop, but it is not a
    // ShopOfferData, so asking for it as one throws.
    EXPECT_THROW(DataManager::GetDataByName<ShopOfferData>(game.shopData, "rvChestData"), std::logic_error);
    EXPECT_THROW(DataManager::GetDataByName<BuildingData>(strategy, "harbour_data"), std::logic_error);
}

TEST_F(DataManagerTest, LeaderboardCacheIsCreatedOnceThenLoaded) {
    DataManager& data = Manager();
    // Before the load the getter answers null, where the getters of the game record throw. Callers
    // have to check the pointer.
    EXPECT_EQ(data.GetLeaderboardCache(), nullptr);
    EXPECT_TRUE(data.LoadLeaderboardCache());
    ASSERT_NE(data.GetLeaderboardCache(), nullptr);
    EXPECT_EQ(*data.GetLeaderboardCache(), LeaderboardCache{});
    // The empty cache is stored by the load itself, with exactly this text.
    EXPECT_EQ(Stored(PrefsKeys::LEADERBOARD_CACHE), R"({"LeaderboardUsers":[],"playerStarsAmount":0.0})");

    LeaderboardCache* live = data.GetLeaderboardCache();
    LeaderboardCache filled;
    filled.LeaderboardUsers = {{3, 1, 40.0f}, {7, 2, 12.0f}};
    filled.playerStarsAmount = 25.0f;
    EXPECT_TRUE(data.SaveLeaderboardCache(filled));
    // Saving copies the contents into the existing record and does not replace the object, so a
    // pointer taken earlier stays usable and shows the new contents.
    EXPECT_EQ(data.GetLeaderboardCache(), live);
    EXPECT_EQ(*live, filled);

    DataManager& next = Restart();
    EXPECT_FALSE(next.LoadLeaderboardCache());
    EXPECT_EQ(*next.GetLeaderboardCache(), filled);
}

TEST_F(DataManagerTest, StrategyRecordLoadsOnFirstUse) {
    // Read without the strategy manager having loaded anything.
    ASSERT_TRUE(prefs.SetString(PrefsKeys::STRATEGY_DATA, R"({"resources":{"oil":12.5,"diamond":3}})").Ok());
    DataManager& data = Manager();
    // No load call comes before this: the first read loads the record. metal is not in the stored
    // text and so reads as 0.
    EXPECT_EQ(data.GetStrategyResourceAmount(StrategyCurrencyType::oil), 12.5f);
    EXPECT_EQ(data.GetStrategyResourceAmount(StrategyCurrencyType::diamond), 3.0f);
    EXPECT_EQ(data.GetStrategyResourceAmount(StrategyCurrencyType::metal), 0.0f);
    // A value that is none of the known currencies reads as 0 and does not throw.
    EXPECT_EQ(data.GetStrategyResourceAmount(static_cast<StrategyCurrencyType>(4)), 0.0f);

    // Nothing stored: a new record, saved at once.
    prefs.DeleteAll().Ok();
    DataManager& fresh = Restart();
    // Reading is enough to create and store the record, which is why the explicit load below finds
    // one and answers false.
    EXPECT_EQ(fresh.GetStrategyResourceAmount(StrategyCurrencyType::energy), 0.0f);
    EXPECT_EQ(Stored(PrefsKeys::STRATEGY_DATA), engine::ToJsonText(StrategyData{}));
    EXPECT_FALSE(fresh.LoadStrategyData());

    prefs.DeleteAll().Ok();
    // On an empty store the explicit load creates the record itself and says so with true.
    EXPECT_TRUE(Restart().LoadStrategyData());
}

TEST_F(DataManagerTest, StrategyResourceUpdatesSaveAndReportTheNewAmount) {
    DataManager& data = Manager();
    std::vector<std::pair<StrategyCurrencyType, float>> raised;
    std::vector<Json> storedAtEmit;
    engine::Subscription sub =
        data.OnStrategyResourceUpdated.Subscribe([&](StrategyCurrencyType type, float amount) {
            raised.emplace_back(type, amount);
            // Keeps all the resources as stored at the moment of each event, so every entry shows
            // the state just after its own update was saved.
            storedAtEmit.push_back(StoredJson(PrefsKeys::STRATEGY_DATA)["resources"]);
        });
    data.UpdateStrategyResource(StrategyCurrencyType::oil, 40.0f);
    data.UpdateStrategyResource(StrategyCurrencyType::metal, -15.5f); // no clamping
    data.UpdateStrategyResource(StrategyCurrencyType::energy, 2.0f);
    data.UpdateStrategyResource(StrategyCurrencyType::diamond, 7.0f);
    const auto outside = static_cast<StrategyCurrencyType>(9);
    // No resource belongs to this value, so the 100 goes nowhere. The event is still raised, with
    // the amount 0 that a read would give.
    data.UpdateStrategyResource(outside, 100.0f);

    using T = StrategyCurrencyType;
    EXPECT_EQ(
        raised,
        (std::vector<std::pair<T, float>>{
            {T::oil, 40.0f}, {T::metal, -15.5f}, {T::energy, 2.0f}, {T::diamond, 7.0f}, {outside, 0.0f}}));
    // Index 1 is the second update, the one for metal. -15.5 has an exact binary form, so
    // comparing float with JSON number needs no tolerance.
    EXPECT_EQ(storedAtEmit[1]["metal"], -15.5);
    // In field order: oil, metal, energy, diamond. The 100 from the unknown currency appears in
    // none of them.
    const StrategyResources expected{40.0f, -15.5f, 2.0f, 7.0f};
    EXPECT_EQ(data.GetStrategyData().resources, expected);
    EXPECT_EQ(Restart().GetStrategyData().resources, expected);
}

TEST_F(DataManagerTest, SavingTheStrategyRecordKeepsItAsTheCurrentOne) {
    DataManager& data = Manager();
    // Taken before the save to show that the reference outlives it: SaveStrategyData copies into
    // this object.
    StrategyData& live = data.GetStrategyData();
    StrategyData changed;
    changed.lastSessionDateTime = "2024-05-01 10:00:00";
    changed.airport_data.isUnlocked = true;
    EXPECT_TRUE(data.SaveStrategyData(changed));
    EXPECT_EQ(&data.GetStrategyData(), &live);
    EXPECT_EQ(live, changed);
    // An edit through the reference stays in memory until ApplyStrategyDataChanges writes the live
    // record out.
    live.questData.currentQuestsIndexes = {4, 5};
    EXPECT_TRUE(data.ApplyStrategyDataChanges());
    EXPECT_EQ(Restart().GetStrategyData().questData.currentQuestsIndexes, (std::vector<int>{4, 5}));
}

TEST_F(DataManagerTest, SmallRecordsAreCreatedAndSavedOnFirstRead) {
    // Must be set before the version record is first read, because the version is the end of its
    // key.
    engine::Application::SetVersion("1.4.0");
    DataManager& data = Manager();
    EXPECT_EQ(data.QualityData(), QualityData{});
    EXPECT_EQ(Stored("quality_data"), R"({"CurrentChosenQualityTierIndex":0})");
    EXPECT_EQ(data.DebugData(), DebugData{});
    EXPECT_EQ(Stored("debug_data"), R"({"DebugMode":false})");
    EXPECT_EQ(data.VersionCacheData(), VersionCacheData{});
    EXPECT_EQ(Stored("version_cache_data1.4.0"), R"({"ChosenGraphicsTierIndex":-1,"benchmarksAmount":0})");

    // The getters hand out the live record, so it can be changed in place. The change reaches the
    // store with the matching save call.
    data.QualityData().CurrentChosenQualityTierIndex = 2;
    EXPECT_TRUE(data.SaveQualityData());
    data.VersionCacheData() = VersionCacheData{1, 1};
    EXPECT_TRUE(data.SaveVersionCacheData());

    DataManager& next = Restart();
    EXPECT_EQ(next.QualityData().CurrentChosenQualityTierIndex, 2);
    EXPECT_EQ(next.VersionCacheData(), (VersionCacheData{1, 1}));
}

TEST_F(DataManagerTest, ANewApplicationVersionStartsWithoutABenchmarkResult) {
    engine::Application::SetVersion("1.4.0");
    Manager().VersionCacheData() = VersionCacheData{2, 3};
    ASSERT_TRUE(Manager().SaveVersionCacheData());

    // Changed before the restart, so the new manager looks under "version_cache_data1.5.0", finds
    // nothing and creates a new record there.
    engine::Application::SetVersion("1.5.0");
    DataManager& updated = Restart();
    EXPECT_EQ(updated.VersionCacheData(), VersionCacheData{});
    EXPECT_EQ(Stored("version_cache_data1.5.0"), R"({"ChosenGraphicsTierIndex":-1,"benchmarksAmount":0})");
    // The record of the earlier version is neither moved nor deleted; its values simply no longer
    // apply.
    EXPECT_EQ(Stored("version_cache_data1.4.0"), R"({"ChosenGraphicsTierIndex":2,"benchmarksAmount":3})");
}

TEST_F(DataManagerTest, ToggleDebugModeSavesTheSwitchAndQuits) {
    // The switch is stored before the game quits, so it takes effect in the next run, which reads
    // it back below.
    Manager().ToggleDebugMode(true);
    EXPECT_EQ(Stored("debug_data"), R"({"DebugMode":true})");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(Restart().DebugData().DebugMode);
}

// Each reset runs on a fully filled store, and the keys left over are compared with the list of
// those that must survive.
TEST_F(DataManagerTest, ResetsDeleteTheirKeysAndQuit) {
    engine::Application::SetVersion("2.0.0");
    const std::string versionKey = "version_cache_data2.0.0";
    // Run for each case, since the reset before it has removed keys. All eight keys of allKeys
    // must be present afterwards, or one that was never written would look deleted.
    auto fill = [&] {
        prefs.DeleteAll().Ok();
        DataManager& data = Restart();
        (void)data.LoadGameData();
        (void)data.VersionCacheData();
        (void)data.QualityData();
        (void)data.DebugData();
        (void)data.LoadStrategyData();
        (void)data.LoadLeaderboardCache();
        data.SetCurrentBaseFilledLoot(9);
        // A record of another version shows which resets go beyond the key of the running version.
        EXPECT_TRUE(prefs.SetString("version_cache_data1.0.0", "{}").Ok());
        // Clears the quit count of the case before, so that each case can expect exactly 1. The
        // version is set again afterwards because the resets need it to find the version key.
        engine::Application::Reset();
        engine::Application::SetVersion("2.0.0");
        // A pointer, because a lambda without a stated return type would turn a reference into a
        // copy.
        return &data;
    };
    struct Case {
        const char* name;
        void (DataManager::*reset)();
        std::vector<std::string> kept;
    };
    // ResetData keeps four of the eight keys: it deletes the game, strategy and leaderboard
    // records and the cache of the running version. ResetStrategyData deletes strategy_data alone,
    // and ResetGameData leaves nothing.
    const Case cases[] = {
        {"ResetData",
         &DataManager::ResetData,
         {"current_base_filled_loot", "debug_data", "quality_data", "version_cache_data1.0.0"}},
        {"ResetStrategyData",
         &DataManager::ResetStrategyData,
         {"current_base_filled_loot", "debug_data", "game_data", "leaderboard_cache", "quality_data",
          "version_cache_data1.0.0", versionKey}},
        {"ResetGameData", &DataManager::ResetGameData, {}},
    };
    const std::vector<std::string> allKeys = {"current_base_filled_loot", "debug_data",   "game_data",
                                              "leaderboard_cache",        "quality_data", "strategy_data",
                                              "version_cache_data1.0.0",  versionKey};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager* data = fill();
        ((*data).*c.reset)();
        std::vector<std::string> kept;
        for (const std::string& key : allKeys)
            if (prefs.HasKey(key)) kept.push_back(key);
        // Both lists are sorted so that the order in which a case names its keys does not matter.
        std::sort(kept.begin(), kept.end());
        std::vector<std::string> expected = c.kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(engine::Application::QuitCount(), 1);
    }
}

TEST_F(DataManagerTest, TheFirstManagerSurvivesSceneLoadsAndASecondOneDestroysItself) {
    DataManager& first = Manager();
    // The first manager has moved itself to the persistent scene, which is what keeps it alive
    // through the scene load below.
    EXPECT_EQ(&first.Owner().GetScene(), &sceneManager.PersistentScene());
    DataManager& second = TestScene().Spawn<DataManager>("Second DataManager");
    // The second manager is already gone when the handle is tested, so the handle is empty. Use
    // the handle or Instance() from here on, not the reference.
    engine::Handle<DataManager> secondHandle(&second);
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(DataManager::Instance(), &first);

    (void)first.LoadGameData();
    first.UpdateCoinsAmount(10);
    sceneManager.RegisterScene("MainScene", [](engine::Scene&) {});
    // Single mode replaces the loaded scenes, so a manager left in an ordinary scene would go with
    // them.
    sceneManager.LoadScene("MainScene", engine::LoadSceneMode::Single);
    Step(1);
    // Stops the test on failure, since the next line goes through the pointer. The 510 coins, 500
    // + 10, are read without another load, so the record in memory survived too.
    ASSERT_EQ(DataManager::Instance(), &first);
    EXPECT_EQ(DataManager::Instance()->GetCoinsAmount(), 510);
}
