// A player's save is never replaced with nothing kept: every damage gets a backup of its own
// holding the stored bytes, a key the store cannot read is not written over, and a damaged
// database file keeps the player's progress.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/SmallRecords.h"
#include "tests/game/core/save/LateGameSave.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/support/TempDir.h"

using engine::LogLevel;

namespace {

// A memory store that cannot read some keys, and remembers every key written.
class UnreadableKeysStore final : public engine::PrefsStore {
public:
    // The transparent comparator std::less<> lets contains() take the string_view keys of the
    // overrides below without building a std::string for each lookup.
    std::set<std::string, std::less<>> unreadable;
    // SetString, SetInt, SetFloat and DeleteKey add to this; DeleteAll and Save do not.
    std::vector<std::string> written;
    // Tests fill this directly, so that their own setup does not show up in `written`.
    engine::MemoryPrefsStore inner;

    std::optional<std::string> GetString(std::string_view key) const override {
        // An unreadable key looks the same as an absent one here and in the two getters below;
        // only ReadStoredValue tells the two apart.
        return unreadable.contains(key) ? std::nullopt : inner.GetString(key);
    }
    std::optional<int> GetInt(std::string_view key) const override {
        return unreadable.contains(key) ? std::nullopt : inner.GetInt(key);
    }
    std::optional<float> GetFloat(std::string_view key) const override {
        return unreadable.contains(key) ? std::nullopt : inner.GetFloat(key);
    }
    // Answers from the inner store even for an unreadable key: the key exists, only its value
    // cannot be had.
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    engine::Result<std::optional<StoredValue>> ReadStoredValue(std::string_view key) const override {
        // A failed Result is not the same as a successful one holding nullopt, which means that
        // nothing is stored. The message comes back in the log line that the unreadable-key test
        // expects.
        if (unreadable.contains(key))
            return engine::Result<std::optional<StoredValue>>::Fail("disk I/O error while reading");
        return inner.ReadStoredValue(key);
    }
    engine::Status SetString(std::string_view key, std::string_view value) override {
        written.emplace_back(key);
        return inner.SetString(key, value);
    }
    engine::Status SetInt(std::string_view key, int value) override {
        written.emplace_back(key);
        return inner.SetInt(key, value);
    }
    engine::Status SetFloat(std::string_view key, float value) override {
        written.emplace_back(key);
        return inner.SetFloat(key, value);
    }
    engine::Status DeleteKey(std::string_view key) override {
        // A deletion counts as a write, so an empty `written` also shows that no single key was
        // removed.
        written.emplace_back(key);
        return inner.DeleteKey(key);
    }
    engine::Status DeleteAll() override { return inner.DeleteAll(); }
    engine::Status Save() override { return engine::Status::Success(); }
};

// The text of a valid game record, whose coins tell a loaded save from a newly started one.
std::string GameText(int coins) {
    GameData game;
    game.coinsAmount = coins;
    game.levelNumber = 12;
    game.totalLevelNumber = 12;
    return engine::ToJsonText(game);
}

} // namespace

class KeptSave : public SaveTest {};

TEST_F(KeptSave, EveryDamageGetsABackupOfItsOwn) {
    // Three different texts, since a text that already has a backup gets no second one. The first
    // and last lack their closing brace; the middle one is no JSON at all.
    const std::string damaged[] = {R"({"coinsAmount":1)", "not a save", R"({"coinsAmount":3)"};
    for (const std::string& text : damaged) {
        ASSERT_TRUE(prefs.SetString(PrefsKeys::GAME_DATA, text).Ok());
        DataManager& data = Restart();
        // True means that the run started a new record because nothing could be loaded.
        EXPECT_TRUE(data.LoadGameData());
    }
    // The first backup has no number and the next ones count from 2, so three damages end at _3.
    EXPECT_EQ(Stored("game_data_corrupt"), damaged[0]);
    EXPECT_EQ(Stored("game_data_corrupt_2"), damaged[1]);
    EXPECT_EQ(Stored("game_data_corrupt_3"), damaged[2]);
    EXPECT_FALSE(prefs.HasKey("game_data_corrupt_4"));
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "kept its text under \"game_data_corrupt_3\""));
}

