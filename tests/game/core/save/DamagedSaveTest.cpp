// Stored text that cannot be read, and a store that refuses writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/GameData.h"
#include "game/records/LeaderboardCache.h"
#include "game/records/ShopData.h"
#include "game/records/SmallRecords.h"
#include "game/records/StrategyData.h"
#include "tests/game/core/save/SaveTestSupport.h"

using engine::LogLevel;

namespace {

// A memory store whose writes can be made to fail.
class FailingPrefsStore final : public engine::PrefsStore {
public:
    // While true, each set and delete is answered with a failure and never reaches inner, so the
    // values held before stay readable. Tests switch it on after preparing the store and off again
    // to see saving recover.
    bool failWrites = false;
    engine::MemoryPrefsStore inner;

    std::optional<std::string> GetString(std::string_view key) const override { return inner.GetString(key); }
    std::optional<int> GetInt(std::string_view key) const override { return inner.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return inner.GetFloat(key); }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    engine::Status SetString(std::string_view key, std::string_view value) override {
        return failWrites ? Refused(key) : inner.SetString(key, value);
    }
    engine::Status SetInt(std::string_view key, int value) override {
        return failWrites ? Refused(key) : inner.SetInt(key, value);
    }
    engine::Status SetFloat(std::string_view key, float value) override {
        return failWrites ? Refused(key) : inner.SetFloat(key, value);
    }
    engine::Status DeleteKey(std::string_view key) override {
        return failWrites ? Refused(key) : inner.DeleteKey(key);
    }
    engine::Status DeleteAll() override { return failWrites ? Refused("*") : inner.DeleteAll(); }
    // Stays successful even while writes are refused, so a failure that a test sees comes from the
    // single set or delete call.
    engine::Status Save() override { return engine::Status::Success(); }

private:
    // The message begins with "disk full", which a test below expects to find in the log right
    // after the manager's own "Could not save" text and the key.
    static engine::Status Refused(std::string_view key) {
        return engine::Status::Fail(engine::Str("disk full while writing ", key));
    }
};

struct StoredRecord {
    std::string key;
    // Reads the record the way the game first does; answers the text now stored under the key
    // that a new record would have.
    std::function<std::string(DataManager&)> load;
};

// Each key is paired with the call that first touches it, since that call is what detects the
// damage. strategy_data is listed twice because it has two ways in: the explicit load and a
// resource read that loads on demand.
std::vector<StoredRecord> EveryStoredRecord() {
    return {
        {"game_data",
         [](DataManager& d) {
             EXPECT_TRUE(d.LoadGameData()) << "counts as a first start";
             EXPECT_EQ(d.GetCoinsAmount(), DataManager::FirstSaveCoins);
             EXPECT_EQ(d.GameData().username, SaveTest::TranslatedYou);
             // A new game holds the starting coins and the translated user name, so a
             // default-built GameData would not match the stored text. The live record is written
             // out instead, unlike in the entries below.
             return engine::ToJsonText(d.GameData());
         }},
        {"strategy_data",
         [](DataManager& d) {
             EXPECT_TRUE(d.LoadStrategyData());
             return engine::ToJsonText(StrategyData{});
         }},
        {"strategy_data", // read on demand, without the strategy manager
         [](DataManager& d) {
             EXPECT_EQ(d.GetStrategyResourceAmount(StrategyCurrencyType::oil), 0.0f);
             return engine::ToJsonText(StrategyData{});
         }},
        {"leaderboard_cache",
         [](DataManager& d) {
             EXPECT_TRUE(d.LoadLeaderboardCache());
             return engine::ToJsonText(LeaderboardCache{});
         }},
        {"quality_data",
         [](DataManager& d) {
             EXPECT_EQ(d.QualityData(), QualityData{});
             return engine::ToJsonText(QualityData{});
         }},
        {"debug_data",
         [](DataManager& d) {
             EXPECT_FALSE(d.DebugData().DebugMode);
             return engine::ToJsonText(DebugData{});
         }},
        {"version_cache_data7.0.1",
         [](DataManager& d) {
             EXPECT_EQ(d.VersionCacheData(), VersionCacheData{});
             return engine::ToJsonText(VersionCacheData{});
         }},
    };
}

// Some of these are not JSON at all, while "[1,2,3]", "null" and "42" parse well but are not
// objects. Both kinds must be treated as unreadable. The last one is not valid UTF-8, so the
// backup has to keep raw bytes.
const char* const DamagedTexts[] = {
    R"({"coinsAmount":12,"username":"Ace)", // cut off mid-write
    "not a save at all",
    "",
    "[1,2,3]",
    "null",
    "42",
    "\xff\xfe{\x01}",
};

} // namespace

