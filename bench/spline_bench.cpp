// Spline costs on a 100-point Catmull-Rom path (about 1,900 units long), argument = samples
// per segment of the distance table. Time is per call (per frame for BM_FollowersFrame).
// BM_Evaluate*        SplinePath at spread percents or distances (the full sample, or position only)
// BM_Project          nearest point to spread world points
// BM_Rebuild          sampling the whole path again
// BM_ComputerEvaluate the scene spline: the same evaluation plus the transform check
// BM_FollowersFrame   one frame of 100 followers on it, with two trigger groups and a junction

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/time/FrameLoop.h"

namespace {

constexpr int Points = 100;
// Must stay a power of two, because i++ & (Queries - 1) wraps the index: 1023 is followed by 1024
// & 1023 = 0. With another size the mask would skip some entries.
constexpr int Queries = 1024; // spread query values, cycled

// The fixed seed gives every benchmark the same course. z grows by 18 per point up to 99 * 18 =
// 1782, and the random x and y make the curve longer than that.
std::vector<engine::SplinePoint> Course() {
    engine::RandomGenerator random(11);
    std::vector<engine::SplinePoint> points;
    for (int i = 0; i < Points; ++i)
        points.emplace_back(
            engine::Vector3{random.Range(-10.0f, 10.0f), random.Range(20.0f, 40.0f), i * 18.0f});
    return points;
}

// Rebuild comes after SetSampleRate, so the path is sampled at the requested rate before a timed
// loop starts.
engine::SplinePath MakePath(int sampleRate) {
    engine::SplinePath path(Course(), engine::SplineType::CatmullRom);
    path.SetSampleRate(sampleRate);
    path.Rebuild();
    return path;
}

// Values from 0 to scale in random order, the same on each run. A scale of 1 gives percents, the
// path's length gives distances.
std::vector<double> Spread(double scale) {
    engine::RandomGenerator random(3);
    std::vector<double> values;
    for (int i = 0; i < Queries; ++i)
        values.push_back(random.Range(0.0f, 1.0f) * scale);
    return values;
}

void BM_EvaluatePercent(benchmark::State& state) {
    const engine::SplinePath path = MakePath(static_cast<int>(state.range(0)));
    const std::vector<double> percents = Spread(1.0);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.Evaluate(percents[i++ & (Queries - 1)]));
    }
}
BENCHMARK(BM_EvaluatePercent)->Arg(10)->Arg(40);

void BM_EvaluatePosition(benchmark::State& state) {
    const engine::SplinePath path = MakePath(static_cast<int>(state.range(0)));
    const std::vector<double> percents = Spread(1.0);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.EvaluatePosition(percents[i++ & (Queries - 1)]));
    }
}
BENCHMARK(BM_EvaluatePosition)->Arg(10)->Arg(40);

void BM_EvaluateAtDistance(benchmark::State& state) {
    const engine::SplinePath path = MakePath(static_cast<int>(state.range(0)));
    const std::vector<double> distances = Spread(path.CalculateLength());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.EvaluateAtDistance(distances[i++ & (Queries - 1)]));
    }
}
BENCHMARK(BM_EvaluateAtDistance)->Arg(10)->Arg(40);

void BM_Project(benchmark::State& state) {
    const engine::SplinePath path = MakePath(static_cast<int>(state.range(0)));
    std::vector<engine::Vector3> targets;
    // Each target is a point of the path moved by (3, -2, 1), so the path is never more than about
    // 3.7 units away.
    for (double p : Spread(1.0))
        targets.push_back(path.EvaluatePosition(p) + engine::Vector3{3, -2, 1});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.Project(targets[i++ & (Queries - 1)]));
    }
}
BENCHMARK(BM_Project)->Arg(10)->Arg(40);

void BM_Rebuild(benchmark::State& state) {
    const engine::SplinePath path = MakePath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        path.Rebuild();
        // The loop uses no result of Rebuild, so this makes the compiler treat its writes to
        // memory as needed.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Rebuild)->Arg(10)->Arg(40);

// Member order matters: scenes is built on loop, so loop has to be constructed first and destroyed
// last. scene only points to what scenes loaded.
struct BenchEngine {
    engine::LogCapture quiet;
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    engine::Scene* scene = nullptr;
    BenchEngine() {
        scenes.RegisterScene("Bench", [](engine::Scene&) {});
        scene = &scenes.LoadScene("Bench");
    }
    // The parent stands at y = 5, so the spline's world transform is not the identity. The first
    // Rebuild is done here, outside the timed loops.
    engine::SplineComputer& MakeSpline() {
        engine::SceneObject& parent = scene->CreateObject("Wave");
        parent.GetTransform().SetPosition({0, 5, 0});
        engine::SplineComputer& spline =
            scene->CreateObject("Path", &parent).AddComponent<engine::SplineComputer>();
        spline.SetPoints(Course());
        spline.Rebuild();
        return spline;
    }
};

// Takes no sample rate argument: the spline keeps the rate it was created with.
void BM_ComputerEvaluate(benchmark::State& state) {
    BenchEngine e;
    engine::SplineComputer& spline = e.MakeSpline();
    const std::vector<double> percents = Spread(1.0);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spline.Evaluate(percents[i++ & (Queries - 1)]));
    }
}
BENCHMARK(BM_ComputerEvaluate);

void BM_FollowersFrame(benchmark::State& state) {
    BenchEngine e;
    engine::SplineComputer& spline = e.MakeSpline();
    for (int g = 0; g < 2; ++g) {
        engine::SplineTriggerGroup& group = spline.AddTriggerGroup();
        // Group 0 gets triggers at 0.2 and 0.4, group 1 at 0.6 and 0.8.
        group.AddTrigger(0.2 + 0.4 * g);
        group.AddTrigger(0.4 + 0.4 * g);
    }
    // Connects the junction to the point with index 50, halfway along the course.
    e.scene->Spawn<engine::Node>("Junction").AddConnection(spline, Points / 2);
    const std::vector<double> starts = Spread(1.0);
    for (int i = 0; i < 100; ++i) {
        engine::SplineFollower& follower = e.scene->Spawn<engine::SplineFollower>("Unit");
        follower.SetSpline(spline);
        follower.SetFollowSpeed(40.0f);
        follower.SetWrapMode(engine::SplineWrapMode::Loop);
        // Scattered starts keep the followers from reaching a trigger or the junction all in the
        // same frame.
        follower.SetPercent(starts[static_cast<std::size_t>(i)]);
    }
    // 120 steps are two simulated seconds, in which speed 40 covers about 80 units.
    for (int i = 0; i < 120; ++i) // starts them; every list reaches its working size
        e.loop.Step(1.0f / 60);
    // Read after the warm-up, so setup and list growth stay out of the count.
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        e.loop.Step(1.0f / 60);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / iterations);
    // The inverted rate is elapsed time divided by iterations * 100: a frame of 50 microseconds
    // shows as 500 ns per follower.
    state.counters["per_item"] =
        benchmark::Counter(iterations * 100, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FollowersFrame);

} // namespace

BENCHMARK_MAIN();
