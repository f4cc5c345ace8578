// Frame costs of the engine runtime. Counters:
//   per_item    time per component / routine / subscriber / tween, in ns
//   allocs      heap allocations per frame once warm (the counting operator new)
// BM_VirtualCallBaseline is the plain loop the component frame is compared against.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ComponentFrame.h"
#include "bench/support/VirtualBaseline.h"
#include "engine/core/Log.h"
#include "engine/events/Signal.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TweenManager.h"

namespace {

// Shared with the component frame benchmark, so the per-item times here rest on the same number of
// items.
constexpr int Items = bench::ComponentFrameItems;
constexpr float Dt = 1.0f / 60;

using bench::BenchEngine;

// The clobber is a barrier for the optimizer: it keeps the otherwise empty body from being
// dropped, so that the loop still pays for each virtual call.
struct VirtualImpl final : bench::VirtualBase {
    void Update() override { benchmark::ClobberMemory(); }
};

// Callers read allocsBefore after their setup and right before the measured loop, which keeps
// setup allocations out of the per-frame count.
void ReportFrame(benchmark::State& state, std::uint64_t allocsBefore, int items) {
    bench::ReportPerItem(state, allocsBefore, items);
}

void BM_VirtualCallBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::VirtualBase>> items;
    for (int i = 0; i < Items; ++i)
        items.push_back(std::make_unique<VirtualImpl>());
    std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        bench::UpdateAll(items);
    ReportFrame(state, before, Items);
}
BENCHMARK(BM_VirtualCallBaseline);

void BM_ComponentFrame(benchmark::State& state) {
    bench::RunComponentFrame(state);
}
BENCHMARK(BM_ComponentFrame);

// A component whose routine never ends, so every measured frame has the same number of routines to
// resume.
class Waiter final : public engine::Component {
public:
    // The returned handle is dropped because nothing here stops or awaits the routine.
    void Begin() { (void)StartRoutine(Loop()); }

private:
    engine::Routine Loop() {
        for (;;)
            co_await engine::NextFrame();
    }
};

void BM_RoutinesWaitingAFrame(benchmark::State& state) {
    BenchEngine e;
    auto& holder = e.scene->CreateObject("routines");
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        holder.AddComponent<Waiter>().Begin();
    // The component updates are empty; subtract BM_ComponentFrame per component if needed.
    for (int i = 0; i < 3; ++i)
        e.loop.Step(Dt);
    // Read after three unmeasured frames, so that allocations made while the routines first start
    // up are not counted.
    std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        e.loop.Step(Dt);
    ReportFrame(state, before, n);
}
BENCHMARK(BM_RoutinesWaitingAFrame)->Arg(Items);

void BM_RunningTweens(benchmark::State& state) {
    BenchEngine e;
    engine::TweenManager tweens{e.loop};
    const int n = static_cast<int>(state.range(0));
    // Sized in full before the tweens are made: each tween keeps a raw pointer into this vector,
    // and growing it later would leave those pointers dangling.
    std::vector<float> values(n, 0.0f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        // The endless back-and-forth loop keeps every tween running however many frames are
        // measured. A single one-second pass would be over after about 60 steps, and the rest
        // would time an idle manager.
        tweens.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 3; ++i)
        e.loop.Step(Dt);
    std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        e.loop.Step(Dt);
    ReportFrame(state, before, n);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_RunningTweens)->Arg(Items);

void BM_SignalHundredSubscribers(benchmark::State& state) {
    engine::Signal<int> signal;
    // Holds the subscriptions for the whole measurement, so the signal keeps its hundred
    // subscribers.
    std::vector<engine::Subscription> subs;
    int sum = 0;
    for (int i = 0; i < 100; ++i)
        subs.push_back(signal.Subscribe([&sum](int v) { sum += v; }));
    std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        signal.Emit(1);
        benchmark::DoNotOptimize(sum);
    }
    // The item count is the number of subscribers, so an Emit taking 2000 ns reports 20 ns per
    // item.
    ReportFrame(state, before, 100);
}
BENCHMARK(BM_SignalHundredSubscribers);

void BM_PrefsWrite20KB(benchmark::State& state) {
    engine::LogCapture quiet;
    auto dir = std::filesystem::temp_directory_path() / "flak-bench-prefs";
    // A run that broke off may have left its database behind; removing it makes each run start
    // from an empty store.
    std::filesystem::remove_all(dir);
    auto store = engine::SqlitePrefsStore::Open(dir / "prefs.sqlite");
    if (!store.Ok()) {
        state.SkipWithError(store.ErrorMessage().c_str());
        return;
    }
    std::string text(20 * 1024, 'x');
    int n = 0;
    for (auto _ : state) {
        // In each of the first 1000 rounds one more x becomes y, so the text written differs from
        // the one before.
        text[static_cast<std::size_t>(n++ % 1000)] = 'y';
        if (!store.Value()->SetString("game_data", text).Ok()) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    // Assigning a failed result destroys the store held by the old one, so it is gone before its
    // folder is deleted.
    store = engine::Result<std::unique_ptr<engine::SqlitePrefsStore>>::Fail("closed");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsWrite20KB)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
