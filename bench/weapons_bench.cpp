// Weapon costs per frame, once warm. Argument = enemy units on the wave, spread in front of and
// around the turret (about a quarter of them in view).
// BM_TurretFiringFrame  the default cannon turret firing without pause: projectiles in flight,
//                       leaving the pool and going back, and the owner's target picker
//                       refreshing its in-view list over every unit
// BM_FocusWeaponFrame   the same turret with a Focus permission: the focus check picks and
//                       holds a target each frame
// With a physics world stepping the shells' trigger capsules. `allocs` is heap allocations per
// frame; `per_unit` the frame's time per unit.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/combat/IDamageable.h"
#include "game/core/combat/ITargetable.h"
#include "game/core/combat/IWarrior.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/core/ViewPortTargetsChecker.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/kinds/Cannon.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "game/weapons/services/IPlayerTurretState.h"
#include "game/weapons/services/WeaponServices.h"
#include "game/weapons/templates/WeaponTemplates.h"

namespace {

using Modules::Common::Scripts::IDamageable;
using Modules::Common::Scripts::IDamageDealer;
using Modules::Common::Scripts::ITargetable;
using Modules::Common::Scripts::IWarrior;
using Modules::Common::Scripts::IWarriorItem;
using Info = Modules::Common::Scripts::WarriorInfo;

constexpr float Dt = 1.0f / 60;

class BenchUnit final : public engine::Component, public ITargetable, public IDamageable {
public:
    engine::Component* Mono() override { return this; }
    void DoDamage(float, IDamageDealer*) override {}
    bool IsAlive() const override { return true; }
    float CurrentHealth() const override { return 100.0f; }
};

class BenchTurret final : public engine::Component, public IWarrior, public IPlayerTurretState {
public:
    const Info& WarriorInfo() const override { return info; }
    engine::Signal<IWarrior*, IDamageable*>& OnKilledDamageable() override { return killed; }
    engine::Vector3 GetFacingDirection() const override { return {0.0f, 0.0f, 1.0f}; }
    std::vector<IWarriorItem*>& WarriorItems() override { return items; }
    bool IsPlayerTurretExpected() const override { return true; }
    bool IsAlive() const override { return true; }
    engine::Vector3 GetLookDirection() const override { return {0.0f, 0.0f, 1.0f}; }

private:
    Info info{Info::WarriorType::Player, "Turret"};
    engine::Signal<IWarrior*, IDamageable*> killed;
    std::vector<IWarriorItem*> items;
};

class Wave final : public IBattleTargetSource {
public:
    std::vector<ITargetable*> units;
    void GetAliveAircrafts(std::vector<ITargetable*>& out) override {
        out.insert(out.end(), units.begin(), units.end());
    }
    void GetTargetables(std::vector<ITargetable*>&) override {}
};

struct Battle {
    engine::LogCapture quiet;
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    engine::PhysicsWorld physics{loop}; // the shells' trigger capsules take part in every step
    Wave wave;
    BenchTurret* turret = nullptr;
    Cannon* cannon = nullptr;

    Battle(int units, bool focus) {
        scenes.RegisterScene("Battle", [](engine::Scene&) {});
        engine::Scene& scene = scenes.LoadScene("Battle");
        if (!WeaponTemplates::Register(scenes).Ok()) return;
        scene.Spawn<Pooler>("Pooler");
        turret = &scene.Spawn<BenchTurret>("Turret");
        WeaponServices::Reset();
        WeaponServices::SetTargetSource(&wave);
        WeaponServices::SetPlayerTurret(turret);
        engine::RandomGenerator random(5);
        for (int i = 0; i < units; ++i) {
            auto& unit = scene.Spawn<BenchUnit>("Unit");
            unit.GetTransform().SetPosition(
                {random.Range(-300.0f, 300.0f), random.Range(20.0f, 120.0f), random.Range(50.0f, 600.0f)});
            wave.units.push_back(&unit);
        }
        engine::SceneObject& model = scenes.Instantiate(WeaponTemplates::DefaultGunModel, &turret->Owner());
        auto* wrapper = model.GetComponent<WeaponXYRotationWrapper>();
        cannon = dynamic_cast<Cannon*>(wrapper->WrappedWeapons().front().Get());
        if (focus) {
            cannon->shootPermissionConfig.shootPermissionType =
                ShootPermissionConfig::ShootPermissionType::Focus;
            cannon->shootPermissionConfig.focusTime = 0.2f;
        } else {
            turret->Owner().AddComponent<ViewPortTargetsChecker>().Init(turret);
        }
        cannon->InitWeapon(turret);
        cannon->StartShooting();
        for (int i = 0; i < 400; ++i)
            loop.Step(Dt); // warm: pools filled, lists at their size
    }
    ~Battle() { WeaponServices::Reset(); }
};

void Run(benchmark::State& state, bool focus) {
    const int units = static_cast<int>(state.range(0));
    Battle battle(units, focus);
    if (battle.cannon == nullptr) {
        state.SkipWithError("weapon templates did not register");
        return;
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        battle.loop.Step(Dt);
    const std::uint64_t allocs = bench::AllocationCount() - before;
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs) / state.iterations());
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * units,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TurretFiringFrame(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_TurretFiringFrame)->Arg(50)->Arg(200)->Arg(800);

void BM_FocusWeaponFrame(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_FocusWeaponFrame)->Arg(50)->Arg(200)->Arg(800);

} // namespace

BENCHMARK_MAIN();
