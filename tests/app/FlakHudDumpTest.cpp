// The battle HUD as the widget dump shows it, in a run of the built game on a fresh save folder.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/FlakProcess.h"
#include "tests/support/TempDir.h"

namespace {

// The dump lines (after "flak: ui ", indentation kept) that start with each of `prefixes`, in
// this order (others may lie between them).
::testing::AssertionResult DumpHasInOrder(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& prefixes) {
    std::size_t next = 0;
    for (const std::string& line : lines)
        if (next < prefixes.size() && line.rfind("flak: ui " + prefixes[next], 0) == 0) ++next;
    if (next == prefixes.size()) return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return ::testing::AssertionFailure() << "missing \"" << prefixes[next] << "\" (in order) in:" << all;
}

std::string Indent(int depth) {
    return std::string(static_cast<std::size_t>(depth) * 2 + 2, ' ');
}

} // namespace

TEST(FlakHudDump, AStopInTheOnboardingBattleShowsTheHudWithTheHealthBarTheWaveBannerAndTheRadar) {
    TempDir save; // a new player: the game starts the onboarding battle by itself
    const FlakOutput run = RunFlak("--fast --frames 400 --dump-ui --save-dir '" + save.Path().string() + "'");
    EXPECT_EQ(run.exitCode, 0);
    // Both helicopters of the first wave have departed and are on the radar, at full health.
    EXPECT_TRUE(
        DumpHasInOrder(run.lines, {Indent(0) + "BattleCanvas", Indent(1) + "Radar",
                                   Indent(2) + "RadarEnemyPointer [pointer ",
                                   Indent(2) + "RadarEnemyPointer [pointer ", Indent(1) + "BattleGameView",
                                   Indent(2) + "DefenceContainer", Indent(3) + "HealthBar [slider 1]",
                                   Indent(2) + "NewWaveBanner", Indent(3) + "Text \"NEW WAVE\\n1 of 2\""}));
    for (const std::string& line : run.lines) {
        // The onboarding battle has no way home, and the other modes' blocks are hidden.
        EXPECT_EQ(line.find("HomeButton"), std::string::npos) << line;
        EXPECT_EQ(line.find("AttackContainer"), std::string::npos) << line;
        EXPECT_EQ(line.find("DuelContainer"), std::string::npos) << line;
    }
}
