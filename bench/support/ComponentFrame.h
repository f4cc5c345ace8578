#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

// The per-component cost every frame benchmark is compared with: one frame of 10,000
// components with an empty Update. Each program registers it (RunComponentFrame
// as BM_ComponentFrame) so its ratios are measured in the same run.
namespace bench {

constexpr int ComponentFrameItems = 10000;

class EmptyUpdate final : public engine::Component {
protected:
    void Update() override { benchmark::ClobberMemory(); }
};

// A fresh engine with one loaded, active scene.
struct BenchEngine {
    engine::LogCapture quiet;
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    engine::Scene* scene = nullptr;
    BenchEngine() {
        scenes.RegisterScene("Bench", [](engine::Scene&) {});
        scene = &scenes.LoadScene("Bench");
    }
};

// allocs: heap allocations per iteration; per_item: time per item (iterations x items).
inline void ReportPerItem(benchmark::State& state, std::uint64_t allocsBefore, double items) {
    const std::uint64_t allocs = AllocationCount() - allocsBefore;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * items,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

inline void RunComponentFrame(benchmark::State& state) {
    constexpr float Dt = 1.0f / 60;
    BenchEngine e;
    for (int i = 0; i < ComponentFrameItems; ++i)
        e.scene->Spawn<EmptyUpdate>("c");
    for (int i = 0; i < 3; ++i)
        e.loop.Step(Dt); // warm: starts run, lists settle
    const std::uint64_t before = AllocationCount();
    for (auto _ : state)
        e.loop.Step(Dt);
    ReportPerItem(state, before, ComponentFrameItems);
}

} // namespace bench
