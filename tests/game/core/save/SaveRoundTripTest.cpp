// A restart, and a restart after every kind of record change, gives the same records back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataManagerFields.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/GameData.h"
#include "game/records/SmallRecords.h"
#include "tests/game/core/save/LateGameSave.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

// Every record the manager keeps, as they stand in memory.
struct Snapshot {
    // Held by value: the copies must outlive the manager they came from, which Restart() destroys
    // before the comparison.
    GameData game;
    StrategyData strategy;
    LeaderboardCache leaderboard;
    QualityData quality;
    VersionCacheData version;
    DebugData debug;
    int filledLoot = 0;
    bool operator==(const Snapshot&) const = default;
};

// GetLeaderboardCache's result is dereferenced unchecked, so the cache is loaded first. Whether
// that load found a stored one makes no difference here, so its answer is dropped.
Snapshot Take(DataManager& data) {
    (void)data.LoadLeaderboardCache();
    // The values are matched to Snapshot's members by position, so a new member needs its value at
    // the same place here.
    return {
        data.GameData(),         data.GetStrategyData(), *data.GetLeaderboardCache(),    data.QualityData(),
        data.VersionCacheData(), data.DebugData(),       data.GetCurrentBaseFilledLoot()};
}

// The records a new run reads back; loads in the order the game does.
Snapshot TakeAfterLoad(DataManager& data) {
    // Loading answers true when it had to begin a new record, as on an empty store, and false when
    // a stored one was read. These are EXPECT checks because gtest's ASSERT macros can't be used
    // in a function that returns a value.
    EXPECT_FALSE(data.LoadGameData()) << "the save was not found";
    EXPECT_FALSE(data.LoadStrategyData());
    EXPECT_FALSE(data.LoadLeaderboardCache());
    return Take(data);
}

// The larger records are compared twice. A failed text comparison prints both JSON texts and so
// shows which field differs, while == compares the records themselves, without going through the
// JSON writer.
void ExpectSameRecords(const Snapshot& expected, const Snapshot& actual) {
    EXPECT_EQ(engine::ToJsonText(actual.game), engine::ToJsonText(expected.game));
    EXPECT_TRUE(actual.game == expected.game);
    EXPECT_EQ(engine::ToJsonText(actual.strategy), engine::ToJsonText(expected.strategy));
    EXPECT_TRUE(actual.strategy == expected.strategy);
    EXPECT_TRUE(actual.leaderboard == expected.leaderboard);
    EXPECT_EQ(actual.quality, expected.quality);
    EXPECT_EQ(actual.version, expected.version);
    EXPECT_EQ(actual.debug, expected.debug);
    EXPECT_EQ(actual.filledLoot, expected.filledLoot);
}

struct Change {
    const char* name;
    // Must leave its change in the store, either through a manager call that saves by itself or
    // through an explicit save at the end.
    std::function<void(DataManager&)> apply;
};

