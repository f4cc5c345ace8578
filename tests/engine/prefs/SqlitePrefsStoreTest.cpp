/*
 * Drives SqlitePrefsStore against real files to show what it keeps and what it refuses. Some tests
 * write, close and reopen a store, and one kills a child process in the middle of its writes. The
 * others hand Open text, garbage, a foreign database, a folder, a fifo or an unreadable file, and
 * check that it fails with the path in its message and that existing files keep their bytes.
 * Stores that must be closed before the file is looked at again live in inner scopes, because
 * destroying the store is what closes it.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Records the reason for a failed open and returns null, so callers assert on the pointer before
// they use it.
std::unique_ptr<SqlitePrefsStore> OpenOrFail(const fs::path& path) {
    auto opened = SqlitePrefsStore::Open(path);
    if (!opened) {
        ADD_FAILURE() << opened.ErrorMessage();
        return nullptr;
    }
    return std::move(opened).Value();
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(SqlitePrefsStore, ValuesSurviveClosingAndReopening) {
    TempDir dir;
    const fs::path path = dir / "save/nested/prefs.db"; // the folders are made too
    {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetString("game_data", "{\"coinsAmount\":500}"));
        ASSERT_TRUE(store->SetInt("current_base_filled_loot", 12));
        ASSERT_TRUE(store->SetFloat("volume", 0.35f));
        ASSERT_TRUE(store->SetString("leaderboard_cache", "gone soon"));
        // The key is set and then deleted before the close, to show that a deletion lasts across a
        // reopen just as a write does.
        ASSERT_TRUE(store->DeleteKey("leaderboard_cache"));
    }
    // A closed store is one file: the write-ahead log is folded back in.
    EXPECT_EQ(FileNames(path.parent_path()), std::vector<std::string>{"prefs.db"});

    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("game_data"), "{\"coinsAmount\":500}");
    EXPECT_EQ(store->GetInt("current_base_filled_loot"), 12);
    EXPECT_EQ(store->GetFloat("volume"), 0.35f);
    EXPECT_FALSE(store->HasKey("leaderboard_cache"));
    EXPECT_EQ(store->Path(), path);
}

TEST(SqlitePrefsStore, ThousandWritesInARowAreAllKept) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 1000; ++i) {
            // The remainder spreads 1000 writes over 100 keys, ten for each. "key7" receives 7,
            // 107 and so on up to 907, so the last value of key k is 900 + k, as checked after the
            // reopen.
            ASSERT_TRUE(store->SetInt("key" + std::to_string(i % 100), i));
            ASSERT_TRUE(store->SetString("game_data", "{\"coinsAmount\":" + std::to_string(i) + "}"));
        }
    }
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    for (int k = 0; k < 100; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(store->GetInt("key" + std::to_string(k)), 900 + k);
    }
    EXPECT_EQ(store->GetString("game_data"), "{\"coinsAmount\":999}");
}

TEST(SqlitePrefsStore, WriterKilledMidSeriesLeavesLastCommittedValue) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    { ASSERT_NE(OpenOrFail(path), nullptr); } // created up front so the child only writes

    int pipeFds[2];
    // The pipe is made before the fork so that both processes hold its ends; each then closes the
    // end it does not use.
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Child: write 1, 2, 3, ... and report each value once its write has returned.
        ::close(pipeFds[0]);
        // The child opens a connection of its own, since an SQLite connection must not be carried
        // across a fork. The parent's store was a temporary and is already closed.
        auto opened = SqlitePrefsStore::Open(path);
        if (!opened) ::_exit(2);
        auto& store = *opened.Value();
        for (int i = 1;; ++i) {
            // The counter is written before the text, as two separate writes. A kill between them
            // leaves the text one step behind, which the last check allows for.
            if (!store.SetInt("counter", i) ||
                !store.SetString("game_data", "{\"levelNumber\":" + std::to_string(i) + "}"))
                ::_exit(3);
            // A write this small to a pipe is atomic, so the parent never reads half a number.
            if (::write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
        }
    }
    ::close(pipeFds[1]);
    int reported = 0;
    // Waiting for report 200 makes sure the kill lands in a running series. If the child ends
    // early, the read returns 0, because the parent has closed its own write end, and the
    // assertion fails instead of hanging.
    while (reported < 200)
        ASSERT_EQ(::read(pipeFds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child loops until a step fails, so a normal exit means an error; its code 2, 3 or 4
    // tells whether the open, a store write or the pipe failed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with " << status;
    // Reports still in the pipe were sent before the kill.
    for (int value = 0; ::read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);)
        reported = value;
    ::close(pipeFds[0]);

    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    // The child may have committed one more write it had no time to report.
    const int counter = store->GetInt("counter").value_or(-1);
    // With 250 as the last report, the counter may be 250, or 251 if that write was committed but
    // not yet reported. Less than 250 would mean that a write which had returned was lost.
    EXPECT_GE(counter, reported);
    EXPECT_LE(counter, reported + 1);
    const std::string gameData = store->GetString("game_data").value_or("");
    // With the counter at 251 the text may hold 251, or 250 if the kill came between the two
    // writes.
    EXPECT_TRUE(gameData == "{\"levelNumber\":" + std::to_string(counter) + "}" ||
                gameData == "{\"levelNumber\":" + std::to_string(counter - 1) + "}")
        << gameData << " with counter " << counter;
}

TEST(SqlitePrefsStore, RefusesFilesThatAreNotAStoreAndLeavesThemUntouched) {
    TempDir dir;
    std::string binary;
    // A fixed formula gives the same mixed bytes on each run, so a failure can be repeated.
    for (int i = 0; i < 4096; ++i)
        binary.push_back(static_cast<char>((i * 7919) & 0xFF));
    // The length is given so that the closing nul counts too: an SQLite file starts with exactly
    // these 16 bytes. The last case adds 4080 bytes to fill 4096, so it passes a look at the
    // header and must be refused for what follows, with a different message.
    const std::string header("SQLite format 3\0", 16);
    struct Case {
        const char* name;
        std::string bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"text", "{\"coinsAmount\":500}\n", "is not a SQLite database"},
        {"binary", binary, "is not a SQLite database"},
        {"truncated header", "SQLite format", "is not a SQLite database"},
        {"header then garbage", header + std::string(4080, '\x5a'), "not a readable SQLite database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir / (std::string(c.name) + ".db");
        WriteBytes(path, c.bytes);
        auto opened = SqlitePrefsStore::Open(path);
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.ErrorMessage().find(path.string()), std::string::npos) << opened.ErrorMessage();
        EXPECT_NE(opened.ErrorMessage().find(c.expected), std::string::npos) << opened.ErrorMessage();
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
    // Nothing beside the refused files: no journal, log or replacement was made.
    EXPECT_EQ(FileNames(dir.Path()).size(), std::size(cases));
}

// This file is a sound SQLite database, so neither its header nor its pages give a reason to
// refuse it; the table it holds does.
TEST(SqlitePrefsStore, RefusesAnotherProgramsDatabaseUntouched) {
    TempDir dir;
    const fs::path path = dir / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closed before the bytes are read, so that the later comparison starts from a finished file.
    sqlite3_close(db);
    const std::string before = ReadBytes(path);

    auto opened = SqlitePrefsStore::Open(path);
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.ErrorMessage().find(path.string()), std::string::npos) << opened.ErrorMessage();
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"other.db"});
}

TEST(SqlitePrefsStore, RefusesPathsThatCannotBeReadAsAFile) {
    TempDir dir;
    const fs::path folder = dir / "prefs.db";
    fs::create_directory(folder);
    // A file in the folder would show if the open had emptied or replaced the folder to make room
    // for a store.
    WriteBytes(folder / "inside", "kept");
    const fs::path fifo = dir / "fifo.db";
    // Opening a fifo for reading normally waits until someone opens it for writing. Nobody does
    // here, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    for (const fs::path& path : {folder, fifo}) {
        SCOPED_TRACE(path.string());
        auto opened = SqlitePrefsStore::Open(path); // a fifo must not block the open
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.ErrorMessage().find(path.string()), std::string::npos) << opened.ErrorMessage();
    }
    EXPECT_EQ(ReadBytes(folder / "inside"), "kept");
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"inside"});
}

TEST(SqlitePrefsStore, RefusesAFileWithoutReadPermission) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    { ASSERT_NE(OpenOrFail(path), nullptr); }
    const std::string before = ReadBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // Root can read a file whatever its mode, so the refusal cannot be provoked there. The probe
    // checks for that, restores the mode and skips the test.
    if (std::ifstream(path).is_open()) {
        ::chmod(path.c_str(), 0600);
        GTEST_SKIP() << "this user reads files without permission (root)";
    }
    auto opened = SqlitePrefsStore::Open(path);
    ::chmod(path.c_str(), 0600);
    // The mode has been restored by now, ahead of the assertions, so the file can be read for the
    // comparison and is not left locked if one of them fails.
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.ErrorMessage().find(path.string()), std::string::npos) << opened.ErrorMessage();
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(SqlitePrefsStore, EmptyFileBecomesAStore) {
    TempDir dir;
    const fs::path path = dir / "prefs.db";
    // A file of zero bytes is a valid empty database to SQLite, so it is taken as a new store,
    // while the 13-byte cut header in the earlier test is refused.
    WriteBytes(path, "");
    {
        auto store = OpenOrFail(path);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("quality", 1));
    }
    // The second open shows that the first one left a complete store in the once empty file, not
    // just values held in memory.
    auto store = OpenOrFail(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("quality"), 1);
}
