// The built game run as a player starts it, on fresh save folders.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/ArmoryData.h"
#include "game/records/ArmoryRecords.h"
#include "game/records/GameData.h"
#include "tests/app/FlakProcess.h"
#include "tests/support/TempDir.h"

namespace {

// The frame limit is a ceiling, not the expected length: a round still going at frame 12000 ends
// with exit code 3, so an autoplay that gets stuck fails the test instead of running on.
std::string AutoplayArguments(const TempDir& save) {
    return "--fast --autoplay --frames 12000 --save-dir '" + save.Path().string() + "'";
}

// The lines of `expected` appear in `lines` in this order (others may lie between them).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& expected) {
    // One pass with `next` as the first entry still to be found. Lines must match whole, and a
    // line uses up at most one entry, so an entry listed twice needs two lines. For expected {A,
    // B}, the lines B, A, C, B pass, while B, A stop at next = 1 and report B as missing.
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
    // Call it once the run has ended, as the tests do, to read the final state. When the store,
    // the key or the JSON fails, the failure is recorded and a default GameData comes back, so the
    // caller's own checks still run on defined values.
    auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and does not compile
    // in a function that returns one; hence the explicit check below.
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
    // rfind with position 0 can match only at the start of the line, so a prefix that occurs
    // further in is not counted.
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
    // The two counts by kind add up to the five kills above, so none of them can belong to another
    // kind of unit or another killer.
    EXPECT_EQ(CountStartingWith(run.lines, "flak: autoplay: kill Helicopter by player"), 4u);
    EXPECT_EQ(CountStartingWith(run.lines, "flak: autoplay: kill Balloon by player"), 1u);
    // 4 helicopters at 12 coins and a balloon at 6.
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: autoplay: Defence battle won: coins 54, loot 0, stars 0, gold 0"}));
    // Only the start is compared, since the measured times differ from run to run.
    EXPECT_TRUE(HasLineStartingWith(run.lines, "flak: game time / wall time: "));
    const GameData data = SavedGame(save);
    EXPECT_EQ(data.levelNumber, 1);
    EXPECT_EQ(data.totalLevelNumber, 1);
    // 500 is what a new player owns before the battle, 54 the battle's tally of 4 * 12 + 6. This
    // single round saves the tally as it is; the round started with --battles doubles it on the
    // results screen, where the same level shows 108.
    EXPECT_EQ(data.coinsAmount, 500 + 54);
    EXPECT_EQ(data.totalNumberOfDefenceGameModeSessions, 1);
    EXPECT_EQ(data.armoryData.ciws_data.numberOfBattlesPlayed, 1);
}

namespace {

// A saved game past the onboarding at `level`, with its armory block changed by `armory`.
void WritePastOnboardingSave(const TempDir& save, int level, int coins,
                             const std::function<void(ArmoryData&)>& armory = {}) {
    // Must run before flak is started on the folder, since the game reads its progress from here.
    // `level` is the number of missions completed, so the next one to play is level + 1: a save at
    // 3 starts mission 4.
    auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but goes on to run flak.
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    GameData data;
    data.levelNumber = level;
    data.totalLevelNumber = level;
    data.coinsAmount = coins;
    // A default-constructed std::function is empty and tests as false, so a call without `armory`
    // leaves the default block as it is; calling an empty one would throw std::bad_function_call.
    if (armory) armory(data.armoryData);
    ASSERT_TRUE(store.Value()->SetString(std::string(PrefsKeys::GAME_DATA), engine::ToJsonText(data)).Ok());
}

} // namespace

