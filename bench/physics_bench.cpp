// Physics costs. Counters:
//   contacts   contacts after the warm-up steps (the same for both broadphases)
//   pairs      overlapping pairs found per call
//   per_ray    time per ray cast, in ns
// BM_PhysicsStep runs one fixed step of 1,000 moving sphere triggers (kinematic bodies moved
// with MovePosition) and 100 boxes, with the brute-force all-pairs broadphase and with
// sweep-and-prune; BM_PhysicsStepWithParkedColliders the same with 20 of them parked far
// above (as hidden wrecks are); BM_FindPairs times the pair search alone on the same scene.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace {

constexpr int Spheres = 1000;
constexpr int Boxes = 100;
constexpr float Dt = engine::FrameLoop::DefaultFixedDeltaTime;
constexpr float HalfWidth = 60.0f; // the crowd moves inside [-60, 60] x [-15, 15] x [-60, 60]
constexpr float HalfHeight = 15.0f;

struct BenchEngine {
    engine::LogCapture quiet;
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    engine::PhysicsWorld world{loop};
    engine::Scene* scene = nullptr;
    BenchEngine() {
        scenes.RegisterScene("Bench", [](engine::Scene&) {});
        scene = &scenes.LoadScene("Bench");
    }
};

struct Mover {
    engine::Rigidbody* body;
    engine::Vector3 velocity;
};

engine::Vector3 RandomPoint(engine::RandomGenerator& random) {
    return {random.Range(-HalfWidth, HalfWidth), random.Range(-HalfHeight, HalfHeight),
            random.Range(-HalfWidth, HalfWidth)};
}

// The crowd of the broadphase benchmarks: sphere triggers on kinematic bodies among static boxes.
std::vector<Mover> BuildCrowd(BenchEngine& e) {
    engine::RandomGenerator random(7);
    std::vector<Mover> movers;
    for (int i = 0; i < Spheres; ++i) {
        engine::SceneObject& o = e.scene->CreateObject("Sphere");
        o.GetTransform().SetPosition(RandomPoint(random));
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        auto& c = o.AddComponent<engine::SphereCollider>();
        c.SetRadius(random.Range(0.5f, 1.5f));
        c.SetIsTrigger(true);
        movers.push_back({&body, random.OnUnitSphere() * random.Range(2.0f, 20.0f)});
    }
    for (int i = 0; i < Boxes; ++i) {
        engine::SceneObject& o = e.scene->CreateObject("Box");
        o.GetTransform().SetPosition(RandomPoint(random));
        o.GetTransform().SetRotation(engine::Quaternion::Euler(0, random.Range(0.0f, 90.0f), 0));
        o.AddComponent<engine::BoxCollider>().SetSize(
            {random.Range(2.0f, 8.0f), random.Range(2.0f, 8.0f), random.Range(2.0f, 8.0f)});
    }
    return movers;
}

// Moves every sphere one step, bouncing off the walls of the region.
void MoveCrowd(std::vector<Mover>& movers) {
    for (Mover& m : movers) {
        engine::Vector3 p = m.body->Position() + m.velocity * Dt;
        if (p.x < -HalfWidth || p.x > HalfWidth) m.velocity.x = -m.velocity.x;
        if (p.y < -HalfHeight || p.y > HalfHeight) m.velocity.y = -m.velocity.y;
        if (p.z < -HalfWidth || p.z > HalfWidth) m.velocity.z = -m.velocity.z;
        m.body->MovePosition(p);
    }
}

engine::Broadphase MethodOf(const benchmark::State& state) {
    return state.range(0) == 0 ? engine::Broadphase::BruteForce : engine::Broadphase::SweepAndPrune;
}

bool SameContactsBothWays(const engine::PhysicsWorld& world) {
    return world.FindOverlappingPairs(engine::Broadphase::BruteForce) ==
           world.FindOverlappingPairs(engine::Broadphase::SweepAndPrune);
}

