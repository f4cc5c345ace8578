// A run saving the whole saved game over and over is killed with SIGKILL at many random
// moments; after each kill the database passes SQLite's integrity check and every record reads
// back whole, no older than the last save the run reported.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/SmallRecords.h"
#include "tests/game/core/save/LateGameSave.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

// Gives "ok" for a sound database; otherwise the problem rows run together, which the caller shows
// when its comparison fails.
std::string IntegrityCheck(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return "cannot be opened";
    }
    std::string result;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Reads `key` as a whole record of T; fails the test when it is missing or does not read cleanly.
template <class T> T ReadWhole(engine::PrefsStore& store, std::string_view key) {
    const std::optional<std::string> text = store.GetString(key);
    EXPECT_TRUE(text.has_value()) << key << " is missing";
    engine::JsonProblems problems;
    // A missing key is parsed as empty text. Wrong values inside a readable record do not make the
    // result fail; they land in `problems`, so both are checked.
    engine::Result<T> record = engine::FromJsonText<T>(text.value_or(""), &problems);
    EXPECT_TRUE(record.Ok()) << key << ": " << (record.Ok() ? "" : record.ErrorMessage());
    EXPECT_TRUE(problems.empty()) << key << ": " << (problems.empty() ? "" : engine::Describe(problems[0]));
    return record.Ok() ? std::move(record).Value() : T{};
}

} // namespace

class KilledSaveSeries : public SaveTest {
protected:
    // The version is part of the key of the version cache record, so it must be set before that
    // key is built; the forked child inherits it.
    KilledSaveSeries() { engine::Application::SetVersion("7.0.1"); }
    ~KilledSaveSeries() override { GameServices::SetPrefs(nullptr); }

    TempDir folder;
    std::filesystem::path path = folder / "prefs.sqlite";
};

