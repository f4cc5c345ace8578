// The store against what a player's disk can hold: damaged files, foreign schemas, links,
// locks, and the errors a full or read-only disk gives.
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives an empty string when the file cannot be opened. Binary mode keeps the bytes as they are
// for the comparisons before and after an open.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Directory order is unspecified, so the names are sorted to compare equal to a fixed list.
std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A raw connection for building and inspecting files the way another program would.
class RawDb {
public:
    // SQLite creates a missing file on first use, which lets the schema cases start from an empty
    // database.
    explicit RawDb(const fs::path& path) { sqlite3_open(path.c_str(), &db); }
    ~RawDb() { sqlite3_close(db); }
    // The handle is owned and closed in the destructor; a copy would close it a second time.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // A failing statement is recorded as a test failure and also returned as false, so setup code
    // may ignore the result without hiding the error. The message stays null on success, which
    // sqlite3_free accepts.
    bool Exec(const std::string& sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) ADD_FAILURE() << sql << ": " << (message ? message : "");
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }
    // Collects the first column of each row. No rows give an empty vector, so the callers' at(0)
    // throws instead of reading past the end.
    std::vector<long long> Numbers(const std::string& sql) {
        std::vector<long long> numbers;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            numbers.push_back(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        return numbers;
    }
    // Returns the first column of the first row. No row and a NULL value both give an empty
    // string.
    std::string Text(const std::string& sql) {
        std::string text;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* db = nullptr;
};

// A function that returns a value cannot use the ASSERT macros, so the failure is recorded and
// null is returned. Callers must check the pointer before they use it.
std::unique_ptr<SqlitePrefsStore> OpenOrFail(const fs::path& path) {
    auto opened = SqlitePrefsStore::Open(path);
    if (!opened) {
        ADD_FAILURE() << opened.ErrorMessage();
        return nullptr;
    }
    return std::move(opened).Value();
}

// A text long enough to spill over several overflow pages.
std::string BigText(char fill) {
    // The prefix is 35 characters and the ending 2, so the text is 20037 bytes long. At 4096 bytes
    // a page that is about five pages, enough to zero one in the middle of the value.
    std::string text = "{\"coinsAmount\":1284530,\"username\":\"";
    text.append(20000, fill);
    return text + "\"}";
}

// A closed store holding a few keys and, written last, a large "game_data".
std::map<std::string, std::string> WriteSampleStore(const fs::path& path) {
    const std::map<std::string, std::string> texts = {
        {"debug_data", R"({"DebugMode":false})"},
        {"quality_data", R"({"CurrentChosenQualityTierIndex":2})"},
        {"strategy_data", R"({"resources":{"oil":12.5}})"},
        {"game_data", BigText('a')}};
    auto store = OpenOrFail(path);
    if (!store) return {};
    // This key is not in the returned map: the store holds five keys where the map has four, and
    // tests that need the integer check for 40 themselves.
    EXPECT_TRUE(store->SetInt("current_base_filled_loot", 40));
    // A fixed list is used because the map iterates in key order, which would write "game_data"
    // second and not last.
    for (const char* key : {"debug_data", "quality_data", "strategy_data", "game_data"})
        EXPECT_TRUE(store->SetString(key, texts.at(key)));
    return texts;
}

// Overwrites one whole page with zero bytes. SQLite counts pages from 1, so with 4096-byte pages
// page 3 covers offsets 8192 to 12287. The assertion keeps the fill inside the buffer, but on
// failure it returns from this helper only and the calling test runs on.
void ZeroPage(const fs::path& path, long long page, long long pageSize) {
    std::string bytes = ReadBytes(path);
    ASSERT_GE(static_cast<long long>(bytes.size()), page * pageSize);
    std::fill(bytes.begin() + (page - 1) * pageSize, bytes.begin() + page * pageSize, '\0');
    WriteBytes(path, bytes);
}

// The files beside the store that are copies of a damaged one.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Leaving out "-wal" names keeps a write-ahead log that lies beside a copy from being
        // counted as another copy.
        if (name.find("-damaged-") != std::string::npos && name.find("-wal") == std::string::npos)
            copies.push_back(entry.path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

} // namespace

// The zeroed page belongs to the index that SQLite builds for the primary key. The rows live in
// the table's own pages, so a scan of the table can still reach each of them and nothing needs to
// be lost.
TEST(SqlitePrefsStoreDamage, AZeroedKeyIndexIsCopiedAsideAndEveryRowCarriedOver) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    const auto texts = WriteSampleStore(path);
    long long indexPage = 0;
    long long pageSize = 0;
    {
        // The inner scope closes the raw connection before the file is rewritten, so no open
        // connection has cached pages of the undamaged file.
        RawDb raw(path);
        indexPage =
            raw.Numbers("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'").at(0);
        pageSize = raw.Numbers("PRAGMA page_size").at(0);
    }
    ZeroPage(path, indexPage, pageSize);
    // Taken after the page is zeroed, since the copy must match the damaged file and not the
    // healthy one.
    const std::string damaged = ReadBytes(path);

    // Capturing starts after the sample store is written, so the counts below cover just the open
    // that meets the damage.
    LogCapture log;
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    // Nothing of the player's save is lost: every key reads back exactly.
    for (const auto& [key, text] : texts) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetString(key), text);
    }
    EXPECT_EQ(store->GetInt("current_base_filled_loot"), 40);

    const std::vector<fs::path> copies = DamagedCopies(dir.Path());
    // The size is asserted and not merely expected, because copies[0] is read next.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), damaged);
    // The copy keeps the stem and the extension of the original around the added part:
    // "prefs.sqlite" gives "prefs-damaged-", something more, then ".sqlite".
    EXPECT_TRUE(copies[0].filename().string().starts_with("prefs-damaged-")) << copies[0];
    EXPECT_EQ(copies[0].extension(), ".sqlite");
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].string()));
    // The five keys are the four texts of the sample store and its one integer.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "with the 5 keys that could still be read"));

    // The fresh store is whole: the next start finds nothing wrong.
    store.reset();
    // Drops the error logged by the first open, so the zero expected below speaks for the second
    // open alone.
    log.Clear();
    auto again = OpenOrFail(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetString("game_data"), texts.at("game_data"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
}

TEST(SqlitePrefsStoreDamage, AValueThatCannotBeReadInFullIsNamedAndKeptInTheCopy) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    const auto texts = WriteSampleStore(path);
    std::vector<long long> overflow;
    long long pageSize = 0;
    {
        RawDb raw(path);
        // dbstat is SQLite's virtual table with a row for each page of the file. The filter keeps
        // the pages that hold the spilled part of a long value in prefs; in this store just
        // "game_data" is long enough to have them.
        overflow = raw.Numbers("SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'overflow'");
        pageSize = raw.Numbers("PRAGMA page_size").at(0);
    }
    ASSERT_GE(overflow.size(), 2u);
    // Picks a page from the middle of the list, for example index 2 of five. An overflow page
    // begins with the number of the next one, so zeroing it cuts the chain: the row and its key
    // can still be found, but the value cannot be read to its end. The table's other pages are
    // untouched, so the short rows survive.
    ZeroPage(path, overflow[overflow.size() / 2], pageSize);
    const std::string damaged = ReadBytes(path);

    LogCapture log;
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    const std::vector<fs::path> copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), damaged);
    // The log says which key is only in the copy, and where the copy is.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read and are only in the copy: \"game_data\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0].string()));
    // The other rows came across; the lost one is missing from the fresh store, not invented.
    EXPECT_FALSE(store->HasKey("game_data"));
    for (const char* key : {"debug_data", "quality_data", "strategy_data"})
        EXPECT_EQ(store->GetString(key), texts.at(key));

    // The copy still holds the whole value for whoever mends it by hand.
    RawDb copy(copies[0]);
    EXPECT_EQ(copy.Text("SELECT value FROM prefs WHERE key = 'debug_data'"), texts.at("debug_data"));
}