TEST_F(KeptSave, ATextKeptOnceIsNotKeptAgainOnTheNextStart) {
    // Values of the wrong type load the rest; the text stays until the next change, so every
    // start until then finds the same problem.
    const std::string text = R"({"coinsAmount":"lots","goldAmount":7})";
    ASSERT_TRUE(prefs.SetString(PrefsKeys::GAME_DATA, text).Ok());
    for (int run = 0; run < 3; ++run) {
        DataManager& data = Restart();
        // The text is well-formed JSON, so this is a load and not a new start: only coinsAmount is
        // dropped, and goldAmount still arrives as 7.
        EXPECT_FALSE(data.LoadGameData());
        EXPECT_EQ(data.GetGoldsAmount(), 7);
    }
    // Three starts met the same problem, yet one backup is there: a text already held by a backup
    // is not stored under the next number.
    EXPECT_EQ(Stored("game_data_corrupt"), text);
    EXPECT_FALSE(prefs.HasKey("game_data_corrupt_2"));
}

TEST_F(KeptSave, AKeyTheStoreCannotReadIsNotWrittenOverWhenItLoads) {
    UnreadableKeysStore store;
    GameServices::SetPrefs(&store);
    for (const char* key :
         {"game_data", "strategy_data", "leaderboard_cache", "quality_data", "debug_data"}) {
        // Every key gets the same text, because its content is not reached: the read fails before
        // anything is parsed.
        ASSERT_TRUE(store.inner.SetString(key, GameText(9000)).Ok());
        store.unreadable.emplace(key);
    }
    DataManager& data = Manager();
    // This run plays a new record; the stored one is neither backed up as damaged nor replaced.
    EXPECT_TRUE(data.LoadGameData());
    EXPECT_TRUE(data.LoadStrategyData());
    EXPECT_TRUE(data.LoadLeaderboardCache());
    // These two records are read on first use; when the read fails, the caller gets a default
    // record.
    EXPECT_EQ(data.QualityData(), QualityData{});
    EXPECT_EQ(data.DebugData(), DebugData{});
    // Empty after five failed loads: no backup was made, no default record was stored and no key
    // was deleted.
    EXPECT_EQ(store.written, std::vector<std::string>{});
    // One error for each of the five keys.
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 5);
    EXPECT_TRUE(logCapture.Contains(
        LogLevel::Error, "Saved data \"game_data\" could not be read (disk I/O error while reading); it "
                         "is kept as it is and nothing is saved over it"));
    // Asked of the inner store, since the outer one would answer nullopt for this key.
    EXPECT_EQ(store.inner.GetString(PrefsKeys::GAME_DATA), GameText(9000));
    // `store` is local to this test, so the services must point back to the fixture's store before
    // it goes away.
    GameServices::SetPrefs(&prefs);
}

class KeptSqliteSave : public SaveTest {
protected:
    // The members are destroyed after this body runs, so the global pointer is cleared while the
    // store still exists.
    ~KeptSqliteSave() override { GameServices::SetPrefs(nullptr); }

    engine::SqlitePrefsStore& OpenStore() {
        auto opened = engine::SqlitePrefsStore::Open(path);
        EXPECT_TRUE(opened.Ok()) << (opened.Ok() ? "" : opened.ErrorMessage());
        store = std::move(opened).Value();
        GameServices::SetPrefs(store.get());
        return *store;
    }
    void CloseStore() {
        // The order matters: the old run ends while its store is still open, then the services let
        // go of the pointer, and only then is the store destroyed and its file closed.
        Restart();
        GameServices::SetPrefs(nullptr);
        store.reset();
    }
    // Runs SQL on the closed store's file as another program would.
    void Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        // SQLite allocates the message, so SQLite must free it; with no error it is null and this
        // does nothing.
        sqlite3_free(message);
        sqlite3_close(db);
    }
    // The first column of the first row, or -1 when the query gives no row.
    long long Number(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        const long long value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    // Declaration order counts: `path` is built from `folder`, and since members are destroyed in
    // reverse, the store closes before the folder object goes.
    TempDir folder;
    std::filesystem::path path = folder / "prefs.sqlite";
    std::unique_ptr<engine::SqlitePrefsStore> store;
};