TEST(FlakRun, ASavePastTheOnboardingOpensEveryFooterPagePlaysItsArmoryRoundThenTheNextMission) {
    TempDir save;
    // With 0 coins neither the upgrade at 100 nor a card can be bought, which fixes the armory
    // lines expected below.
    WritePastOnboardingSave(save, 3, 0);
    const FlakOutput run = RunFlak(AutoplayArguments(save) + " --dump-ui");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> expected = {
        "flak: scene MainScene loaded (additive)", "flak: page MapPage opened",
        "flak: autoplay: a player past the onboarding; opening the 6 footer pages"};
    // The pages stand in the order in which the autoplay taps them, with three lines for each.
    // MapPage is tapped as well, though it is already open at the start, so InOrder needs a second
    // "opened" line for it.
    for (const char* page :
         {"BasePage", "ShopPage", "MapPage", "ArmoryPage", "LeaderboardPage", "BattlePage"}) {
        expected.push_back(std::string("flak: autoplay: tap ") + page + "Tab");
        expected.push_back(std::string("flak: page ") + page + " opened");
        expected.push_back(std::string("flak: autoplay: ") + page + " is open");
    }
    // Without coins or another unlocked card the armory round only looks; the won mission 4
    // unlocks the cards up to it, which the way home reveals on the armory page.
    for (const char* line :
         {"flak: autoplay: every footer page opened",
          "flak: page ArmoryPage opened",
          "flak: autoplay: armory: ArmoryPage is open",
          "flak: popup ArmoryCardPopup shown: ciws",
          "flak: autoplay: armory: opened the popup of ciws",
          "flak: autoplay: armory: no upgrade of ciws level 1 (upgrade, price 100, coins 0)",
          "flak: popup ArmoryCardPopup hidden",
          "flak: autoplay: armory: no other unlocked card to equip",
          "flak: autoplay: armory: done",
          "flak: autoplay: tap MapPageTab",
          "flak: page MapPage opened",
          "flak: autoplay: starting defence mission 4",
          "flak: autoplay: tap StartButton",
          "GameManager - StartBattle Defence",
          "BattleLevelManager - level Level_1 has 3 waves",
          "flak: autoplay: wave 1/3 started",
          "flak: autoplay: wave 3/3 cleared",
          "flak: autoplay: tap ContinueButton",
          "flak: view ArmoryCardUnlockedView shown",
          "flak: autoplay: armory: doublegun revealed",
          "flak: autoplay: armory: spreadgun revealed",
          "flak: autoplay: back home after a won battle; done"})
        expected.push_back(line);
    // The dump ends the run on the armory page the reveal left open, with its tiles, and the
    // footer's tabs take taps.
    expected.push_back("flak: visible UI:");
    // Three spaces in the literal and six more: one ends the "flak: ui " prefix, the other eight
    // are the indentation of depth 3, at two per level plus two. The cards below stand at 20
    // spaces, which is depth 9. InOrder compares whole lines, so a widget moved to another depth
    // breaks the match.
    const std::string depth3 = "flak: ui   " + std::string(6, ' '); // MainCanvas/MenuScreen/Pages or Footer
    expected.push_back(depth3 + "ArmoryPage");
    expected.push_back(
        "flak: ui " + std::string(20, ' ') +
        "Card_ciws [card ciws: purchased, equipped, level 1, copies 0/3, price 100 coins] [button]");
    // The two revealed cards are unlocked but not purchased, unlike ciws above: the won mission
    // opens them for sale and does not hand them over.
    expected.push_back(
        "flak: ui " + std::string(20, ' ') +
        "Card_doublegun [card doublegun: unlocked, level 1, copies 0/3, price 400 coins] [button]");
    expected.push_back(
        "flak: ui " + std::string(20, ' ') +
        "Card_spreadgun [card spreadgun: unlocked, level 1, copies 0/3, price 900 coins] [button]");
    expected.push_back(depth3 + "BasePageTab [button]");
    EXPECT_TRUE(InOrder(run.lines, expected));
    EXPECT_TRUE(HasLineStartingWith(run.lines, "flak: autoplay: Defence battle won: coins "));
    // InOrder lets unexpected lines pass, so this loop looks through the whole output for a report
    // that something "did not" happen.
    for (const std::string& line : run.lines)
        EXPECT_EQ(line.find("did not"), std::string::npos) << line;
    const GameData data = SavedGame(save);
    EXPECT_EQ(data.levelNumber, 4);
    EXPECT_EQ(data.totalLevelNumber, 4);
}