// The changes run in this order on one store and pile up, as each restart reads back what the
// earlier ones left. Each must alter at least one stored text at its turn, or the test's
// before-and-after check fails. The whole late-game save comes last because it overwrites the game
// record that most of the others edit.
std::vector<Change> EveryKindOfChange() {
    return {
        {"currencies",
         [](DataManager& d) {
             // The arguments are differences, not new totals, and the negative one takes coins
             // away. No save call follows, so the updates have to store the result themselves.
             d.UpdateCoinsAmount(-1'000);
             d.UpdateGoldAmount(75);
             d.UpdateDiamondsAmount(12);
             d.UpdateSkipitsAmount(3);
         }},
        {"profile edited in place",
         [](DataManager& d) {
             // The quotes and the backslash need escaping in JSON, and the rocket is a four-byte
             // UTF-8 character.
             d.GameData().username = "Ünal \"Ace\" \\ 🚀";
             d.GameData().playerProfilePicIndex = 7;
             (void)d.SaveGameData();
         }},
        {"level counters and rank",
         [](DataManager& d) {
             // The registered battle record answers with this static, so the level is raised once
             // with a Boss opponent and once with a Bot. Ending on Bot puts back the fixture's
             // default for the changes that follow.
             SaveTest::opponentType = BattleOpponentType::Boss;
             d.IncreaseLevelNumber();
             SaveTest::opponentType = BattleOpponentType::Bot;
             d.IncreaseLevelNumber();
             d.IncreaseAttackLevelNumber();
             d.SetPlayerRankPoints(85);
             d.IncreasePlayerOldRank();
             d.IncreasePlayerLeague();
         }},
        {"duel and session counters",
         [](DataManager& d) {
             GameData& game = d.GameData();
             game.duelNumberTotal = 5;
             game.duelNumberWon = 2;
             game.totalNumberOfAttackGameModeSessions = 0;
             game.totalNumberOfDefenceGameModeSessions = 9;
             (void)d.ApplyGameDataChanges();
         }},
        {"base level and loot",
         [](DataManager& d) {
             d.SetCurrentBaseFilledLoot(640);
             d.IncreaseBaseLevel();
             // Set again after the level rises, so that a nonzero loot stands when the snapshot is
             // taken, whatever the rise did with the 640. A lost zero would look the same as a
             // default.
             d.SetCurrentBaseFilledLoot(55);
         }},
        {"card record by field name",
         [](DataManager& d) {
             // Must bind to a reference: a copy would take the edits and leave the record
             // untouched. The name is the field's, with its "_data" ending, whereas FindCardData
             // takes "napalmThrower" alone.
             CardData& card =
                 DataManager::GetDataByName<CardData>(d.GameData().armoryData, "napalmThrower_data");
             card.isUnlocked = card.isPurchased = card.isEquipped = true;
             card.collectedCardsAmount = -4;
             card.currentUpgradeLevel = 8;
             card.totalKillsAmount = 311;
             card.skinData.equipedSkin = late_game::Guid(2);
             card.skinData.unlockedSkins = {late_game::Guid(1), late_game::Guid(2)};
             // Three amounts beside two unlocked skins: the lists are saved independently, and
             // neither may be cut or padded to match the other.
             card.skinData.skinsWatchedRVAmounts = {0, 3, 1};
             (void)d.SaveGameData();
         }},
        {"card record replaced by field name",
         [](DataManager& d) {
             // Starts from a default card, so every field not set here replaces the old card's
             // value with its default.
             CardData card;
             card.isPurchased = true;
             card.numberOfBattlesPlayed = 44;
             DataManager::SetDataByName(d.GameData().armoryData, "helper3_data", card);
             (void)d.SaveGameData();
         }},
        {"trials, missiles and tutorial",
         [](DataManager& d) {
             ArmoryData& armory = d.GameData().armoryData;
             armory.TemporaryEquippedArmoryCardInfos.emplace_back("spreadgun", "ciws", 21'000'000.0f, 60.0f);
             armory.TemporaryEquippedArmoryCardInfos.emplace_back("singlerocket", 3);
             armory.missilesAmount = 4;
             armory.missileTutorialCompleted = true;
             (void)d.SaveGameData();
         }},
        {"shop offer by field name and saved shop",
         [](DataManager& d) {
             DataManager::GetDataByName<ShopOfferData>(d.GetShopData(), "boosters_offer_data").isPurchased =
                 true;
             (void)d.SaveGameData();
             // This copy is taken after the boosters flag is set; an earlier copy would carry the
             // old flag into SaveShopData.
             ShopData shop = d.GetShopData();
             shop.dailyOfferData.lastGeneratedDate = "2024-06-01 00:00:00";
             shop.dailyOfferData.offeredCards = {{"drone1", false}, {"redbullet", true}};
             shop.rvChestData.lastRvChestOfferUsedTimes = {"2024-06-01 09:00:00"};
             (void)d.SaveShopData(shop);
         }},
        {"skills",
         [](DataManager& d) {
             d.GameData().skillData.purchasedSkillIndexes = {0, 2, 1};
             (void)d.SaveGameData();
         }},
        {"home base",
         [](DataManager& d) {
             HomeBaseData& base = d.GameData().homeBaseData;
             base.isBaseDestroyed = true;
             // The quarter second is exact in a double. A float of this size steps by 128, so
             // passing the value through one on the way would show as a difference.
             base.previousAttackTime = 1'718'000'000.25;
             base.unlockedBaseItemGuids = {late_game::Guid(5)};
             base.attackedEnemyDatas = {{1, 2, 3, 4, 5, true}};
             (void)d.SaveGameData();
         }},
        {"fortune wheel and daily rewards",
         [](DataManager& d) {
             GameData& game = d.GameData();
             game.fortuneWheelData = {"2024-06-01 10:00:00", "", 3};
             game.dailyRewardsData.firstSignInDate = "2024-05-01 08:00:00";
             // Having no date must come back as having no date: == on an optional tells nullopt
             // from an empty string.
             game.dailyRewardsData.lastSignInDate = std::nullopt;
             game.dailyRewardsData.collectedRewardDays = {1, 2, 3};
             game.dailyRewardsData.signInsAmount = 3;
             (void)d.SaveGameData();
         }},
        {"strategy building by field name and resources",
         [](DataManager& d) {
             BuildingData& building =
                 DataManager::GetDataByName<BuildingData>(d.GetStrategyData(), "airport_data");
             building.isUnlocked = building.isBuilt = true;
             building.currentLevel = 3;
             building.subItemLevels = {1, 0, 2};
             (void)d.ApplyStrategyDataChanges();
             // Runs after the building edits were applied, and like the currency updates it has no
             // save call after it. 12.75 has an exact binary form, so the added amount itself
             // brings no rounding.
             d.UpdateStrategyResource(StrategyCurrencyType::energy, 12.75f);
         }},
        {"strategy record replaced",
         [](DataManager& d) { (void)d.SaveStrategyData(late_game::FullStrategyData()); }},
        {"leaderboard",
         [](DataManager& d) { (void)d.SaveLeaderboardCache(late_game::FullLeaderboardCache()); }},
        {"quality, version and debug records",
         [](DataManager& d) {
             d.QualityData().CurrentChosenQualityTierIndex = 1;
             (void)d.SaveQualityData();
             // This record's key ends in the application version, which is why the test sets that
             // version before it makes a manager.
             d.VersionCacheData() = {2, 1};
             (void)d.SaveVersionCacheData();
             d.DebugData().DebugMode = true;
             (void)d.SaveDebugData();
         }},
        {"whole late-game save",
         [](DataManager& d) {
             d.GameData() = late_game::FullGameData();
             (void)d.SaveGameData();
         }},
    };
}

} // namespace

