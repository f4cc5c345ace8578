// One frame (1/60 s) of a defence battle, once warm. Argument = live enemy units of the wave.
// BM_DefenceBattleFrame  the battle scene as the game builds it: every unit following its looping
//                        spline with its movement step, its guns' look areas and its kind's
//                        stand-in; the player's turret firing without pause at the wave, its
//                        target picker asking the battle for the wave's alive units; the shells
//                        in flight hitting units (which are too tough to die, so the wave stays
//                        the same) with their hit effects; a physics world stepping every hit
//                        area and shell.
// BM_DefenceBattleFrameWithShockWave  the same with a shock wave booster live: fired at the start,
//                        it sweeps through the whole wave while warming up (each unit takes its
//                        damage and a pooled hit mark) and goes on growing around every unit.
// BM_DefenceBattleFrameWithSupport  the same with a drone (the three-rocket model) flying its path
//                        and firing at the wave, and the helper turret aiming and firing at it.
// `allocs` is heap allocations per frame; `per_unit` the frame's time per unit.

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
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/battle/boosters/ShockWaveController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/support/DroneManager.h"
#include "game/battle/support/HelperSystemManager.h"
#include "game/battle/support/HelperSystemMovement.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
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
fs::path BenchAssets(int units, const std::string& tag) {
    const fs::path root = fs::temp_directory_path() / ("flak-battle-bench-" + tag + std::to_string(units));
    fs::remove_all(root);
    fs::copy(FLAK_ASSETS_DIR, root, fs::copy_options::recursive);
    Write(root / "battle/enemies/B_Unit.json",
          R"({"enemyType": "Helicopter", "speed": 25, "colliderRadius": 5,
        "gun": {"damage": 0, "interval": 1.0, "hitChance": 0},
        "AircraftController": {"maxHealth": 1000000000, "maxInfectedHitEffectsThatCanHold": 1}})");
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
        list += "{\"enemy\": \"B_Unit\", \"path\": \"B_Loop" + std::to_string(i % Paths) +
                "\", \"startDelay\": 0, \"startPercent\": " +
                std::to_string((i / Paths) * 0.618 - static_cast<int>((i / Paths) * 0.618)) + "}";
    }
    Write(root / "battle/waves/B_Wave.json", "{\"units\": [" + list + "]}");
    Write(root / "LevelConfigs/B_Level.json", R"({"waveControllers": ["B_Wave"]})");
    // A shock wave that outgrows the field in the warm-up and lives on for the whole run.
    Write(root / "battle/BattleSupport.json",
          R"({"LevelBoosterManager": {"shockwaveControllerPrefab": "B_ShockWave"},
        "effects": {"B_ShockWave": {"kind": "ShockWave", "colliderRadius": 1.0, "ShockWaveController": {
            "maxScale": 1000000000, "speed": 40, "damage": 10, "particleOffset": 4,
            "ShockwaveHitParticlePrefab": "BulletHit_Default"}}}})");
    Write(root / "battle/BattleScene.json", R"({"BattleLevelManager": {"onboardingLevelsRes": ["B_Level"],
        "levelsRes": ["B_Level"]}, "BattleEnvironmentManager": {"environmentInterval": 5, "environments": ["Arctic"]},
        "BattleGunSystemManager": {"maxHealth": 100}})");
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

    enum class Support { None, ShockWave };

    explicit Battle(int units, Support support = Support::None)
        : assets(BenchAssets(units, support == Support::ShockWave ? "shockwave-" : "")) {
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
        if (support == Support::ShockWave) {
            LevelBoosterManager* boosters = LevelBoosterManager::Instance();
            if (boosters == nullptr) return;
            boosters->ExecuteShockwaveBooster();
        }
        for (int i = 0; i < 1200; ++i)
            loop.Step(Dt); // warm: pools filled, lists at their size
        ready = BattleManager::Instance()->IsGameStarted() &&
                static_cast<int>(level->CurrentWave()->GetAliveAircrafts().size()) == units &&
                (support == Support::None || scenes.FindObjectOfType<ShockWaveController>() != nullptr);
    }
    ~Battle() {
        GameServices::Reset();
        engine::Resources::Reset();
        std::error_code ec;
        fs::remove_all(assets, ec);
    }
};

void RunFrames(benchmark::State& state, Battle::Support support) {
    const int units = static_cast<int>(state.range(0));
    Battle battle(units, support);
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
void BM_DefenceBattleFrame(benchmark::State& state) {
    RunFrames(state, Battle::Support::None);
}
BENCHMARK(BM_DefenceBattleFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_DefenceBattleFrameWithShockWave(benchmark::State& state) {
    RunFrames(state, Battle::Support::ShockWave);
}
BENCHMARK(BM_DefenceBattleFrameWithShockWave)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

// The drone and the helper turret of a battle that is up; false when either did not start.
bool StartSupport(Battle& battle) {
    DroneManager* drones = DroneManager::Instance();
    HelperSystemManager* helper = HelperSystemManager::Instance();
    if (drones == nullptr || helper == nullptr || !helper->Owner().ActiveSelf()) return false;
    drones->InitializeWith("Drone_Striker", 30.0f);
    drones->StartDrone();
    helper->InitializeWith("CannonTurret", 4.0f);
    // Warm: the rockets' pool filled, and every unit once hit by the helper's shells too (its
    // trigger colliders gathered, its one attached mark taken from the pool).
    for (int i = 0; i < 3600; ++i)
        battle.loop.Step(Dt);
    const HelperSystemMovement* aim = helper->helperSystemMovement.Get();
    return aim != nullptr && aim->IsTargetAvailable();
}

void BM_DefenceBattleFrameWithSupport(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    // On, so that the battle keeps the helper's object; the bench has no armory to equip from.
    Brevanta::Armory::ArmoryRemoteSettings::config.helpersAvailable = true;
    Battle battle(units);
    if (!battle.ready || !StartSupport(battle)) {
        Brevanta::Armory::ArmoryRemoteSettings::config = {};
        state.SkipWithError("the battle or its drone and helper turret did not come up");
        return;
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state)
        battle.loop.Step(Dt);
    const std::uint64_t allocs = bench::AllocationCount() - before;
    Brevanta::Armory::ArmoryRemoteSettings::config = {};
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs) / state.iterations());
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * units,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DefenceBattleFrameWithSupport)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