// Each round damages the store that the previous round's open has rebuilt. The fill letter is 'a',
// 'b' and then 'c', so the three damaged files differ and an overwritten copy would be missed in
// the final comparison.
TEST(SqlitePrefsStoreDamage, ASecondDamageKeepsTheFirstCopy) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    std::vector<std::string> damagedFiles;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        {
            // The store lives in its own scope and is closed before the raw connection looks up
            // the page to zero.
            auto store = OpenOrFail(path);
            ASSERT_NE(store, nullptr);
            ASSERT_TRUE(store->SetString("game_data", BigText(static_cast<char>('a' + round))));
        }
        long long indexPage = 0;
        long long pageSize = 0;
        {
            RawDb raw(path);
            indexPage =
                raw.Numbers("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'")
                    .at(0);
            pageSize = raw.Numbers("PRAGMA page_size").at(0);
        }
        ZeroPage(path, indexPage, pageSize);
        damagedFiles.push_back(ReadBytes(path));
        LogCapture log;
        // The returned store is a temporary and closes at the end of this statement, so the next
        // round starts with no open connection.
        ASSERT_NE(OpenOrFail(path), nullptr);
    }
    const std::vector<fs::path> copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 3u);
    std::vector<std::string> kept;
    for (const fs::path& copy : copies)
        kept.push_back(ReadBytes(copy));
    // The copies are listed by name, and nothing here ties that order to the rounds. Sorting both
    // lists by content compares them as sets.
    std::sort(kept.begin(), kept.end());
    std::sort(damagedFiles.begin(), damagedFiles.end());
    EXPECT_EQ(kept, damagedFiles);
}