class DamagedSave : public SaveTest {
protected:
    // The version is part of the key "version_cache_data7.0.1" in the table above, so the two must
    // be changed together.
    DamagedSave() { engine::Application::SetVersion("7.0.1"); }
};

// Seven ways of loading times seven texts give 49 rounds. Each round damages one key, loads it,
// checks the backup and the replacement, then starts once more to see that the damage is not
// reported again.
TEST_F(DamagedSave, UnreadableTextIsKeptUnderItsBackupKeyAndTheGameGoesOn) {
    for (const StoredRecord& record : EveryStoredRecord()) {
        for (const char* damaged : DamagedTexts) {
            // The replace handler lets the trace show the text that is not UTF-8; with the default
            // strict handler dump would throw and end the test.
            SCOPED_TRACE(record.key + " holding " +
                         engine::Json(damaged).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
            // Also removes the backup of the round before, so the "_corrupt" value checked below
            // can only come from this round.
            prefs.DeleteAll().Ok();
            ASSERT_TRUE(prefs.SetString(record.key, damaged).Ok());
            logCapture.Clear();
            DataManager& data = Restart();

            // Has to run before the checks, because the backup, the log entry and the new record
            // are all side effects of the first read.
            const std::string fresh = record.load(data);
            EXPECT_EQ(prefs.GetString(record.key + "_corrupt"), std::string(damaged));
            // Exactly one error: the damage is reported when found and not again by the further
            // reads inside the load function.
            EXPECT_EQ(logCapture.Count(LogLevel::Error), 1);
            EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "\"" + record.key + "\""));
            // A new record took its place and loads cleanly in the next run.
            EXPECT_EQ(Stored(record.key), fresh);
            logCapture.Clear();
            // All the records are read here, not just the damaged one. Those with nothing stored
            // yet are created on the way, and that must not log an error either.
            DataManager& next = Restart();
            (void)next.LoadGameData();
            (void)next.LoadStrategyData();
            (void)next.LoadLeaderboardCache();
            (void)next.QualityData();
            (void)next.DebugData();
            (void)next.VersionCacheData();
            EXPECT_EQ(logCapture.Count(LogLevel::Error), 0);
            // A later run that loads without trouble leaves the backup as it was.
            EXPECT_EQ(prefs.GetString(record.key + "_corrupt"), std::string(damaged));
        }
    }
}

TEST_F(DamagedSave, AValueOfAnotherKindUnderTheKeyIsKeptAsText) {
    // The key holds an integer here, not text. It is backed up as the text "77" and the game
    // counts as a first start, so the coins become 500 and not 77.
    ASSERT_TRUE(prefs.SetInt(PrefsKeys::GAME_DATA, 77).Ok());
    EXPECT_TRUE(Manager().LoadGameData());
    EXPECT_EQ(Stored("game_data_corrupt"), "77");
    EXPECT_EQ(Manager().GetCoinsAmount(), 500);
}

TEST_F(DamagedSave, WrongValuesLoadTheRestAndKeepACopyOfTheText) {
    const std::string text =
        R"({"coinsAmount":"lots","goldAmount":7,"armoryData":{"ciws_data":{"currentUpgradeLevel":2.5,"isPurchased":true}}})";
    ASSERT_TRUE(prefs.SetString(PrefsKeys::GAME_DATA, text).Ok());
    DataManager& data = Manager();
    // False means an existing save was found. Fields that fit are taken over (gold 7, isPurchased
    // true), while "lots" and 2.5 do not fit an integer and leave 0. The coins do not become 500,
    // as that amount belongs to a new game.
    EXPECT_FALSE(data.LoadGameData());
    EXPECT_EQ(data.GetGoldsAmount(), 7);
    EXPECT_EQ(data.GetCoinsAmount(), 0);
    EXPECT_TRUE(data.GameData().armoryData.FindCardData("ciws")->isPurchased);
    EXPECT_EQ(data.GameData().armoryData.FindCardData("ciws")->currentUpgradeLevel, 0);
    EXPECT_EQ(Stored("game_data_corrupt"), text);
    // Two values are wrong but one entry covers the record, naming the nested value by its full
    // path.
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "\"game_data\""));
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "armoryData.ciws_data.currentUpgradeLevel"));
    // The stored text is left until the next change.
    EXPECT_EQ(Stored(PrefsKeys::GAME_DATA), text);
}