TEST(FlakRun, TheArmoryRoundUpgradesTheGunWhenTheCoinsAllowAndBuysAndEquipsAnotherUnlockedCard) {
    TempDir save;
    // The coins cover the upgrade and the card: 1000 - 100 for ciws leaves 900, and 900 - 400 for
    // doublegun leaves 500. The card has to be unlocked here, since the round buys and equips
    // unlocked cards only.
    WritePastOnboardingSave(save, 1, 1000,
                            [](ArmoryData& armory) { armory.doublegun_data.isUnlocked = true; });
    const FlakOutput run = RunFlak(AutoplayArguments(save));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: autoplay: armory: opened the popup of ciws",
                            "flak: autoplay: armory: upgraded ciws level 2, coins left 900",
                            "flak: autoplay: armory: purchased doublegun level 1, coins left 500",
                            "flak: autoplay: armory: equipped doublegun level 1, coins left 500",
                            "flak: autoplay: armory: done", "flak: autoplay: starting defence mission 2",
                            "flak: autoplay: back home after a won battle; done"}));
    // The next start finds the upgrade, the purchase and the equipped card saved, and the battle
    // was fought with the newly equipped gun.
    auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
    // ASSERT at each step, because the next one takes the value out of this result.
    ASSERT_TRUE(store.Ok());
    auto text = store.Value()->GetString(std::string(PrefsKeys::GAME_DATA));
    ASSERT_TRUE(text.has_value());
    auto data = engine::FromJsonText<GameData>(*text);
    ASSERT_TRUE(data.Ok());
    // The saved level counts from 0 while the printed one counts from 1, so "level 2" in the
    // output is 1 here.
    EXPECT_EQ(data.Value().armoryData.ciws_data.currentUpgradeLevel, 1);
    EXPECT_FALSE(data.Value().armoryData.ciws_data.isEquipped);
    EXPECT_TRUE(data.Value().armoryData.doublegun_data.isPurchased &&
                data.Value().armoryData.doublegun_data.isEquipped);
    // A battle counts for the gun that is equipped when it is fought. The switch to doublegun came
    // before mission 2, so ciws stays at 0.
    EXPECT_EQ(data.Value().armoryData.doublegun_data.numberOfBattlesPlayed, 1);
    EXPECT_EQ(data.Value().armoryData.ciws_data.numberOfBattlesPlayed, 0);
    // The battle's pay is not fixed by this test, so the check is only that something came on top
    // of the 500.
    EXPECT_GT(data.Value().coinsAmount, 500); // what the round left, and the battle's pay
}

TEST(FlakRun, WithTryModeOnTheArmoryRoundTriesALockedCardForFree) {
    TempDir save;
    // No coins and no further unlocked card, so a trial is the one way left to get another gun
    // into the battle.
    WritePastOnboardingSave(save, 1, 0);
    const auto config = save / "remote-config.json";
    {
        // The block closes the stream, which writes the buffered text out, before flak is started
        // and reads the file.
        std::ofstream file(config);
        file << R"({"ArmoryRemoteSettings": {"rvTryModeAvailable": true}})";
    }
    const FlakOutput run = RunFlak(AutoplayArguments(save) + " --remote-config '" + config.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: autoplay: armory: no other unlocked card to equip",
                            "flak: autoplay: armory: trial of spreadgun level 1, coins left 0",
                            "flak: autoplay: armory: done", "flak: autoplay: starting defence mission 2",
                            "flak: autoplay: back home after a won battle; done"}));
    // The battle-limited trial counted the battle and goes on.
    const GameData data = SavedGame(save);
    EXPECT_EQ(data.armoryData.spreadgun_data.numberOfBattlesPlayed, 1);
    // ASSERT guards the index below. The entry still being there after the battle shows that one
    // battle did not use the trial up.
    ASSERT_EQ(data.armoryData.TemporaryEquippedArmoryCardInfos.size(), 1u);
    EXPECT_EQ(data.armoryData.TemporaryEquippedArmoryCardInfos[0].TemporaryEquippedCardId(), "spreadgun");
}

TEST(FlakRun, PastTheFourthMissionTheBattleTakesTheBoosterOfferUsesItAndLaunchesMissiles) {
    TempDir save;
    // Four missions completed make mission 5 the next one, the first past the fourth.
    WritePastOnboardingSave(save, 4, 0);
    const auto config = save / "remote-config.json";
    {
        std::ofstream file(config);
        file << R"({"ArmoryRemoteSettings": {"missilesAvailable": true},
            "BoostersRemoteSettings": {"boostersAvailable": true}})";
    }
    const FlakOutput run = RunFlak(AutoplayArguments(save) + " --remote-config '" + config.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    // Finds a part anywhere in a line, where InOrder needs the whole line. It serves messages that
    // carry text this test does not fix, such as which booster was offered.
    const auto has = [&](const std::string& part) {
        return std::any_of(run.lines.begin(), run.lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: autoplay: starting defence mission 5", "flak: view LevelBoosterUI shown",
                            "flak: view LevelBoosterUI hidden", "flak: autoplay: wave 1/3 started",
                            "flak: autoplay: back home after a won battle; done"}));
    EXPECT_TRUE(has("flak: autoplay: booster ") && has(" taken"));
    EXPECT_TRUE(has("flak: autoplay: booster ") && has(" used"));
    EXPECT_TRUE(has("flak: autoplay: missile launched"));
}