TEST_F(KilledSaveSeries, EveryRecordOfTheSavedGameSurvivesAKillAtAnyMoment) {
    {
        // The scope closes this store before the first fork, because a SQLite connection must not
        // be carried into a child process.
        auto opened = engine::SqlitePrefsStore::Open(path);
        ASSERT_TRUE(opened) << opened.ErrorMessage();
        GameServices::SetPrefs(opened.Value().get());
        DataManager& data = Manager();
        (void)data.LoadGameData();
        data.GameData() = late_game::FullGameData();
        ASSERT_TRUE(data.SaveGameData());
        ASSERT_TRUE(data.SaveStrategyData(late_game::FullStrategyData()));
        ASSERT_TRUE(data.SaveLeaderboardCache(late_game::FullLeaderboardCache()));
        // Ends the run that used this store before `opened` goes out of scope and destroys it.
        Restart();
        GameServices::SetPrefs(nullptr);
    }

    // The fixed seed repeats the same round counts and delays on each run; where the kill lands
    // still depends on scheduling.
    std::mt19937 random(8);
    int lastRound = 0; // rounds of saves acknowledged by the runs killed so far
    constexpr int Kills = 40;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(kill);
        // The child writes finished round numbers to acks[1] and the parent reads them from
        // acks[0].
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // One round changes and saves every record of the saved game; the round number
            // goes into each, so the parent can tell how far each record got.
            ::close(acks[0]);
            auto opened = engine::SqlitePrefsStore::Open(path);
            // _exit ends the child without running the parent's test teardown or flushing its
            // copied output buffers. The codes 2, 3 and 4 tell the parent which step failed.
            if (!opened) ::_exit(2);
            GameServices::SetPrefs(opened.Value().get());
            DataManager& data = Restart();
            // True would mean a new record was started, so the progress left by the previous kill
            // was lost.
            if (data.LoadGameData()) ::_exit(3);
            if (data.LoadStrategyData() || data.LoadLeaderboardCache()) ::_exit(3);
            // Goes on from the stored round, so numbers keep rising from one child to the next.
            // The loop has no end of its own: the kill stops it, or a failed write to the pipe.
            for (int round = data.GameData().rankPoints + 1;; ++round) {
                // Set before the rank points are saved, so that both values go into the same write
                // of the game record.
                data.GameData().armoryData.FindCardData("drone1")->totalKillsAmount = round;
                data.SetPlayerRankPoints(round);
                // This changes memory only; the metal update after it is what brings the energy to
                // the store.
                data.GetStrategyData().resources.energy = static_cast<float>(round);
                data.UpdateStrategyResource(StrategyCurrencyType::metal, 1.0f);
                LeaderboardCache board = *data.GetLeaderboardCache();
                if (!board.LeaderboardUsers.empty())
                    board.LeaderboardUsers.front().starsAmount = static_cast<float>(round);
                data.SaveLeaderboardCache(std::move(board));
                // The tier runs through 0 to 3 and DebugMode flips on each round, so these small
                // records change every time as well.
                data.QualityData().CurrentChosenQualityTierIndex = round % 4;
                data.SaveQualityData();
                data.VersionCacheData().benchmarksAmount = round;
                data.SaveVersionCacheData();
                data.DebugData().DebugMode = round % 2 == 0;
                data.SaveDebugData();
                // A plain integer key rather than a JSON record, and the last save of the round.
                data.SetCurrentBaseFilledLoot(round);
                // Sent only after every save of the round has returned. A write this small to a
                // pipe is atomic, so a kill cannot leave half a number in it.
                if (::write(acks[1], &round, sizeof round) != static_cast<ssize_t>(sizeof round)) ::_exit(4);
            }
        }
        ::close(acks[1]);
        // Let it get through a random number of rounds, then kill it a random moment later,
        // most often in the middle of the next round's writes.
        const int roundsBeforeKill = std::uniform_int_distribution<int>(1, 6)(random);
        // At least one full round is awaited. The last kill may have left some records a round
        // behind the game record, and a full round brings them level again.
        int acknowledged = lastRound;
        for (int seen = 0; seen < roundsBeforeKill; ++seen)
            ASSERT_EQ(::read(acks[0], &acknowledged, sizeof acknowledged),
                      static_cast<ssize_t>(sizeof acknowledged))
                << "the saving run stopped";
        // Up to 4 milliseconds, counted from the last acknowledgement read.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that stopped by itself has an exit code instead of a signal, and so fails here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exit status " << status;
        // Takes in rounds finished between the last counted read and the kill. If 17 was read and
        // 18 is still in the pipe, 18 becomes the lower bound. With both write ends closed, the
        // read then returns 0 and the loop ends.
        for (int later = 0; ::read(acks[0], &later, sizeof later) == static_cast<ssize_t>(sizeof later);)
            acknowledged = later;
        ::close(acks[0]);

        // Runs before the store is opened again, so it judges the file as the kill left it and not
        // after any repair by the store.
        ASSERT_EQ(IntegrityCheck(path), "ok");
        engine::LogCapture log;
        auto reopened = engine::SqlitePrefsStore::Open(path);
        ASSERT_TRUE(reopened) << reopened.ErrorMessage();
        engine::SqlitePrefsStore& store = *reopened.Value();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the store was found damaged";

        // Each record holds the last acknowledged round or the one being written at the kill.
        auto inRange = [&](long long value) { return value >= acknowledged && value <= acknowledged + 1; };
        // After acknowledged round 18 this may hold 18 or 19: the child had at most begun round
        // 19. Records saved later in the round may still be at 18 when this one is at 19.
        const GameData game = ReadWhole<GameData>(store, PrefsKeys::GAME_DATA);
        EXPECT_TRUE(inRange(game.rankPoints)) << game.rankPoints << " after round " << acknowledged;
        // Both values were saved together, so a difference would mean a record mixed from two
        // rounds.
        EXPECT_EQ(game.armoryData.FindCardData("drone1")->totalKillsAmount, game.rankPoints);
        // Puts the two changing values back to their originals in a copy, so that the whole
        // remaining record can be compared at once.
        GameData rest = game;
        rest.rankPoints = late_game::FullGameData().rankPoints;
        rest.armoryData.FindCardData("drone1")->totalKillsAmount =
            late_game::FullGameData().armoryData.FindCardData("drone1")->totalKillsAmount;
        EXPECT_TRUE(rest == late_game::FullGameData()) << "only the round's values changed";
        const StrategyData strategy = ReadWhole<StrategyData>(store, PrefsKeys::STRATEGY_DATA);
        // Only the energy is checked, since metal grows by one each round and has no fixed value
        // to compare with.
        EXPECT_TRUE(inRange(static_cast<long long>(strategy.resources.energy))) << strategy.resources.energy;
        const LeaderboardCache board = ReadWhole<LeaderboardCache>(store, PrefsKeys::LEADERBOARD_CACHE);
        // Must stop the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(board.LeaderboardUsers.empty());
        EXPECT_TRUE(inRange(static_cast<long long>(board.LeaderboardUsers.front().starsAmount)));
        (void)ReadWhole<QualityData>(store, PrefsKeys::QUALITY_DATA);
        (void)ReadWhole<DebugData>(store, PrefsKeys::DEBUG_DATA);
        const VersionCacheData version = ReadWhole<VersionCacheData>(store, PrefsKeys::VersionCacheKey());
        EXPECT_TRUE(inRange(version.benchmarksAmount)) << version.benchmarksAmount;
        // A missing key reads as -1, which falls outside the range and fails the check.
        EXPECT_TRUE(inRange(store.GetIntOr(PrefsKeys::CURRENT_BASE_FILLED_LOOT, -1)));
        // Taken from the stored record, which may be one round past the last acknowledgement; the
        // next child starts from the same number.
        lastRound = game.rankPoints;
    }
    // Each kill waits for at least one new round, so the count must have risen with every one of
    // the 40 children.
    EXPECT_GT(lastRound, Kills);
}
