// The game's own frames, on the real runner's boot path and save. Counters:
//   calls      component callbacks per frame (Update + LateUpdate + FixedUpdate per fixed step)
//   per_call   frame time / calls, in ns: compare with BM_ComponentFrame's per_item
//   allocs     heap allocations per frame (the counting operator new)
// BM_HomeFrame is an idle "MainScene" frame of a player past the onboarding, from frame 100
// after the scene loaded; BM_OnboardingBattleFrame a frame of the battle a new player is sent to.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/GameRunner.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/ComponentFrame.h"
#include "engine/json/JsonSerializer.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/core/save/PrefsKeys.h"
#include "game/records/GameData.h"

namespace {

constexpr int WarmFrames = 100;

// The runner prints every screen change to stdout; the benchmark's table goes there too.
class SilencedStdout {
public:
    SilencedStdout() {
        std::fflush(stdout);
        std::cout.flush();
        saved = ::dup(STDOUT_FILENO);
        if (std::FILE* null = std::fopen("/dev/null", "w")) {
            ::dup2(::fileno(null), STDOUT_FILENO);
            std::fclose(null);
        }
    }
    ~SilencedStdout() {
        std::fflush(stdout);
        if (saved >= 0) {
            ::dup2(saved, STDOUT_FILENO);
            ::close(saved);
        }
    }
    SilencedStdout(const SilencedStdout&) = delete;
    SilencedStdout& operator=(const SilencedStdout&) = delete;

private:
    int saved = -1;
};

class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "flak-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~SaveFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

bool WritePastOnboardingSave(const SaveFolder& save) {
    auto store = engine::SqlitePrefsStore::Open(save.Path() / "prefs.sqlite");
    if (!store.Ok()) return false;
    GameData data;
    data.levelNumber = 1;
    data.totalLevelNumber = 1;
    return store.Value()->SetString(std::string(PrefsKeys::GAME_DATA), engine::ToJsonText(data)).Ok();
}

// Boots the game on the save and, WarmFrames after sceneName loaded, runs the benchmark's
// frames on the game's own loop.
void MeasureSceneFrames(benchmark::State& state, const SaveFolder& save, std::string_view sceneName) {
    bool measured = false;
    double calls = 0;
    std::uint64_t allocs = 0;
    {
        SilencedStdout silenced;
        RunnerOptions options;
        options.fast = true;
        options.frames = 5000;
        options.saveDir = save.Path().string();
        GameRunner runner(options);
        if (!runner.Boot().Ok()) {
            state.SkipWithError("the game did not boot");
            return;
        }
        int loadedAt = -1;
        runner.SetFrameHook([&](const engine::SceneManager& scenes, int frame) {
            if (loadedAt < 0) {
                const engine::Scene* scene = scenes.GetSceneByName(sceneName);
                if (scene == nullptr || !scene->IsLoaded()) return true;
                loadedAt = frame;
            }
            if (frame - loadedAt < WarmFrames) return true;
            engine::FrameLoop& loop = engine::FrameLoop::Current();
            const float dt = 1.0f / static_cast<float>(loop.EffectiveTargetFrameRate());
            const engine::SceneManager::FrameCallbackCounts counts = scenes.FrameCallbacks();
            calls = static_cast<double>(counts.update + counts.lateUpdate) +
                    static_cast<double>(counts.fixedUpdate) * dt / loop.FixedDeltaTime();
            const std::uint64_t before = bench::AllocationCount();
            for (auto _ : state)
                loop.Step(dt);
            allocs = bench::AllocationCount() - before;
            measured = true;
            return false;
        });
        runner.Run();
    }
    if (!measured) {
        state.SkipWithError("the scene did not load");
        return;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["calls"] = benchmark::Counter(calls);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs) / iterations);
    state.counters["per_call"] =
        benchmark::Counter(iterations * calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HomeFrame(benchmark::State& state) {
    SaveFolder save;
    if (!WritePastOnboardingSave(save)) {
        state.SkipWithError("the save could not be written");
        return;
    }
    MeasureSceneFrames(state, save, "MainScene");
}
BENCHMARK(BM_HomeFrame);

void BM_OnboardingBattleFrame(benchmark::State& state) {
    SaveFolder save; // a new player: the game starts the onboarding battle by itself
    MeasureSceneFrames(state, save, "BattleScene");
}
BENCHMARK(BM_OnboardingBattleFrame);

void BM_ComponentFrame(benchmark::State& state) {
    bench::RunComponentFrame(state);
}
BENCHMARK(BM_ComponentFrame);

} // namespace

BENCHMARK_MAIN();