class RefusedWrites : public SaveTest {
protected:
    // Members are built before this body runs, so the manager is given a finished store. The
    // checks in these tests look at store for what was written.
    RefusedWrites() { GameServices::SetPrefs(&store); }
    FailingPrefsStore store;
};

TEST_F(RefusedWrites, EveryFailedSaveIsLoggedWithItsKeyAndNotReportedAsDone) {
    DataManager& data = Manager();
    store.failWrites = true;
    // A refused write does not undo the first start: the new game exists in memory and the load
    // still answers true.
    EXPECT_TRUE(data.LoadGameData());
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Could not save \"game_data\": disk full"));

    struct Save {
        const char* key;
        std::function<bool()> save;
    };
    // The game_data entries rely on the load above, since saving the game throws until a game is
    // loaded.
    const std::vector<Save> saves = {
        {"game_data", [&] { return data.SaveGameData(); }},
        {"game_data", [&] { return data.ApplyGameDataChanges(); }},
        {"game_data", [&] { return data.SaveShopData(ShopData{}); }},
        {"strategy_data", [&] { return data.SaveStrategyData(StrategyData{}); }},
        {"strategy_data", [&] { return data.ApplyStrategyDataChanges(); }},
        {"leaderboard_cache", [&] { return data.SaveLeaderboardCache(LeaderboardCache{}); }},
        {"quality_data", [&] { return data.SaveQualityData(); }},
        {"debug_data", [&] { return data.SaveDebugData(); }},
        {"version_cache_data", [&] { return data.SaveVersionCacheData(); }},
    };
    for (const Save& s : saves) {
        SCOPED_TRACE(s.key);
        logCapture.Clear();
        EXPECT_FALSE(s.save());
        // The closing quote is left out of the expected text on purpose: the version record's key
        // goes on with the application version after "version_cache_data".
        EXPECT_TRUE(logCapture.Contains(LogLevel::Error, engine::Str("Could not save \"", s.key)));
    }

    // Mutators go on in memory, report the failure and still raise their events.
    logCapture.Clear();
    std::vector<int> coins;
    engine::Subscription sub = data.OnCoinsUpdate.Subscribe([&](int amount) { coins.push_back(amount); });
    data.UpdateCoinsAmount(5);
    // 500 starting coins plus 5, although nothing could be stored.
    EXPECT_EQ(coins, (std::vector<int>{505}));
    data.IncreaseBaseLevel();
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Could not save \"game_data\""));
    // Raising the base level also writes the filled loot under its own key. Both failures are
    // logged, so the first refused write does not stop the second from being tried.
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Could not save \"current_base_filled_loot\""));
    EXPECT_FALSE(store.HasKey(PrefsKeys::GAME_DATA));

    // Once the store takes writes again, the next save holds everything.
    store.failWrites = false;
    EXPECT_TRUE(data.SaveGameData());
    // 505 includes the 5 coins added while writes were refused, because a save writes the whole
    // record from memory.
    EXPECT_EQ(engine::Json::parse(*store.GetString(PrefsKeys::GAME_DATA))["coinsAmount"], 505);
}

TEST_F(RefusedWrites, ADamagedSaveThatCannotBeBackedUpStaysUnderItsKey) {
    // The damaged text must go in before failWrites is set, or the store would refuse it too.
    ASSERT_TRUE(store.SetString(PrefsKeys::GAME_DATA, "{\"coinsAmount\":9").Ok());
    store.failWrites = true;
    DataManager& data = Manager();
    EXPECT_TRUE(data.LoadGameData());
    // Neither the backup nor the new record can be written here, so the damaged text under
    // game_data is the only copy. The game still goes on with a new record in memory.
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "could not be kept under \"game_data_corrupt\""));
    EXPECT_EQ(store.GetString(PrefsKeys::GAME_DATA), "{\"coinsAmount\":9");
}