using SaveRoundTrip = SaveTest;

// Nothing is changed or explicitly saved here, so the records begun by the first loads must reach
// the store on their own for the second run to find them.
TEST_F(SaveRoundTrip, ARestartGivesTheSameRecordsBack) {
    DataManager& first = Manager();
    ASSERT_TRUE(first.LoadGameData());
    ASSERT_TRUE(first.LoadStrategyData());
    ASSERT_TRUE(first.LoadLeaderboardCache());
    // Taken before Restart(), after which the reference to the first manager is no longer valid.
    const Snapshot before = Take(first);
    ExpectSameRecords(before, TakeAfterLoad(Restart()));
}

TEST_F(SaveRoundTrip, ARestartAfterEachKindOfChangeGivesTheSameRecordsBack) {
    engine::Application::SetVersion("3.1.4");
    DataManager& first = Manager();
    (void)first.LoadGameData();
    (void)first.LoadStrategyData();
    (void)first.LoadLeaderboardCache();
    for (const Change& change : EveryKindOfChange()) {
        SCOPED_TRACE(change.name);
        // Fetched anew each round, because the restart that ended the previous round destroyed the
        // manager used there.
        DataManager& data = Manager();
        // Joins the six stored texts in a fixed order; a key not yet written adds an empty text.
        // The same join is made after the change.
        const std::string before = Stored(PrefsKeys::GAME_DATA) + Stored(PrefsKeys::STRATEGY_DATA) +
                                   Stored(PrefsKeys::LEADERBOARD_CACHE) + Stored("quality_data") +
                                   Stored("version_cache_data3.1.4") + Stored("debug_data");
        change.apply(data);
        const std::string after = Stored(PrefsKeys::GAME_DATA) + Stored(PrefsKeys::STRATEGY_DATA) +
                                  Stored(PrefsKeys::LEADERBOARD_CACHE) + Stored("quality_data") +
                                  Stored("version_cache_data3.1.4") + Stored("debug_data");
        // A change that did nothing would pass the restart comparison below, so this check makes
        // sure that the round tests something.
        EXPECT_NE(after, before) << "the change reached the store";
        const Snapshot expected = Take(data);
        ExpectSameRecords(expected, TakeAfterLoad(Restart()));
    }
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Error), 0);
}

// Uses no manager or store, so a failure here lies in the JSON conversion or the records.
TEST_F(SaveRoundTrip, TheLateGameTreeSurvivesItsTextUnchanged) {
    const GameData game = late_game::FullGameData();
    const std::string text = engine::ToJsonText(game);
    engine::JsonProblems problems;
    auto back = engine::FromJsonText<GameData>(text, &problems);
    ASSERT_TRUE(back.Ok()) << back.ErrorMessage();
    // Checked apart from Ok(), since problems are reported through their own list.
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(back.Value() == game);
    // Writing the record again must give the same text, which also pins field order and number
    // format.
    EXPECT_EQ(engine::ToJsonText(back.Value()), text);
    // The text is what a plain JSON dump of its tree gives.
    EXPECT_EQ(engine::Json::parse(text).dump(), text);

    // Nested per-item records are where their field names say.
    const engine::Json tree = engine::Json::parse(text);
    EXPECT_EQ(tree["armoryData"]["napalmThrower_data"]["currentUpgradeLevel"],
              game.armoryData.FindCardData("napalmThrower")->currentUpgradeLevel);
    // Index 1 is the "packedrocket" entry, the second in FullGameData's list.
    EXPECT_EQ(tree["armoryData"]["TemporaryEquippedArmoryCardInfos"][1]["tempEquipmentType"], 1);
    EXPECT_EQ(tree["shopData"]["grouped_guns3_data"]["isPurchased"], true);
    // FullGameData sets this date to Stamp(201, 9), "2024-08-06 09:15:42", so the optional may be
    // dereferenced.
    EXPECT_EQ(tree["dailyRewardsData"]["lastSignInDate"], *game.dailyRewardsData.lastSignInDate);
}