TEST(SqlitePrefsStoreDamage, AStoreThatCannotBeCopiedAsideIsLeftAsItIs) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    {
        // A rollback-journal store, so that reading it writes nothing beside it.
        RawDb raw(path);
        raw.Exec(
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        // BigText contains double quotes but no single ones, so it can stand inside a quoted SQL
        // literal as it is.
        raw.Exec("INSERT INTO prefs VALUES('game_data', 0, '" + BigText('q') + "')");
        const long long indexPage =
            raw.Numbers("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'").at(0);
        const long long pageSize = raw.Numbers("PRAGMA page_size").at(0);
        raw.Exec("SELECT 1");
        ZeroPage(path, indexPage, pageSize);
    }
    const std::string damaged = ReadBytes(path);

    // The child's files may grow to one page only: the copy fails as on a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit is set in a child process because a lowered hard limit cannot be raised again
    // without privilege and would hamper every later test. The child leaves through _exit, so no
    // inherited destructor or exit handler runs and the parent's TempDir is left alone. Each exit
    // code from 10 to 13 names the check that failed; 0 means all held.
    if (child == 0) {
        // By default this signal ends a process that writes past the limit. Ignored, the write
        // returns an error, which the store can then report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and the hard limit are both 4096 bytes. The damaged file is larger, since its
        // value alone takes about 20000 bytes, so a full copy cannot fit.
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
        auto opened = SqlitePrefsStore::Open(path);
        if (opened) ::_exit(11);
        if (!Contains(opened.ErrorMessage(), "could not be copied aside")) ::_exit(12);
        if (!Contains(opened.ErrorMessage(), "it is left as it is")) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this is checked before WEXITSTATUS is used.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(path), damaged);
    // A list of one name also proves that the half-written copy is gone.
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"prefs.sqlite"});
}

