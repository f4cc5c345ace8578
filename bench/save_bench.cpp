// The saved game of a late-game player (every card, offer and record in use, lists filled;
// about 17 KB of text), loaded and saved through DataManager with an in-memory store, each
// against nlohmann's plain parse or dump of the same text or tree in the same run.
// BM_LoadGameData          store read + parse + apply onto a new record (DataManager::LoadGameData)
// BM_ParseOrdered / Plain  nlohmann parse of the same text into ordered_json (the engine's tree) / json
// BM_ApplyParsedTree       the apply step alone, onto a new record
// BM_SaveGameData          serialise + store write (DataManager::SaveGameData)
// BM_DumpOrdered / Plain   nlohmann dump of the same tree, already built
// BM_ToJsonText            our serialisation alone
// Compare the ratio LoadGameData / ParseOrdered and SaveGameData / DumpOrdered (target under 1.5x).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/PrefsKeys.h"
#include "game/core/services/GameServices.h"
#include "tests/game/core/save/LateGameSave.h"

namespace {

const std::string& LateGameText() {
    static const std::string text = engine::ToJsonText(late_game::FullGameData());
    return text;
}

// A scene with a DataManager over an in-memory store holding the late-game save.
struct SaveWorld {
    SaveWorld() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        GameServices::SetPrefs(&prefs);
        (void)prefs.SetString(PrefsKeys::GAME_DATA, LateGameText());
        scenes.RegisterScene("Bench", [](engine::Scene&) {});
        engine::Scene& scene = scenes.LoadScene("Bench");
        data = &scene.Spawn<DataManager>("DataManager");
    }
    ~SaveWorld() { GameServices::Reset(); }

    engine::MemoryPrefsStore prefs;
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    DataManager* data = nullptr;
};

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LateGameText().size()));
    state.counters["bytes"] = static_cast<double>(LateGameText().size());
}

void BM_LoadGameData(benchmark::State& state) {
    SaveWorld world;
    for (auto _ : state) {
        bool created = world.data->LoadGameData();
        benchmark::DoNotOptimize(created);
        benchmark::DoNotOptimize(&world.data->GameData());
    }
    if (world.data->LoadGameData()) state.SkipWithError("the save was not found");
    SetBytes(state);
}
BENCHMARK(BM_LoadGameData);

void BM_ParseOrdered(benchmark::State& state) {
    const std::string& text = LateGameText();
    for (auto _ : state) {
        engine::Json tree = engine::Json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state);
}
BENCHMARK(BM_ParseOrdered);

void BM_ParsePlain(benchmark::State& state) {
    const std::string& text = LateGameText();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
    SetBytes(state);
}
BENCHMARK(BM_ParsePlain);

void BM_ApplyParsedTree(benchmark::State& state) {
    const engine::Json tree = engine::Json::parse(LateGameText());
    for (auto _ : state) {
        GameData record;
        engine::JsonProblems problems = engine::ApplyJson(tree, record);
        benchmark::DoNotOptimize(problems);
        benchmark::DoNotOptimize(record);
    }
    SetBytes(state);
}
BENCHMARK(BM_ApplyParsedTree);

void BM_SaveGameData(benchmark::State& state) {
    SaveWorld world;
    (void)world.data->LoadGameData();
    for (auto _ : state) {
        bool saved = world.data->SaveGameData();
        benchmark::DoNotOptimize(saved);
    }
    if (world.prefs.GetStringOr(PrefsKeys::GAME_DATA, "") != LateGameText())
        state.SkipWithError("saved text differs");
    SetBytes(state);
}
BENCHMARK(BM_SaveGameData);

void BM_DumpOrdered(benchmark::State& state) {
    const engine::Json tree = engine::Json::parse(LateGameText());
    for (auto _ : state) {
        std::string text = tree.dump();
        benchmark::DoNotOptimize(text);
    }
    SetBytes(state);
}
BENCHMARK(BM_DumpOrdered);

void BM_DumpPlain(benchmark::State& state) {
    const nlohmann::json tree = nlohmann::json::parse(LateGameText());
    for (auto _ : state) {
        std::string text = tree.dump();
        benchmark::DoNotOptimize(text);
    }
    SetBytes(state);
}
BENCHMARK(BM_DumpPlain);

void BM_ToJsonText(benchmark::State& state) {
    const GameData record = late_game::FullGameData();
    for (auto _ : state) {
        std::string text = engine::ToJsonText(record);
        benchmark::DoNotOptimize(text);
    }
    SetBytes(state);
}
BENCHMARK(BM_ToJsonText);

} // namespace

BENCHMARK_MAIN();
