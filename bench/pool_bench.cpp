// Pooled spawns, as a battle makes projectiles and hit effects. Counters:
//   per_item   time of one spawn (GetPoolable, placed) and its despawn (ReleasePoolable), in ns
//   allocs     heap allocations per spawn and despawn once the pool is warm
// The copy is a small projectile: a poolable wrapper, a mover with an Update and a routine
// started on each spawn (stopped on despawn). BM_ComponentFrame is the per-component cost the
// spawn is compared with.

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/ComponentFrame.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/core/pools/BasicPoolableWrapper.h"
#include "game/core/pools/Pooler.h"

namespace {

class Projectile final : public engine::Component {
public:
    engine::Vector3 velocity{0.0f, 0.0f, 50.0f};

protected:
    void OnEnable() override { life = StartRoutine(Expire()); }
    void Update() override { GetTransform().Translate(velocity * 0.016f, engine::Space::World); }

private:
    engine::Routine Expire() {
        co_await engine::WaitSeconds(3.0f);
        if (auto* poolable = GetComponent<IPoolable>()) poolable->ReleaseToPool(0.0f);
    }
    engine::RoutineHandle life;
};

void BM_PooledSpawnDespawn(benchmark::State& state) {
    constexpr int Live = 64; // copies out at once, as a volley in flight
    bench::BenchEngine e;
    e.scenes.RegisterTemplate("Shell", [](engine::SceneObject& root) {
        auto& wrapper = root.AddComponent<BasicPoolableWrapper>();
        wrapper.initalCapacity = Live;
        root.AddComponent<Projectile>();
    });
    Pooler& pooler = e.scene->Spawn<Pooler>("Pooler");
    IPoolable* live[Live] = {};
    // Warm: every copy made once, the lists at their working size.
    for (int round = 0; round < 3; ++round) {
        for (IPoolable*& p : live)
            p = pooler.GetPoolable("Shell");
        e.loop.Step(1.0f / 60);
        for (IPoolable* p : live)
            pooler.ReleasePoolable(*p);
        e.loop.Step(1.0f / 60);
    }
    int next = 0;
    // Oldest out, newest in: the shape of continuous fire.
    auto fire = [&] {
        pooler.ReleasePoolable(*live[next]);
        IPoolable* spawned = pooler.GetPoolable("Shell");
        static_cast<BasicPoolableWrapper*>(spawned)->GetTransform().SetPosition(
            {0.0f, 1.0f, static_cast<float>(next)});
        live[next] = spawned;
        next = (next + 1) % Live;
    };
    for (IPoolable*& p : live)
        p = pooler.GetPoolable("Shell");
    for (int i = 0; i < 4096; ++i) // the wait lists reach their working size
        fire();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        fire();
    bench::ReportPerItem(state, before, 1);
    for (IPoolable* p : live)
        pooler.ReleasePoolable(*p);
}
BENCHMARK(BM_PooledSpawnDespawn);

void BM_ComponentFrame(benchmark::State& state) {
    bench::RunComponentFrame(state);
}
BENCHMARK(BM_ComponentFrame);

} // namespace

BENCHMARK_MAIN();