// Each case makes a valid SQLite file whose schema is not exactly the store's own. The open must
// fail, name the file and the odd object, and change neither the bytes nor the list of files. Most
// cases add one object to a real store that holds a save, so finding a good prefs table is not
// enough.
TEST(SqlitePrefsStoreDamage, OnlyTheStoresOwnSchemaIsAccepted) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* sql; // run on a fresh store, or on an empty database when it starts with "!"
        const char* found;
    };
    const Case cases[] = {
        {"a prefs table of another shape", "!CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)",
         "a prefs table of another shape"},
        {"a trigger that rewrites rows",
         "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END", "the trigger \"wipe\""},
        {"another table beside ours", "CREATE TABLE scores(name TEXT, points INTEGER)",
         "the table \"scores\""},
        {"a view", "CREATE VIEW everything AS SELECT * FROM prefs", "the view \"everything\""},
        {"an index of its own", "CREATE INDEX byKind ON prefs(kind)", "the index \"byKind\""},
        {"our table without its key index", "!CREATE TABLE prefs(key TEXT, kind INTEGER NOT NULL, value)",
         "a prefs table of another shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir / c.name;
        fs::create_directory(folder);
        const fs::path path = folder / "prefs.sqlite";
        std::string sql = c.sql;
        // The "!" cases create prefs themselves, which would fail if the store had already made
        // its table. They skip this step and drop the marker, leaving plain SQL.
        if (sql.front() != '!') {
            auto store = OpenOrFail(path);
            ASSERT_NE(store, nullptr);
            ASSERT_TRUE(store->SetString("game_data", R"({"coinsAmount":9000})"));
        } else {
            sql.erase(0, 1);
        }
        {
            // The raw connection closes with this scope, so the bytes and names recorded below are
            // those of a file at rest.
            RawDb raw(path);
            ASSERT_TRUE(raw.Exec(sql));
        }
        const std::string before = ReadBytes(path);
        const std::vector<std::string> filesBefore = FileNames(folder);

        auto opened = SqlitePrefsStore::Open(path);
        ASSERT_FALSE(opened);
        EXPECT_TRUE(Contains(opened.ErrorMessage(), "is not this game's save")) << opened.ErrorMessage();
        EXPECT_TRUE(Contains(opened.ErrorMessage(), c.found)) << opened.ErrorMessage();
        EXPECT_TRUE(Contains(opened.ErrorMessage(), path.string())) << opened.ErrorMessage();
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(FileNames(folder), filesBefore);
    }
}

TEST(SqlitePrefsStoreDamage, ASymbolicLinkIsNeverOpenedOrWrittenThrough) {
    TempDir dir;
    const fs::path real = dir / "real.sqlite";
    { ASSERT_NE(OpenOrFail(real), nullptr); }
    const std::string before = ReadBytes(real);
    // The first link leads to a store that opens without trouble, so its refusal can come only
    // from the link. The second leads to nothing: opening through it could create
    // "nowhere.sqlite", which is checked for at the end.
    fs::create_symlink(real, dir / "linked.sqlite");
    fs::create_symlink(dir / "nowhere.sqlite", dir / "dangling.sqlite");

    for (const char* name : {"linked.sqlite", "dangling.sqlite"}) {
        SCOPED_TRACE(name);
        auto opened = SqlitePrefsStore::Open(dir / name);
        ASSERT_FALSE(opened);
        EXPECT_TRUE(Contains(opened.ErrorMessage(), "is a symbolic link")) << opened.ErrorMessage();
    }
    EXPECT_FALSE(fs::exists(dir / "nowhere.sqlite"));
    EXPECT_EQ(ReadBytes(real), before);
}

