// The built game run as a player starts it, on fresh save folders.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/records/GameData.h"
#include "game/core/save/PrefsKeys.h"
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
    return "--fast --autoplay --frames 3000 --save-dir '" + save.Path().string() + "'";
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

} // namespace

TEST(FlakRun, AFreshSaveIsFollowedIntoTheOnboardingBattle) {
    TempDir save;
    const FlakOutput run = RunFlak(AutoplayArguments(save));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: scene MainScene loaded (additive)", "flak: page MapPage opened",
                            "flak: view LoaderScreen shown",
                            "flak: autoplay: a new player; following the game into the onboarding battle",
                            "flak: scene BattleScene loaded", "flak: view LoaderScreen hidden",
                            "flak: autoplay: BattleScene is loaded"}));
}

TEST(FlakRun, ASavePastTheOnboardingOpensEveryFooterPageWithRealTaps) {
    TempDir save;
    {
        auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        GameData data;
        data.levelNumber = 1;
        data.totalLevelNumber = 1;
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
    expected.push_back("flak: autoplay: done");
    // The dump ends the run: the battle page is the one on screen, the footer's tabs take taps.
    expected.push_back("flak: visible UI:");
    const std::string depth3 = "flak: ui   " + std::string(6, ' '); // MainCanvas/MenuScreen/Pages or Footer
    expected.push_back(depth3 + "BattlePage");
    expected.push_back(depth3 + "BasePageTab [button]");
    EXPECT_TRUE(InOrder(run.lines, expected));
    for (const std::string& line : run.lines) {
        EXPECT_EQ(line.find("BattleScene"), std::string::npos) << line; // no battle was started
        EXPECT_EQ(line.find("did not"), std::string::npos) << line;
    }
}

TEST(FlakRun, AnAutoplayRoundCutShortByTheFrameLimitFails) {
    TempDir save;
    const FlakOutput run = RunFlak("--fast --autoplay --frames 5 --save-dir '" + save.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 3);
}
