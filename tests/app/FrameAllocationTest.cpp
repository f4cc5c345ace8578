// The real runner allocates nothing per frame once warm: heap allocations are counted between
// frames 100 and 1,000 after a scene has loaded, on the game's own boot path and save.
// A failure names the first frames that allocated; to see where, run
//   FLAK_ALLOC_TRACE=5 build/debug-asan/tests/app/app_frame_tests
// which prints the stacks of the first five counted allocations.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "engine/json/JsonSerializer.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/GameData.h"
#include "tests/app/AllocationCounter.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int WarmFrames = 100; // counted from this frame after the scene loaded...
constexpr int LastFrame = 1000; // ...up to this one
constexpr int LoadFrameLimit = 2000;

struct FrameCount {
    int frame = 0; // since the scene loaded
    std::uint64_t allocations = 0;
};

struct Measured {
    bool sceneLoaded = false;
    bool windowDone = false;
    allocation_counter::Totals totals;
    // The first frames that allocated, to tell a one-off from a per-frame allocation.
    std::array<FrameCount, 8> firstFrames{};
    std::size_t allocatingFrames = 0;
};

// Runs the game on the save in `save` until the scene has run LastFrame frames, counting the
// heap allocations of frames WarmFrames+1 ... LastFrame after it loaded.
Measured MeasureFrames(const TempDir& save, std::string_view sceneName) {
    RunnerOptions options;
    options.fast = true;
    options.frames = LoadFrameLimit + LastFrame;
    options.saveDir = save.Path().string();
    GameRunner runner(options);
    const engine::Status booted = runner.Boot();
    EXPECT_TRUE(booted.Ok()) << booted.ErrorMessage();
    Measured m;
    if (!booted.Ok()) return m;

    int loadedAt = -1;
    std::uint64_t beforeFrame = 0;
    runner.SetFrameHook([&](const engine::SceneManager& scenes, int frame) {
        if (loadedAt < 0) {
            const engine::Scene* scene = scenes.GetSceneByName(sceneName);
            if (scene == nullptr || !scene->IsLoaded()) return true;
            loadedAt = frame;
            m.sceneLoaded = true;
        }
        const int since = frame - loadedAt;
        if (since == WarmFrames) {
            allocation_counter::Start();
            beforeFrame = 0;
            return true;
        }
        if (since <= WarmFrames) return true;
        const std::uint64_t now = allocation_counter::Read().count;
        if (now != beforeFrame) {
            if (m.allocatingFrames < m.firstFrames.size())
                m.firstFrames[m.allocatingFrames] = {since, now - beforeFrame};
            ++m.allocatingFrames;
        }
        beforeFrame = now;
        if (since == LastFrame) {
            allocation_counter::Stop();
            m.totals = allocation_counter::Read();
            m.windowDone = true;
            return false;
        }
        return true;
    });
    runner.Run();
    allocation_counter::Stop();
    return m;
}

std::string Describe(const Measured& m) {
    std::string text = std::to_string(m.totals.count) + " allocations (" + std::to_string(m.totals.bytes) +
                       " bytes, largest " + std::to_string(m.totals.largest) + ") in " +
                       std::to_string(m.allocatingFrames) + " of " + std::to_string(LastFrame - WarmFrames) +
                       " frames; first frames:";
    for (std::size_t i = 0; i < m.allocatingFrames && i < m.firstFrames.size(); ++i)
        text += " " + std::to_string(m.firstFrames[i].frame) + "(" +
                std::to_string(m.firstFrames[i].allocations) + ")";
    return text;
}

void ExpectNoAllocations(const Measured& m) {
    ASSERT_TRUE(m.sceneLoaded);
    ASSERT_TRUE(m.windowDone);
    EXPECT_EQ(m.totals.count, 0u) << Describe(m);
}

} // namespace

TEST(FrameAllocations, TheHomeSceneAllocatesNothingOnceWarm) {
    TempDir save;
    {
        auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        GameData data; // past the onboarding: the game stays at home
        data.levelNumber = 1;
        data.totalLevelNumber = 1;
        ASSERT_TRUE(
            store.Value()->SetString(std::string(PrefsKeys::GAME_DATA), engine::ToJsonText(data)).Ok());
    }
    ExpectNoAllocations(MeasureFrames(save, "MainScene"));
}

TEST(FrameAllocations, TheOnboardingBattleAllocatesNothingOnceWarm) {
    TempDir save; // a new player: the game starts the onboarding battle by itself
    ExpectNoAllocations(MeasureFrames(save, "BattleScene"));
}
