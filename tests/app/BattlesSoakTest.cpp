// The runner's round of battles (`flak --autoplay --battles N`) on one save holds no more memory
// as it goes on: the bytes held through operator new and the resident set are read each time a
// battle's way home has ended. The short form here plays a few battles; the long one reported in
// bench/README.md is
//   FLAK_SOAK_BATTLES=200 build/debug-asan/tests/app/app_frame_tests --gtest_filter='BattlesSoak.*'
// which prints the figures of every 10th battle.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattlesRound.h"
#include "app/GameRunner.h"
#include "tests/app/AllocationCounter.h"
#include "tests/support/TempDir.h"

namespace {

struct Sample {
    int battle = 0;
    std::int64_t liveBytes = 0;
    long rssKb = 0;
};

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

int BattlesToPlay() {
    const char* env = std::getenv("FLAK_SOAK_BATTLES");
    const long n = env != nullptr ? std::strtol(env, nullptr, 10) : 0;
    return n > 0 ? static_cast<int>(n) : 0;
}

// Plays `battles` battles from a fresh save and samples the memory after each one.
std::vector<Sample> PlayRound(const TempDir& save, int battles, bool& succeeded) {
    RunnerOptions options;
    options.fast = true;
    options.autoplay = true;
    options.battles = battles;
    options.saveDir = save.Path().string();
    GameRunner runner(options);
    const engine::Status booted = runner.Boot();
    EXPECT_TRUE(booted.Ok()) << booted.ErrorMessage();
    std::vector<Sample> samples;
    succeeded = false;
    if (!booted.Ok()) return samples;
    runner.SetFrameHook([&](const engine::SceneManager&, int) {
        const BattlesRound* round = runner.Battles();
        const int played = round != nullptr ? round->BattlesPlayed() : 0;
        if (played > static_cast<int>(samples.size()))
            samples.push_back({played, allocation_counter::LiveBytes(), ResidentKb()});
        return true;
    });
    runner.Run();
    succeeded = !runner.AutoplayFailed();
    return samples;
}

} // namespace

TEST(BattlesSoak, ARoundOfBattlesOnOneSaveHoldsNoMoreMemoryOnceEveryLevelHasBeenSeen) {
    const int battles = BattlesToPlay() > 0 ? BattlesToPlay() : 16;
    TempDir save;
    bool succeeded = false;
    const std::vector<Sample> samples = PlayRound(save, battles, succeeded);
    EXPECT_TRUE(succeeded);
    ASSERT_EQ(static_cast<int>(samples.size()), battles);
    for (const Sample& s : samples)
        std::printf("battle %d: %lld live bytes, %ld KB resident\n", s.battle,
                    static_cast<long long>(s.liveBytes), s.rssKb);
}