TEST_F(KeptSqliteSave, TheBackupHoldsTheStoredBytesWhateverTheKindColumnSays) {
    struct Case {
        const char* name;
        std::string sqlValue; // as written in SQL
        int kind;
        std::string bytes;  // the bytes the backup must hold
        bool keepsProgress; // the text is a readable record: it loads
    };
    const std::string text = GameText(9000);
    // The blob case gives its length of 4 because a NUL sits in the middle and would end a plain
    // literal after one byte. The number 77 is valid JSON but not a record, so it is backed up as
    // "77" and not loaded.
    const Case cases[] = {
        {"a record stored under the integer kind", "'" + text + "'", 1, text, true},
        {"a record stored under an unknown kind", "'" + text + "'", 7, text, true},
        {"a damaged text stored under the integer kind", "'{\"coinsAmount\":90'", 1, "{\"coinsAmount\":90",
         false},
        {"bytes that are not text", "x'ff00fe7b'", 0, std::string("\xff\x00\xfe{", 4), false},
        {"a number under the text kind", "77", 0, "77", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no file; opening and closing the store once creates the prefs
        // table that the INSERT needs.
        std::filesystem::remove(path);
        OpenStore();
        CloseStore();
        // The columns are key, kind and value, so the last case runs INSERT INTO prefs
        // VALUES('game_data', 0, 77).
        Sql(engine::Str("INSERT INTO prefs VALUES('game_data', ", c.kind, ", ", c.sqlValue, ")"));
        OpenStore();
        logCapture.Clear();
        DataManager& data = Restart();
        EXPECT_EQ(data.LoadGameData(), !c.keepsProgress);
        EXPECT_EQ(data.GetCoinsAmount(), c.keepsProgress ? 9000 : DataManager::FirstSaveCoins);
        EXPECT_EQ(store->GetString("game_data_corrupt"), c.bytes);
        // One error even where the record loads: a wrong kind is reported and backed up although
        // the text under it is good.
        EXPECT_EQ(logCapture.Count(LogLevel::Error), 1);
        CloseStore();
    }
}

TEST_F(KeptSqliteSave, AZeroedIndexPageKeepsThePlayersProgress) {
    OpenStore();
    DataManager& data = Manager();
    ASSERT_TRUE(data.LoadGameData());
    data.GameData() = late_game::FullGameData();
    ASSERT_TRUE(data.SaveGameData());
    ASSERT_TRUE(data.SaveStrategyData(late_game::FullStrategyData()));
    CloseStore();

    // SQLite makes this index itself for a key constraint on the table. The rows lie in other
    // pages, so wiping it breaks lookups by key but leaves the records in the file.
    const long long page =
        Number("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'");
    const long long pageSize = Number("PRAGMA page_size");
    {
        // Opening for both reading and writing keeps the file's content; output alone would
        // truncate it.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Pages are numbered from 1: with 4096-byte pages, page 3 would start at byte 8192.
        file.seekp((page - 1) * pageSize);
        const std::string zeros(static_cast<std::size_t>(pageSize), '\0');
        file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }

    // Cleared before the store opens, so that an error logged while opening is counted below.
    logCapture.Clear();
    OpenStore();
    DataManager& reopened = Restart();
    EXPECT_FALSE(reopened.LoadGameData()) << "a player with a save must not start the onboarding";
    EXPECT_TRUE(reopened.GameData() == late_game::FullGameData());
    EXPECT_FALSE(reopened.LoadStrategyData());
    EXPECT_TRUE(reopened.GetStrategyData() == late_game::FullStrategyData());
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "prefs-damaged-"));
}
