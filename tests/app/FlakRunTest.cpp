// The built game run as a player starts it, on fresh save folders.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/ArmoryData.h"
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

namespace {

// A saved game past the onboarding, with its armory block changed by `armory`.
void WritePastOnboardingSave(const TempDir& save, int coins,
                             const std::function<void(ArmoryData&)>& armory = {}) {
    auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    GameData data;
    data.levelNumber = 1;
    data.totalLevelNumber = 1;
    data.coinsAmount = coins;
    if (armory) armory(data.armoryData);
    ASSERT_TRUE(store.Value()->SetString(std::string(PrefsKeys::GAME_DATA), engine::ToJsonText(data)).Ok());
}

} // namespace

TEST(FlakRun, ASavePastTheOnboardingOpensEveryFooterPageWithRealTapsThenPlaysItsArmoryRound) {
    TempDir save;
    WritePastOnboardingSave(save, 0);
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
    // Without coins or another unlocked card the armory round only looks.
    for (const char* line :
         {"flak: page ArmoryPage opened", "flak: autoplay: armory: ArmoryPage is open",
          "flak: popup ArmoryCardPopup shown: ciws", "flak: autoplay: armory: opened the popup of ciws",
          "flak: autoplay: armory: no upgrade of ciws level 1 (upgrade, price 100, coins 0)",
          "flak: popup ArmoryCardPopup hidden", "flak: autoplay: armory: no other unlocked card to equip",
          "flak: autoplay: armory: done", "flak: autoplay: done"})
        expected.push_back(line);
    // The dump ends the run: the armory page is the one on screen, with its tiles, and the
    // footer's tabs take taps.
    expected.push_back("flak: visible UI:");
    const std::string depth3 = "flak: ui   " + std::string(6, ' '); // MainCanvas/MenuScreen/Pages or Footer
    expected.push_back(depth3 + "ArmoryPage");
    expected.push_back(
        "flak: ui " + std::string(20, ' ') +
        "Card_ciws [card ciws: purchased, equipped, level 1, copies 0/3, price 100 coins] [button]");
    expected.push_back("flak: ui " + std::string(20, ' ') +
                       "Card_doublegun [card doublegun: locked, level 1, copies 0/3, no price] [button]");
    expected.push_back(depth3 + "BasePageTab [button]");
    EXPECT_TRUE(InOrder(run.lines, expected));
    for (const std::string& line : run.lines) {
        EXPECT_EQ(line.find("BattleScene"), std::string::npos) << line; // no battle was started
        EXPECT_EQ(line.find("did not"), std::string::npos) << line;
    }
}

TEST(FlakRun, TheArmoryRoundUpgradesTheGunWhenTheCoinsAllowAndBuysAndEquipsAnotherUnlockedCard) {
    TempDir save;
    WritePastOnboardingSave(save, 1000, [](ArmoryData& armory) { armory.doublegun_data.isUnlocked = true; });
    const FlakOutput run = RunFlak(AutoplayArguments(save));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(InOrder(run.lines, {"flak: autoplay: armory: opened the popup of ciws",
                                    "flak: autoplay: armory: upgraded ciws level 2, coins left 900",
                                    "flak: autoplay: armory: purchased doublegun level 1, coins left 500",
                                    "flak: autoplay: armory: equipped doublegun level 1, coins left 500",
                                    "flak: autoplay: armory: done", "flak: autoplay: done"}));
    // The next start finds the upgrade, the purchase and the equipped card saved.
    auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
    ASSERT_TRUE(store.Ok());
    auto text = store.Value()->GetString(std::string(PrefsKeys::GAME_DATA));
    ASSERT_TRUE(text.has_value());
    auto data = engine::FromJsonText<GameData>(*text);
    ASSERT_TRUE(data.Ok());
    EXPECT_EQ(data.Value().armoryData.ciws_data.currentUpgradeLevel, 1);
    EXPECT_FALSE(data.Value().armoryData.ciws_data.isEquipped);
    EXPECT_TRUE(data.Value().armoryData.doublegun_data.isPurchased &&
                data.Value().armoryData.doublegun_data.isEquipped);
    EXPECT_EQ(data.Value().coinsAmount, 500);
}

TEST(FlakRun, WithTryModeOnTheArmoryRoundTriesALockedCardForFree) {
    TempDir save;
    WritePastOnboardingSave(save, 0);
    const auto config = save / "remote-config.json";
    {
        std::ofstream file(config);
        file << R"({"ArmoryRemoteSettings": {"rvTryModeAvailable": true}})";
    }
    const FlakOutput run = RunFlak(AutoplayArguments(save) + " --remote-config '" + config.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(InOrder(run.lines, {"flak: autoplay: armory: no other unlocked card to equip",
                                    "flak: autoplay: armory: trial of spreadgun level 1, coins left 0",
                                    "flak: autoplay: armory: done", "flak: autoplay: done"}));
}

TEST(FlakRun, AnAutoplayRoundCutShortByTheFrameLimitFails) {
    TempDir save;
    const FlakOutput run = RunFlak("--fast --autoplay --frames 5 --save-dir '" + save.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 3);
}