void BM_PhysicsStep(benchmark::State& state) {
    BenchEngine e;
    std::vector<Mover> movers = BuildCrowd(e);
    if (!SameContactsBothWays(e.world)) {
        state.SkipWithError("the broadphases disagree");
        return;
    }
    e.world.SetBroadphase(MethodOf(state));
    for (int i = 0; i < 3; ++i) { // warm: contacts begin, scratch buffers grow
        MoveCrowd(movers);
        e.world.Simulate(Dt);
    }
    // Counted from the same state for both methods.
    state.counters["contacts"] = benchmark::Counter(static_cast<double>(e.world.ContactCount()));
    for (auto _ : state) {
        MoveCrowd(movers);
        e.world.Simulate(Dt);
    }
}
BENCHMARK(BM_PhysicsStep)->ArgName("sweep")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same step after some colliders were parked far above the scene, as hidden wrecks and
// exploded rockets are: far outliers must not spoil the sweep.
void BM_PhysicsStepWithParkedColliders(benchmark::State& state) {
    BenchEngine e;
    std::vector<Mover> movers = BuildCrowd(e);
    std::vector<Mover> moving(movers.begin() + 20, movers.end());
    for (int i = 0; i < 20; ++i)
        movers[static_cast<std::size_t>(i)].body->MovePosition({0, 1000.0f + i, 0});
    e.world.SetBroadphase(engine::Broadphase::SweepAndPrune);
    for (int i = 0; i < 3; ++i) {
        MoveCrowd(moving);
        e.world.Simulate(Dt);
    }
    state.counters["contacts"] = benchmark::Counter(static_cast<double>(e.world.ContactCount()));
    for (auto _ : state) {
        MoveCrowd(moving);
        e.world.Simulate(Dt);
    }
}
BENCHMARK(BM_PhysicsStepWithParkedColliders)->Unit(benchmark::kMicrosecond);

