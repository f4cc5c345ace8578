// The built game run as a player starts it, on fresh save folders.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/ArmoryRecords.h"
#include "game/records/GameData.h"
#include "tests/support/TempDir.h"

namespace {

struct FlakOutput {
    int exitCode = -1;
    std::vector<std::string> lines; // stdout
};

FlakOutput RunFlak(const std::string& arguments) {
    FlakOutput run;
    const std::string command = std::string("'") + FLAK_BINARY + "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        run.lines.push_back(line);
        line.clear();
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string AutoplayArguments(const TempDir& save) {
    return "--fast --autoplay --frames 12000 --save-dir '" + save.Path().string() + "'";
}

// The lines of `expected` appear in `lines` in this order (others may lie between them).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& expected) {
    std::size_t next = 0;
    for (const std::string& line : lines)
        if (next < expected.size() && line == expected[next]) ++next;
    if (next == expected.size()) return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return ::testing::AssertionFailure() << "missing \"" << expected[next] << "\" (in order) in:" << all;
}

// The saved game of a finished run.
GameData SavedGame(const TempDir& save) {
    auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
    EXPECT_TRUE(store.Ok());
    GameData data;
    if (!store.Ok()) return data;
    const std::optional<std::string> text = store.Value()->GetString(PrefsKeys::GAME_DATA);
    EXPECT_TRUE(text.has_value());
    if (text) {
        auto read = engine::FromJsonText<GameData>(*text);
        EXPECT_TRUE(read.Ok());
        if (read.Ok()) data = std::move(read).Value();
    }
    return data;
}

std::size_t CountStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return CountStartingWith(lines, prefix) > 0;
}

} // namespace

TEST(FlakRun, AFreshSavePlaysAndWinsTheOnboardingBattleAndComesHome) {
    TempDir save;
    const FlakOutput run = RunFlak(AutoplayArguments(save));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        InOrder(run.lines,
                {"flak: scene MainScene loaded (additive)", "flak: page MapPage opened",
                 "flak: view LoaderScreen shown",
                 "flak: autoplay: a new player; following the game into the onboarding battle",
                 "flak: scene BattleScene loaded (additive)", "flak: view BattleGameView shown",
                 "BattleLevelManager - level Onboarding_1 has 2 waves",
                 "flak: autoplay: the battle has started; playing it", "flak: autoplay: wave 1/2 started",
                 "flak: autoplay: wave 1/2 cleared", "flak: autoplay: wave 2/2 started",
                 "flak: autoplay: wave 2/2 cleared", "flak: view BattleGameView hidden",
                 "flak: view OldBattleEndView shown", "flak: autoplay: tap ContinueButton",
                 "flak: scene BattleScene unloaded", "flak: autoplay: back home after a won battle; done"}));
    // The onboarding level's five units, each a kill of the player's.
    EXPECT_EQ(CountStartingWith(run.lines, "flak: autoplay: kill "), 5u);
    EXPECT_EQ(CountStartingWith(run.lines, "flak: autoplay: kill Helicopter by player"), 4u);
    EXPECT_EQ(CountStartingWith(run.lines, "flak: autoplay: kill Balloon by player"), 1u);
    // 4 helicopters at 12 coins and a balloon at 6.
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: autoplay: Defence battle won: coins 54, loot 0, stars 0, gold 0"}));
    EXPECT_TRUE(HasLineStartingWith(run.lines, "flak: game time / wall time: "));
    const GameData data = SavedGame(save);
    EXPECT_EQ(data.levelNumber, 1);
    EXPECT_EQ(data.totalLevelNumber, 1);
    EXPECT_EQ(data.coinsAmount, 500 + 54);
    EXPECT_EQ(data.totalNumberOfDefenceGameModeSessions, 1);
    EXPECT_EQ(data.armoryData.ciws_data.numberOfBattlesPlayed, 1);
}

TEST(FlakRun, ASavePastTheOnboardingOpensEveryFooterPageThenPlaysTheNextMission) {
    TempDir save;
    {
        auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        GameData data;
        data.levelNumber = 3;
        data.totalLevelNumber = 3;
        ASSERT_TRUE(
            store.Value()->SetString(std::string(PrefsKeys::GAME_DATA), engine::ToJsonText(data)).Ok());
    }
    const FlakOutput run = RunFlak(AutoplayArguments(save) + " --dump-ui");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> expected = {
        "flak: scene MainScene loaded (additive)", "flak: page MapPage opened",
        "flak: autoplay: a player past the onboarding; opening the 6 footer pages"};
    for (const char* page :
         {"BasePage", "ShopPage", "MapPage", "ArmoryPage", "LeaderboardPage", "BattlePage"}) {
        expected.push_back(std::string("flak: autoplay: tap ") + page + "Tab");
        expected.push_back(std::string("flak: page ") + page + " opened");
        expected.push_back(std::string("flak: autoplay: ") + page + " is open");
    }
    for (const char* line :
         {"flak: autoplay: every footer page opened", "flak: autoplay: starting defence mission 4",
          "BattleLevelManager - level Level_1 has 3 waves", "flak: autoplay: wave 1/3 started",
          "flak: autoplay: wave 3/3 cleared", "flak: autoplay: tap ContinueButton",
          "flak: autoplay: back home after a won battle; done"})
        expected.push_back(line);
    // The dump ends the run: the home is back with its footer taking taps.
    expected.push_back("flak: visible UI:");
    const std::string depth3 = "flak: ui   " + std::string(6, ' '); // MainCanvas/MenuScreen/Pages or Footer
    expected.push_back(depth3 + "MapPage");
    expected.push_back(depth3 + "BasePageTab [button]");
    EXPECT_TRUE(InOrder(run.lines, expected));
    EXPECT_TRUE(HasLineStartingWith(run.lines, "flak: autoplay: Defence battle won: coins "));
    for (const std::string& line : run.lines)
        EXPECT_EQ(line.find("did not"), std::string::npos) << line;
    const GameData data = SavedGame(save);
    EXPECT_EQ(data.levelNumber, 4);
    EXPECT_EQ(data.totalLevelNumber, 4);
}

TEST(FlakRun, AnAutoplayRoundCutShortByTheFrameLimitFails) {
    for (const char* limit : {"--frames 5", "--frames 600", "--seconds 12"}) {
        SCOPED_TRACE(limit);
        TempDir save;
        const FlakOutput run =
            RunFlak(std::string("--fast --autoplay ") + limit + " --save-dir '" + save.Path().string() + "'");
        EXPECT_EQ(run.exitCode, 3);
    }
}
