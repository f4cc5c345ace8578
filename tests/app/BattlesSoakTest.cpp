// The runner's round of battles (`flak --autoplay --battles N`) on one save holds no more memory
// as it goes on: the bytes held through operator new (and the resident set, for the record) are
// read each time a battle's way home has ended. The short form plays a few battles of one level;
// the long one, reported in bench/README.md, runs only when asked:
//   FLAK_SOAK_BATTLES=200 build/debug-asan/tests/app/app_frame_tests --gtest_filter='BattlesSoak.*'
// and prints the figures of every 10th battle.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattlesRound.h"
#include "app/GameRunner.h"
#include "engine/json/Json.h"
#include "engine/json/JsonSerializer.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/resources/Resources.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/GameData.h"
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

constexpr int ShortRoundBattles = 8;
// What the state a battle leaves may differ by from one battle to the next (pools and recycled
// frames at the high-water mark of the battles so far, texts of growing numbers), far below what
// one battle's level, units or screens hold.
constexpr std::int64_t NoiseBytes = 16 * 1024;
// What one battle's state may differ by from the one before (texts of growing numbers, recycled
// frames), and the most a pool grows at once when a battle meets a new busiest moment.
constexpr std::int64_t PerBattleNoiseBytes = 4 * 1024;
constexpr std::int64_t HighWaterStepBytes = 32 * 1024;

int LongRoundBattles() {
    const char* env = std::getenv("FLAK_SOAK_BATTLES");
    const long n = env != nullptr ? std::strtol(env, nullptr, 10) : 0;
    return n > 0 ? static_cast<int>(n) : 0;
}

// A copy of the game's assets in which every battle past the onboarding is `level`.
void CopyAssetsWithOneLevel(const TempDir& copy, const std::string& level) {
    std::filesystem::copy(FLAK_ASSETS_DIR, copy.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path scene = copy / "battle/BattleScene.json";
    std::ifstream in(scene);
    engine::Json json = engine::Json::parse(in);
    in.close();
    json["BattleLevelManager"]["levelsRes"] = engine::Json::array({level});
    std::ofstream(scene) << json.dump(2);
}

void WritePastOnboardingSave(const TempDir& save, int level) {
    auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
    ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
    GameData data;
    data.levelNumber = level;
    data.totalLevelNumber = level;
    ASSERT_TRUE(store.Value()->SetString(std::string(PrefsKeys::GAME_DATA), engine::ToJsonText(data)).Ok());
}

// Plays `battles` battles on the save and samples the memory after each one.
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
    samples.reserve(static_cast<std::size_t>(battles)); // the measurement's own list stays as it is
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

std::string Describe(const std::vector<Sample>& samples) {
    std::string text;
    for (const Sample& s : samples)
        text += "\n  battle " + std::to_string(s.battle) + ": " + std::to_string(s.liveBytes) +
                " live bytes, " + std::to_string(s.rssKb) + " KB resident";
    return text;
}

} // namespace

// Every battle of this round plays the same level, so each battle after the first leaves the game
// as the one before it did. A pool meeting a new busiest moment grows once, in whichever battle
// that happens; what a battle leaves behind grows the held bytes after every battle. So at most
// one battle-to-battle growth may exceed the per-battle noise.
TEST(BattlesSoak, ARoundOfBattlesOfOneLevelHoldsNoMoreMemoryFromItsSecondBattleOn) {
    TempDir assets;
    CopyAssetsWithOneLevel(assets, "Level_1");
    engine::Resources::SetRoot(assets.Path());
    TempDir save;
    WritePastOnboardingSave(save, 3);
    bool succeeded = false;
    const std::vector<Sample> samples = PlayRound(save, ShortRoundBattles, succeeded);
    engine::Resources::Reset();
    EXPECT_TRUE(succeeded);
    ASSERT_EQ(static_cast<int>(samples.size()), ShortRoundBattles);
    int grown = 0;
    for (std::size_t i = 2; i < samples.size(); ++i)
        if (samples[i].liveBytes - samples[i - 1].liveBytes > PerBattleNoiseBytes) ++grown;
    EXPECT_LE(grown, 1) << Describe(samples);
    EXPECT_LE(samples.back().liveBytes, samples[1].liveBytes + NoiseBytes + HighWaterStepBytes)
        << Describe(samples);
}

// The long form on the game's own levels, from a fresh save: the levels come round every ten
// battles after the onboarding, and from the 20th battle on the bytes held stay within what
// battles 20 to 29 held.
TEST(BattlesSoak, ALongRoundHoldsNoMoreMemoryFromItsTwentiethBattleOn) {
    const int battles = LongRoundBattles();
    if (battles < 30) GTEST_SKIP() << "set FLAK_SOAK_BATTLES to 30 or more to run the long round";
    TempDir save;
    bool succeeded = false;
    const std::vector<Sample> samples = PlayRound(save, battles, succeeded);
    EXPECT_TRUE(succeeded);
    ASSERT_EQ(static_cast<int>(samples.size()), battles);
    std::int64_t firstCycle = 0;
    for (std::size_t i = 19; i < 29; ++i)
        firstCycle = std::max(firstCycle, samples[i].liveBytes);
    for (std::size_t i = 29; i < samples.size(); ++i)
        EXPECT_LE(samples[i].liveBytes, firstCycle + NoiseBytes) << "battle " << samples[i].battle;
    for (const Sample& s : samples)
        if (s.battle == 1 || s.battle % 10 == 0)
            std::printf("battle %d: %lld live bytes, %ld KB resident\n", s.battle,
                        static_cast<long long>(s.liveBytes), s.rssKb);
}