void BM_FindPairs(benchmark::State& state) {
    BenchEngine e;
    std::vector<Mover> movers = BuildCrowd(e);
    engine::Broadphase method = MethodOf(state);
    double pairs = 0;
    for (auto _ : state) {
        auto found = e.world.FindOverlappingPairs(method);
        pairs += static_cast<double>(found.size());
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["pairs"] = benchmark::Counter(pairs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FindPairs)->ArgName("sweep")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A battle's shape: 300 enemy units (kinematic bodies with solid boxes and spheres) flying
// over a 400 m field, 500 projectiles (sphere triggers on kinematic bodies) flying out from the
// turret, a ground and 20 buildings. Layers as a battle sets them: enemies ignore each other,
// projectiles ignore each other, projectiles hit enemies and the scenery.
constexpr int EnemyLayer = 8;
constexpr int ProjectileLayer = 9;
constexpr int Enemies = 300;
constexpr int Projectiles = 500;
constexpr float FieldHalf = 200.0f;

struct Battle {
    std::vector<Mover> enemies;
    std::vector<Mover> projectiles;
};

engine::Vector3 FieldPoint(engine::RandomGenerator& random) {
    return {random.Range(-FieldHalf, FieldHalf), random.Range(5.0f, 80.0f),
            random.Range(-FieldHalf, FieldHalf)};
}

Battle BuildBattle(BenchEngine& e) {
    engine::RandomGenerator random(13);
    e.world.IgnoreLayerCollision(EnemyLayer, EnemyLayer);
    e.world.IgnoreLayerCollision(ProjectileLayer, ProjectileLayer);
    Battle battle;
    engine::SceneObject& ground = e.scene->CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -1, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({2 * FieldHalf, 2, 2 * FieldHalf});
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& o = e.scene->CreateObject("Building");
        o.GetTransform().SetPosition(
            {random.Range(-FieldHalf, FieldHalf), 10, random.Range(-FieldHalf, FieldHalf)});
        o.AddComponent<engine::BoxCollider>().SetSize(
            {random.Range(8.0f, 20.0f), 20, random.Range(8.0f, 20.0f)});
    }
    for (int i = 0; i < Enemies; ++i) {
        engine::SceneObject& o = e.scene->CreateObject("Enemy");
        o.SetLayer(EnemyLayer);
        o.GetTransform().SetPosition(FieldPoint(random));
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        if (i % 2 == 0)
            o.AddComponent<engine::BoxCollider>().SetSize(
                {random.Range(4.0f, 12.0f), 3, random.Range(4.0f, 12.0f)});
        else
            o.AddComponent<engine::SphereCollider>().SetRadius(random.Range(1.5f, 4.0f));
        engine::Vector3 heading = random.OnUnitSphere();
        heading.y *= 0.1f;
        battle.enemies.push_back({&body, heading * random.Range(10.0f, 40.0f)});
    }
    for (int i = 0; i < Projectiles; ++i) {
        engine::SceneObject& o = e.scene->CreateObject("Projectile");
        o.SetLayer(ProjectileLayer);
        engine::Vector3 direction = random.OnUnitSphere();
        direction.y = std::fabs(direction.y) * 0.3f;
        o.GetTransform().SetPosition(direction * random.Range(0.0f, FieldHalf));
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        auto& c = o.AddComponent<engine::SphereCollider>();
        c.SetRadius(0.3f);
        c.SetIsTrigger(true);
        battle.projectiles.push_back({&body, direction.Normalized() * 120.0f});
    }
    return battle;
}

// Enemies turn back at the field's edge; a projectile that leaves the field is fired again
// from the turret, as a pooled one is.
void MoveBattle(Battle& battle) {
    for (Mover& m : battle.enemies) {
        engine::Vector3 p = m.body->Position() + m.velocity * Dt;
        if (p.x < -FieldHalf || p.x > FieldHalf) m.velocity.x = -m.velocity.x;
        if (p.y < 5.0f || p.y > 80.0f) m.velocity.y = -m.velocity.y;
        if (p.z < -FieldHalf || p.z > FieldHalf) m.velocity.z = -m.velocity.z;
        m.body->MovePosition(p);
    }
    for (Mover& m : battle.projectiles) {
        engine::Vector3 p = m.body->Position() + m.velocity * Dt;
        if (std::fabs(p.x) > FieldHalf || std::fabs(p.z) > FieldHalf || p.y > 100.0f) p = {0, 2, 0};
        m.body->MovePosition(p);
    }
}

void BM_BattleStep(benchmark::State& state) {
    BenchEngine e;
    Battle battle = BuildBattle(e);
    e.world.SetBroadphase(MethodOf(state));
    for (int i = 0; i < 30; ++i) { // the volley spreads out, contacts begin
        MoveBattle(battle);
        e.world.Simulate(Dt);
    }
    if (!SameContactsBothWays(e.world)) {
        state.SkipWithError("the broadphases disagree");
        return;
    }
    state.counters["contacts"] = benchmark::Counter(static_cast<double>(e.world.ContactCount()));
    for (auto _ : state) {
        MoveBattle(battle);
        e.world.Simulate(Dt);
    }
}
BENCHMARK(BM_BattleStep)->ArgName("sweep")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 1,000 colliders of the three kinds; rays from the centre in random directions.
void BM_Raycast(benchmark::State& state) {
    BenchEngine e;
    engine::RandomGenerator random(11);
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& o = e.scene->CreateObject("Target");
        o.GetTransform().SetPosition(RandomPoint(random));
        switch (i % 3) {
        case 0:
            o.AddComponent<engine::SphereCollider>().SetRadius(random.Range(0.5f, 2.0f));
            break;
        case 1:
            o.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
            break;
        default:
            o.AddComponent<engine::CapsuleCollider>();
            break;
        }
    }
    std::vector<engine::Vector3> directions;
    for (int i = 0; i < 256; ++i)
        directions.push_back(random.OnUnitSphere());
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        auto hit = e.world.Raycast(engine::Vector3::Zero(), directions[next], 200.0f);
        hits += hit ? 1 : 0;
        next = (next + 1) % directions.size();
    }
    state.counters["hit_share"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
    state.counters["per_ray"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Raycast);

} // namespace

BENCHMARK_MAIN();
