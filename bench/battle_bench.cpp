// One frame (1/60 s) of a defence battle, once warm. Argument = live enemy units of the wave.
// BM_DefenceBattleFrame  the battle scene as the game builds it: every unit following its looping
//                        spline with its movement step, its look areas and its kind's
//                        stand-in; the player's turret firing without pause at the wave, its
//                        target picker asking the battle for the wave's alive units; the shells
//                        in flight hitting units (which are too tough to die, so the wave stays
//                        the same) with their hit effects; a physics world stepping every hit
//                        area and shell.
// BM_DefenceBattleFrameEnemyFire  the same with the enemy firing back: every fourth unit
//                        carries an always-firing machine gun and rocket launcher, so about 100
//                        enemy bullets and rockets are in flight at the turret (its areas hit and
//                        passed by, rockets shot at by its shells), the turret too tough to die.
// `allocs` is heap allocations per frame; `per_unit` the frame's time per unit; `in_flight` the
// enemy bullets and rockets flying at the end.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/battle/enemyweapons/AircraftBulletController.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/startup/Preload.h"

namespace {

constexpr float Dt = 1.0f / 60;
constexpr int Paths = 16;

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The bundled assets with a one-wave level of `units` helicopters on looping paths in front of
// the turret, each path taken by several units spread along it.
enum class EnemyFire { No, Yes };

fs::path BenchAssets(int units, EnemyFire fire) {
    const fs::path root = fs::temp_directory_path() / ("flak-battle-bench-" + std::to_string(units) +
                                                       (fire == EnemyFire::Yes ? "-fire" : ""));
    fs::remove_all(root);
    fs::copy(FLAK_ASSETS_DIR, root, fs::copy_options::recursive);
    Write(root / "battle/enemies/B_Unit.json",
          R"({"enemyType": "Helicopter", "speed": 25, "colliderRadius": 5,
        "AircraftController": {"maxHealth": 1000000000, "maxInfectedHitEffectsThatCanHold": 1}})");
    Write(root / "battle/enemies/B_Gunner.json",
          R"({"enemyType": "Helicopter", "speed": 25, "colliderRadius": 5,
        "AircraftController": {"maxHealth": 1000000000, "maxInfectedHitEffectsThatCanHold": 1},
        "weapons": [{"kind": "AircraftMachineGunController", "aircraftBulletController": "EnemyBullet_Jet",
            "gunShootInterval": 1.8, "delayTime": [0, 1.8], "durationUntilShootingPlayer": 2.0,
            "bulletDamage": 0, "bulletForwardNoise": 0.03, "shootingType": 1},
          {"kind": "EnemyRocketLauncher", "delayTime": [0, 10], "reloadTime": [10, 10], "shootingType": 1}]})");
    for (int p = 0; p < Paths; ++p) {
        const float x = -240.0f + 32.0f * static_cast<float>(p);
        const float z = 180.0f + 20.0f * static_cast<float>(p % 5);
        Write(root / ("battle/paths/B_Loop" + std::to_string(p) + ".json"),
              "{\"points\": [[" + std::to_string(x - 60) + ", 60, " + std::to_string(z) + "], [" +
                  std::to_string(x) + ", 80, " + std::to_string(z + 80) + "], [" + std::to_string(x + 60) +
                  ", 60, " + std::to_string(z) + "], [" + std::to_string(x) + ", 40, " +
                  std::to_string(z - 60) +
                  "]], \"closed\": true, \"wrap\": \"Loop\", \"lookAreas\": [[0.1, 0.6]]}");
    }
    std::string list;
    for (int i = 0; i < units; ++i) {
        if (!list.empty()) list += ", ";
        const bool gunner = fire == EnemyFire::Yes && i % 4 == 0;
        list += std::string("{\"enemy\": \"") + (gunner ? "B_Gunner" : "B_Unit") + "\", \"path\": \"B_Loop" +
                std::to_string(i % Paths) + "\", \"startDelay\": 0, \"startPercent\": " +
                std::to_string((i / Paths) * 0.618 - static_cast<int>((i / Paths) * 0.618)) + "}";
    }
    Write(root / "battle/waves/B_Wave.json", "{\"units\": [" + list + "]}");
    Write(root / "LevelConfigs/B_Level.json", R"({"waveControllers": ["B_Wave"]})");
    Write(root / "battle/BattleScene.json", R"({"BattleLevelManager": {"onboardingLevelsRes": ["B_Level"],
        "levelsRes": ["B_Level"]}, "BattleEnvironmentManager": {"environmentInterval": 5, "environments": ["Arctic"]},
        "BattleGunSystemManager": {"maxHealth": 2000000000}})");
    return root;
}