TEST(SqlitePrefsStoreDamage, FailuresSayWhetherTheStoreIsLockedReadOnlyOrOnAFullDisk) {
    struct Case {
        int code;
        // Zero stands for no system error, in which case the SQLite code alone decides the text.
        int systemErrno;
        const char* says;
    };
    // The system error refines a general code. SQLITE_IOERR_WRITE appears three times: with EROFS
    // the file system is read-only, with ENOSPC the disk is full, and with 0 a read or write
    // failed. Calling the function with made-up codes covers faults that are hard to cause on a
    // real disk.
    const Case cases[] = {
        {SQLITE_BUSY, 0, "locked by another program"},
        {SQLITE_LOCKED, 0, "locked by another program"},
        {SQLITE_READONLY, 0, "read-only"},
        {SQLITE_READONLY_DBMOVED, 0, "read-only"},
        {SQLITE_IOERR_WRITE, EROFS, "file system is read-only"},
        {SQLITE_FULL, 0, "the disk is full"},
        {SQLITE_IOERR_WRITE, ENOSPC, "the disk is full"},
        {SQLITE_IOERR_FSYNC, EDQUOT, "the disk is full"},
        {SQLITE_CANTOPEN, EACCES, "permission denied"},
        {SQLITE_IOERR_WRITE, 0, "a read or write of the disk failed"},
        {SQLITE_CORRUPT, 0, "damaged"},
        {SQLITE_NOTADB, 0, "not a readable SQLite database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_TRUE(Contains(SqlitePrefsStore::FailureReason(c.code, c.systemErrno), c.says))
            << SqlitePrefsStore::FailureReason(c.code, c.systemErrno);
    }
}

TEST(SqlitePrefsStoreDamage, AStoreLockedByAnotherProgramIsReportedAsLocked) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetString("game_data", "{}"));
    }
    RawDb other(path);
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets readers in; the exclusive locking mode
    // shuts them out too. The update sets kind to itself, which takes the locks of a real write
    // without changing a value. The connection stays open to the end of the test, so the lock
    // outlasts the open below.
    ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET kind = kind"));
    auto opened = SqlitePrefsStore::Open(path, 50);
    ASSERT_FALSE(opened);
    EXPECT_TRUE(Contains(opened.ErrorMessage(), "locked by another program")) << opened.ErrorMessage();
    // A lock must not be mistaken for a file of the wrong format, which would tell the player that
    // the save itself is bad.
    EXPECT_FALSE(Contains(opened.ErrorMessage(), "not a readable")) << opened.ErrorMessage();
}

TEST(SqlitePrefsStoreDamage, AWriteWaitsForAnotherConnectionsShortTransaction) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetString("game_data", "{}"));

    // Another connection holds the write lock for a moment; the store waits instead of failing.
    std::atomic<bool> locked = false;
    // BEGIN IMMEDIATE takes the write lock at once, not at the first write. The flag is set after
    // it, so the store's write below starts while the lock is held, with up to 100 milliseconds to
    // wait. The flag is set even if the statement fails, so the loop below cannot spin for ever.
    std::thread other([&] {
        RawDb raw(path);
        raw.Exec("BEGIN IMMEDIATE");
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        raw.Exec("COMMIT");
    });
    while (!locked)
        std::this_thread::yield();
    const Status written = store->SetString("game_data", R"({"coinsAmount":1})");
    // Joined before the result is checked: the thread uses locals of this test, and leaving the
    // scope with a joinable thread would end the process.
    other.join();
    EXPECT_TRUE(written) << (written ? "" : written.ErrorMessage());
    EXPECT_EQ(store->GetString("game_data"), R"({"coinsAmount":1})");
}

