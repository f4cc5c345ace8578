// The saved game on the real store: many saves in a row, and a run killed mid-save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/PrefsKeys.h"
#include "tests/game/core/save/LateGameSave.h"
#include "tests/game/core/save/SaveTestSupport.h"
#include "tests/support/TempDir.h"

class SqliteSave : public SaveTest {
protected:
    // Runs before the members are destroyed, so GameServices does not keep a pointer to a store
    // that is gone.
    ~SqliteSave() override { GameServices::SetPrefs(nullptr); }

    // Opens the same file each time, so a second call after CloseStore() reads what the first
    // store wrote.
    engine::SqlitePrefsStore& OpenStore() {
        auto opened = engine::SqlitePrefsStore::Open(folder.Path() / "prefs.db");
        EXPECT_TRUE(opened.Ok()) << (opened.Ok() ? "" : opened.ErrorMessage());
        store = std::move(opened).Value();
        GameServices::SetPrefs(store.get());
        return *store;
    }
    void CloseStore() {
        GameServices::SetPrefs(nullptr);
        store.reset();
    }

    // Declared before the store: members are destroyed in reverse order, so the database is closed
    // while its folder object still exists.
    TempDir folder;
    std::unique_ptr<engine::SqlitePrefsStore> store;
};

TEST_F(SqliteSave, AThousandSavesInARowAreAllThereAfterReopening) {
    OpenStore();
    DataManager& data = Manager();
    ASSERT_TRUE(data.LoadGameData());
    data.GameData() = late_game::FullGameData();
    ASSERT_TRUE(data.LoadStrategyData());
    const int startCoins = data.GetCoinsAmount();
    for (int i = 0; i < 1000; ++i) {
        data.UpdateCoinsAmount(1);
        // True for 100 of the 1000 rounds, and 100 times 2.0 gives the 200 expected below; sums of
        // this size are exact in a float.
        if (i % 10 == 0) data.UpdateStrategyResource(StrategyCurrencyType::metal, 2.0f);
        // Ten rounds, from i = 0 to 900, also edit a card and add a trial entry, then save the
        // whole record between the small updates.
        if (i % 100 == 0) {
            data.GameData().armoryData.FindCardData("drone1")->totalKillsAmount += 1;
            data.GameData().armoryData.TemporaryEquippedArmoryCardInfos.emplace_back("drone1", i);
            ASSERT_TRUE(data.SaveGameData());
        }
    }
    const GameData expectedGame = data.GameData();
    const StrategyData expectedStrategy = data.GetStrategyData();
    EXPECT_EQ(expectedGame.coinsAmount, startCoins + 1000);
    EXPECT_EQ(expectedStrategy.resources.metal, 200.0f);

    // The first Restart() ends the saving manager while its store is still open. The second makes
    // a manager that begins on the reopened store, so nothing can come from memory.
    Restart();
    CloseStore();
    OpenStore();
    DataManager& reopened = Restart();
    EXPECT_FALSE(reopened.LoadGameData());
    EXPECT_FALSE(reopened.LoadStrategyData());
    EXPECT_TRUE(reopened.GameData() == expectedGame);
    EXPECT_TRUE(reopened.GetStrategyData() == expectedStrategy);
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Error), 0);
}

TEST_F(SqliteSave, ARunKilledInTheMiddleOfSavesLeavesTheLastCompleteSaveReadable) {
    {
        OpenStore();
        DataManager& data = Manager();
        (void)data.LoadGameData();
        data.GameData() = late_game::FullGameData();
        ASSERT_TRUE(data.SaveGameData());
        (void)data.LoadStrategyData();
        Restart();
        // Closed before the fork, as an SQLite connection must not be carried into a child
        // process. Each round below closes its store for the same reason.
        CloseStore();
    }
    int expectedCoins = late_game::FullGameData().coinsAmount;
    // Each round kills the saving run after a different number of acknowledged saves; the
    // next round starts from what the killed one left.
    for (int acknowledgedBeforeKill : {1, 37, 150}) {
        SCOPED_TRACE(acknowledgedBeforeKill);
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            auto opened = engine::SqlitePrefsStore::Open(folder.Path() / "prefs.db");
            // _exit skips the destructors and exit handlers inherited from the parent, whose
            // cleanup must not run in the child.
            if (!opened) _exit(2);
            GameServices::SetPrefs(opened.Value().get());
            DataManager& data = Restart();
            if (data.LoadGameData()) _exit(3); // the previous save was lost
            for (int i = 1;; ++i) {
                data.UpdateCoinsAmount(1);
                if (i % 3 == 0) data.UpdateStrategyResource(StrategyCurrencyType::oil, 1.0f);
                // Sent after the coin update returns, so receiving i means that i coin updates are
                // done. The loop has no other normal end: the parent's kill stops it.
                if (write(acks[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // With the parent's write end closed, read returns 0 once the child is gone instead of
        // waiting for ever.
        close(acks[1]);
        int received = 0;
        while (received < acknowledgedBeforeKill) {
            int count = 0;
            ASSERT_EQ(read(acks[0], &count, sizeof count), static_cast<ssize_t>(sizeof count))
                << "the child stopped";
            received = count;
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is really gone, so that its file locks are released before the
        // database is opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(acks[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child exit status " << status;

        engine::SqlitePrefsStore& reopened = OpenStore();
        const std::optional<std::string> text = reopened.GetString(PrefsKeys::GAME_DATA);
        ASSERT_TRUE(text.has_value());
        engine::JsonProblems problems;
        auto game = engine::FromJsonText<GameData>(*text, &problems);
        ASSERT_TRUE(game.Ok()) << game.ErrorMessage();
        EXPECT_TRUE(problems.empty());
        // At least, not exactly: the child goes on saving between the last acknowledgement read
        // and the kill. In the first round the floor is 1,284,530 + 1.
        EXPECT_GE(game.Value().coinsAmount, expectedCoins + acknowledgedBeforeKill);
        GameData rest = game.Value();
        rest.coinsAmount = late_game::FullGameData().coinsAmount;
        EXPECT_TRUE(rest == late_game::FullGameData()) << "only the coins changed";
        auto strategy =
            engine::FromJsonText<StrategyData>(reopened.GetStringOr(PrefsKeys::STRATEGY_DATA, ""));
        EXPECT_TRUE(strategy.Ok());
        // The next child continues from this amount, which may be above the acknowledged count.
        expectedCoins = game.Value().coinsAmount;
        CloseStore();
    }
}