TEST(FlakRun, WithConsumableMissilesTheArmoryRoundBuysAPackOnTheBattlePageWhenTheCoinsAllow) {
    TempDir save;
    // The coins are an exact fit: 400 - 100 for the ciws upgrade leaves 300, and the pack takes
    // the rest. The stock goes from 3 to 3 + 5 = 8. No other card is unlocked, so none can take
    // the coins before the pack is bought.
    WritePastOnboardingSave(save, 1, 400, [](ArmoryData& armory) {
        armory.missileTutorialCompleted = true; // the next pack costs 300, after a 100 upgrade
        armory.missilesAmount = 3;
    });
    const auto config = save / "remote-config.json";
    {
        std::ofstream file(config);
        file << R"({"ArmoryRemoteSettings": {"missilesAvailable": true, "consumableMissiles": true}})";
    }
    const FlakOutput run = RunFlak(AutoplayArguments(save) + " --remote-config '" + config.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(InOrder(run.lines, {"flak: autoplay: armory: no other unlocked card to equip",
                                    "flak: view MissilePurchasePopup shown",
                                    "flak: autoplay: armory: bought 5 missiles, stock 8, coins left 0",
                                    "flak: view MissilePurchasePopup hidden", "flak: autoplay: armory: done",
                                    "flak: autoplay: starting defence mission 2"}));
}

TEST(FlakRun, AnAutoplayRoundCutShortByTheFrameLimitFails) {
    // Both kinds of limit are tried, frames and seconds, with frame limits from the first few
    // frames to some way into the run. Each one starts on a new save, so an earlier cut cannot
    // shorten the round.
    for (const char* limit : {"--frames 5", "--frames 600", "--seconds 12"}) {
        SCOPED_TRACE(limit);
        TempDir save;
        const FlakOutput run =
            RunFlak(std::string("--fast --autoplay ") + limit + " --save-dir '" + save.Path().string() + "'");
        // 3 stands for a round that did not finish, apart from the 1 of a save folder in use and
        // the 2 of a bad command line.
        EXPECT_EQ(run.exitCode, 3);
    }
}

namespace {

// The whole number after `key` in `line` ("coins 108" -> 108); -1 when the key is not there.
int NumberAfter(const std::string& line, const std::string& key) {
    // Reads from the first place where the key occurs, and atoi stops at the first non-digit, so
    // "coins 108 (multiplied)" gives 108. The key must include the space before the number.
    const std::size_t at = line.find(key);
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

} // namespace

TEST(FlakRun, ARoundOfBattlesPlaysEachFromTheMapsStartButtonAndTheSaveHoldsWhatTheScreensShowed) {
    TempDir save;
    const FlakOutput run =
        RunFlak("--fast --autoplay --battles 3 --frames 100000 --save-dir '" + save.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    // A fresh save: the onboarding battle is the first, the next two start from the map's button.
    EXPECT_TRUE(InOrder(
        run.lines,
        {"flak: autoplay: playing 3 battles from the mission map",
         "flak: autoplay: a new player; following the game into the onboarding battle",
         "BattleLevelManager - level Onboarding_1 has 2 waves", "flak: view OldBattleEndView shown",
         "flak: autoplay: battle mission 1 Defence won: coins 108 (multiplied), gold 0, loot 0, diamonds 0, "
         "stars 0; rank points 25, rank 1",
         "GameManager - StartBattle Defence", "BattleLevelManager - level Onboarding_2 has 3 waves",
         "flak: autoplay: armory: doublegun revealed", "flak: autoplay: tap MapPageTab",
         "flak: page MapPage opened",
         "flak: autoplay: battle mission 2 Defence won: coins 128 (multiplied), gold 0, loot 0, diamonds 0, "
         "stars 0; rank points 0, rank 2",
         "GameManager - StartBattle Defence", "BattleLevelManager - level Onboarding_3 has 3 waves",
         "flak: autoplay: 3 of 3 battles played, 3 won", "flak: autoplay: every battle won; done"}));
    // Per battle: the tally the battle paid, doubled by the video on its results screen.
    std::vector<int> paid;
    // `paid` takes the tally printed as the battle is won, `shown` the amount on its results
    // screen. A line can go into one list only, as the prefixes differ, and both lists keep the
    // order of the battles, so equal indexes mean the same battle.
    std::vector<int> shown;
    for (const std::string& line : run.lines) {
        if (line.rfind("flak: autoplay: Defence battle won: ", 0) == 0)
            paid.push_back(NumberAfter(line, "coins "));
        if (line.rfind("flak: autoplay: battle mission ", 0) == 0) {
            EXPECT_NE(line.find(" won: coins "), std::string::npos) << line;
            EXPECT_NE(line.find("(multiplied)"), std::string::npos) << line;
            shown.push_back(NumberAfter(line, "coins "));
        }
    }
    // Both sizes are asserted before the loop indexes the lists.
    ASSERT_EQ(paid.size(), 3u);
    ASSERT_EQ(shown.size(), 3u);
    int coins = 500;
    for (std::size_t i = 0; i < 3; ++i) {
        // The first battle gives 108 = 2 * 54. Lines without the key cannot slip through as equal
        // either: -1 would be compared with 2 * -1 = -2.
        EXPECT_EQ(shown[i], 2 * paid[i]) << i;
        coins += shown[i];
    }
    const GameData data = SavedGame(save);
    // The sum starts from a new player's 500 and adds the doubled amounts, so a pay that was shown
    // but not saved, or saved twice, breaks the equality.
    EXPECT_EQ(data.coinsAmount, coins);
    EXPECT_EQ(data.totalLevelNumber, 3);
    // 25 points a battle; rank 2 is reached at 50 and keeps nothing over.
    EXPECT_EQ(data.oldRankIndex, 1);
    EXPECT_EQ(data.rankPoints, 25);
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: autoplay: the saved game holds what the results screens showed: coins " +
                            std::to_string(coins) + ", missions completed 3, rank 2 with 25 rank points"}));
}