// Unlike in the recovery tests, the store is already open when the page is lost, so the damage is
// met by a read and not by Open. The test then follows the key through the rest of the run and
// into the next start.
TEST(SqlitePrefsStoreDamage, AReadErrorIsAnErrorAndTheKeyIsNotWrittenOver) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetString("quality_data", "{}"));

    // Another program writes a large value and folds it into the file; then the disk loses one
    // of its pages while the game runs.
    const std::string saved = BigText('z');
    {
        RawDb other(path);
        ASSERT_TRUE(other.Exec("INSERT OR REPLACE INTO prefs VALUES('game_data', 0, '" + saved + "')"));
        // The checkpoint moves the new row from the write-ahead log into the main file and empties
        // the log. Without it the page could still be served intact from the log, and zeroing the
        // file would prove nothing.
        ASSERT_TRUE(other.Exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        const std::vector<long long> overflow =
            other.Numbers("SELECT pageno FROM dbstat WHERE name = 'prefs' AND pagetype = 'overflow'");
        ASSERT_GE(overflow.size(), 2u);
        ZeroPage(path, overflow[overflow.size() / 2], other.Numbers("PRAGMA page_size").at(0));
    }

    LogCapture log;
    // The result has three outcomes: an error, a stored value, or success with an empty optional
    // for a missing key. The plain getters cannot show the first, so GetString below gives nothing
    // while HasKey still says that the key is there.
    Result<std::optional<PrefsStore::StoredValue>> read = store->ReadStoredValue("game_data");
    ASSERT_FALSE(read) << "a read error must not look like a missing key";
    EXPECT_TRUE(Contains(read.ErrorMessage(), "damaged")) << read.ErrorMessage();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read \"game_data\""));
    EXPECT_EQ(store->GetString("game_data"), std::nullopt);
    EXPECT_TRUE(store->HasKey("game_data"));

    // For the rest of the run the key keeps what is stored, whatever the game tries.
    const Status written = store->SetString("game_data", R"({"levelNumber":0})");
    EXPECT_FALSE(written);
    EXPECT_TRUE(Contains(written.ErrorMessage(), "keeps \"game_data\" as it is")) << written.ErrorMessage();
    // The refusal covers a change of type, a delete of the key, and DeleteAll too, since that
    // would remove the unreadable row with the others.
    EXPECT_FALSE(store->SetInt("game_data", 0));
    EXPECT_FALSE(store->DeleteKey("game_data"));
    EXPECT_FALSE(store->DeleteAll());
    // Other keys are written as usual.
    EXPECT_TRUE(store->SetString("quality_data", R"({"CurrentChosenQualityTierIndex":1})"));
    // Closes the store so that the open below is a true second start on the damaged file.
    store.reset();

    // The next start finds the damage and keeps the file before anything else.
    log.Clear();
    ASSERT_NE(OpenOrFail(path), nullptr);
    ASSERT_EQ(DamagedCopies(dir.Path()).size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "only in the copy: \"game_data\""));
}

TEST(SqlitePrefsStoreDamage, StoredBytesAreReadWhateverTheKindColumnSays) {
    TempDir dir;
    const fs::path path = dir / "prefs.sqlite";
    { ASSERT_NE(OpenOrFail(path), nullptr); }
    {
        RawDb raw(path);
        // Raw inserts give rows whose kind column disagrees with the value: text marked 1, a kind
        // of 7, a blob, real numbers and NULL. Open must accept them, as the schema itself is
        // unchanged.
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES('as_int', 1, '{\"coinsAmount\":9000}'),"
                             "('unknown_kind', 7, '{\"levelNumber\":3}'), ('blob', 0, x'00ff7b7d'),"
                             "('number', 1, 77), ('real', 2, 0.5), ('nothing', 0, NULL)"));
    }
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    struct Case {
        const char* key;
        std::string bytes;
        PrefsStore::StoredKind kind;
    };
    // The kind comes from the column and the bytes from the value, each on its own: 0, 1 and 2
    // read as String, Int and Float, and 7 as Other. The blob x'00ff7b7d' comes back as its four
    // bytes, nul included, and the integer 77 as the text "77".
    const Case cases[] = {
        {"as_int", R"({"coinsAmount":9000})", PrefsStore::StoredKind::Int},
        {"unknown_kind", R"({"levelNumber":3})", PrefsStore::StoredKind::Other},
        {"blob", std::string("\0\xff{}", 4), PrefsStore::StoredKind::String},
        {"number", "77", PrefsStore::StoredKind::Int},
        {"real", "0.5", PrefsStore::StoredKind::Float},
        {"nothing", "", PrefsStore::StoredKind::String},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto read = store->ReadStoredValue(c.key);
        ASSERT_TRUE(read) << read.ErrorMessage();
        // The row that holds NULL must pass here as well: it is a stored value with no bytes,
        // unlike the absent key checked after the loop.
        ASSERT_TRUE(read.Value().has_value());
        EXPECT_EQ(read.Value()->bytes, c.bytes);
        EXPECT_EQ(read.Value()->kind, c.kind);
    }
    auto missing = store->ReadStoredValue("missing");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing.Value().has_value());
}