struct Battle {
    engine::LogCapture quiet;
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    engine::TweenManager tweens{loop};
    engine::PhysicsWorld physics{loop};
    engine::MemoryPrefsStore prefs;
    engine::HeadlessQuenkit sdk{1};
    fs::path assets;
    bool ready = false;

    explicit Battle(int units, EnemyFire fire = EnemyFire::No) : assets(BenchAssets(units, fire)) {
        engine::Resources::SetRoot(assets);
        GameServices::SetPrefs(&prefs);
        GameServices::SetSdk(&sdk);
        scenes.RegisterScene("Home", [](engine::Scene& scene) {
            scene.Spawn<DataManager>("DataManager");
            engine::SceneObject& preload = scene.CreateObject("Preload");
            preload.SetActive(false);
            preload.AddComponent<Preload>();
            scene.Spawn<BattleGameDataManager>("BattleGameDataManager");
        });
        scenes.LoadScene("Home");
        DataManager::Instance()->LoadGameData();
        BattleGameDataManager::Instance()->InitializeUpcomingLevelData(GameplayType::Defence);
        const auto loaded = BattleSceneBuilder::LoadValues();
        if (!loaded) return;
        const SceneAsset values = loaded.Value();
        scenes.RegisterScene("BattleScene",
                             [values](engine::Scene& scene) { BattleSceneBuilder::Build(scene, values); });
        scenes.LoadScene("BattleScene", engine::LoadSceneMode::Additive);
        // The wave's units start a second after the level; then the turret fires for good.
        for (int i = 0; i < 90; ++i)
            loop.Step(Dt);
        BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
        BattleLevelManager* level = BattleLevelManager::Instance();
        if (turret == nullptr || level == nullptr || level->CurrentWave() == nullptr) return;
        turret->PropagateShootCommand();
        // Warm: pools filled, lists at their size (with enemy fire, past a rocket's 30 s life).
        for (int i = 0; i < (fire == EnemyFire::Yes ? 2400 : 1200); ++i)
            loop.Step(Dt);
        ready = BattleManager::Instance()->IsGameStarted() &&
                static_cast<int>(level->CurrentWave()->GetAliveAircrafts().size()) == units;
    }
    ~Battle() {
        GameServices::Reset();
        engine::Resources::Reset();
        std::error_code ec;
        fs::remove_all(assets, ec);
    }
};

void BM_DefenceBattleFrame(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Battle battle(units);
    if (!battle.ready) {
        state.SkipWithError("the battle did not come up with every unit alive");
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
BENCHMARK(BM_DefenceBattleFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// Enemy bullets flying and enemy rockets in flight.
struct Flying {
    int bullets = 0;
    int rockets = 0;
};
Flying InFlight() {
    Flying flying;
    if (ObjectPooler* pooler = ObjectPooler::Instance())
        for (const ObjectPoolItem& item : pooler->objectPoolItems)
            if (const engine::SceneObject* container = item.GetContainer())
                for (const AircraftBulletController* bullet :
                     container->GetComponentsInChildren<AircraftBulletController>(
                         engine::IncludeInactive::No))
                    if (bullet->IsFlying()) ++flying.bullets;
    if (const TargetsContainer* targets = TargetsContainer::Instance())
        flying.rockets = static_cast<int>(targets->Targetables().size());
    return flying;
}

void BM_DefenceBattleFrameEnemyFire(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Battle battle(units, EnemyFire::Yes);
    if (!battle.ready) {
        state.SkipWithError("the battle did not come up with every unit alive");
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
    const Flying flying = InFlight();
    state.counters["bullets"] = flying.bullets;
    state.counters["rockets"] = flying.rockets;
}
BENCHMARK(BM_DefenceBattleFrameEnemyFire)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