TEST(FlakRun, ARoundOfBattlesCutShortOrGivenABadCountFails) {
    TempDir save;
    // 3000 frames are too few for two battles, so the round is cut short and ends like the single
    // rounds above.
    const FlakOutput cut =
        RunFlak("--fast --autoplay --battles 2 --frames 3000 --save-dir '" + save.Path().string() + "'");
    EXPECT_EQ(cut.exitCode, 3);
    // "--fast" checks that an option standing where the count belongs is refused and not skipped
    // over.
    for (const char* count : {"0", "-1", "many", "--fast"}) {
        SCOPED_TRACE(count);
        // These command lines pass neither a save folder nor a limit, so the test relies on flak
        // refusing them before it starts to play.
        EXPECT_EQ(RunFlak(std::string("--autoplay --battles ") + count).exitCode, 2);
    }
    EXPECT_EQ(RunFlak("--battles 2").exitCode, 2); // without --autoplay
}

TEST(FlakRun, WithDronesAndHelpersOnTheRoundEquipsBothAndTheBattleShowsTheirAttacksAndKills) {
    TempDir save;
    // The coins cover the whole round in the order below: 2500 - 100 for ciws, - 1000 for drone1
    // and - 1300 for helper1 leave 100. With fewer than 2400 the helper could not be bought.
    WritePastOnboardingSave(save, 3, 2500, [](ArmoryData& armory) {
        armory.drone1_data.isUnlocked = true;
        armory.helper1_data.isUnlocked = true;
    });
    const auto config = save / "remote-config.json";
    {
        std::ofstream file(config);
        file << R"({"ArmoryRemoteSettings": {"dronesAvailable": true, "helpersAvailable": true}})";
    }
    const FlakOutput run = RunFlak(AutoplayArguments(save) + " --remote-config '" + config.string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(
        InOrder(run.lines, {"flak: autoplay: armory: upgraded ciws level 2, coins left 2400",
                            "flak: autoplay: armory: purchased drone1 level 1, coins left 1400",
                            "flak: autoplay: armory: equipped drone1 level 1, coins left 1400",
                            "flak: autoplay: armory: purchased helper1 level 1, coins left 100",
                            "flak: autoplay: armory: equipped helper1 level 1, coins left 100",
                            "flak: autoplay: armory: done", "flak: autoplay: starting defence mission 4",
                            "flak: autoplay: back home after a won battle; done"}));
    // Only the start of these lines is compared, as the target of an attack or kill depends on how
    // the battle goes.
    EXPECT_TRUE(HasLineStartingWith(run.lines, "flak: autoplay: drone attack on "));
    EXPECT_TRUE(HasLineStartingWith(run.lines, "flak: autoplay: helper kill "));
    const GameData data = SavedGame(save);
    // Both stay equipped: the helper does not take the drone's place, as a second gun takes the
    // place of the first.
    EXPECT_TRUE(data.armoryData.drone1_data.isEquipped);
    EXPECT_TRUE(data.armoryData.helper1_data.isEquipped);
}
