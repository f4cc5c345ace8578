// One frame (1/60 s) of a defence battle, once warm. Argument = live enemy units of the wave.
// BM_DefenceBattleFrame  the battle scene as the game builds it: every unit following its looping
//                        spline with its movement step, its look areas and its kind's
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
// BM_MixedBattleFrame    the same battle with units of every kind controller in turn (jets with
//                        parts that break off, helicopters with rotors, blimps, ships, cars
//                        with wheels), a fifth of them shot down and falling on the physics
//                        world as rigid bodies with their spin and extra force (over a ground
//                        too deep to reach while measured), with the enemy firing back as below.
// BM_DefenceBattleFrameEnemyFire  the same with the enemy firing back: every fourth unit
//                        carries an always-firing machine gun and rocket launcher, so about 100
//                        enemy bullets and rockets are in flight at the turret (its areas hit and
//                        passed by, rockets shot at by its shells), the turret too tough to die.
// `allocs` is heap allocations per frame; `per_unit` the frame's time per unit; `in_flight` the
// enemy bullets and rockets flying at the end.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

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
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/AircraftBulletController.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/support/DroneManager.h"
#include "game/battle/support/HelperSystemManager.h"
#include "game/battle/support/HelperSystemMovement.h"
#include "game/core/pools/ObjectPooler.h"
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

enum class EnemyFire { No, Yes };

// Units of every kind controller, too tough to die from the turret's shells. The falling part
// and the wrecks stay in the air while measured: blimps wait long before they go.
constexpr const char* MixedKinds[] = {"B_Jet", "B_Heli", "B_Blimp", "B_Ship", "B_Car"};
constexpr const char* Tough =
    R"("AircraftController": {"maxHealth": 1000000000, "maxInfectedHitEffectsThatCanHold": 1})";
constexpr const char* Falling =
    R"({"hullRadius": 2, "FreeFallingRigidbody": {"hitDownForce": 1, "gravityRandom": [-4, -1],
    "minCrashTorqueForce": [-1, -0.5, -1], "maxCrashTorqueForce": [1, 0.5, 1]}})";

void WriteMixedKinds(const fs::path& root) {
    const std::string falling = Falling;
    const std::string tough = Tough;
    Write(root / "battle/enemies/B_Jet.json",
          R"({"enemyType": "FighterJet", "colliderRadius": 5, )" + tough +
              R"(, "kind": {"controller": "FighterJet", "values": {"planeSpeed": 40},
        "body": )" +
              falling + R"(, "parts": [{"offset": [-3, 0, 0], "hullRadius": 1},
        {"offset": [3, 0, 0], "hullRadius": 1}]}})");
    Write(root / "battle/enemies/B_Heli.json",
          R"({"enemyType": "Helicopter", "colliderRadius": 5, )" + tough +
              R"(, "kind": {"controller": "Helicopter", "values": {"planeSpeed": 25,
        "newTiltLogic": true}, "tilt": true, "rotors": [[0, 1440, 0], [1440, 0, 0]], "body": )" +
              falling + "}}");
    Write(root / "battle/enemies/B_Blimp.json",
          R"({"enemyType": "Blimp", "colliderRadius": 5, )" + tough +
              R"(, "kind": {"controller": "Blimp", "values": {"speed": 12,
        "destroyDelay": 1000000}, "tilt": true, "body": )" +
              falling + "}}");
    Write(root / "battle/enemies/B_Ship.json",
          R"({"enemyType": "Warship", "colliderRadius": 5, )" + tough +
              R"(, "kind": {"controller": "Ship", "values": {"speed": 15}, "tilt": true}})");
    Write(root / "battle/enemies/B_Car.json",
          R"({"enemyType": "Vehicle", "colliderRadius": 5, )" + tough +
              R"(, "kind": {"controller": "Car", "values": {"speed": 15}, "tilt": true,
        "wheels": [720, 720, 720, 720], "debris": {"pieces": 3}}})");
    // The Arctic with its ground far below the paths: the wrecks fall on while measured.
    const fs::path arctic = root / "battle/environments/Arctic.json";
    std::ifstream in(arctic);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string ground = "\"groundPos\": [\n    0,\n    0,";
    if (const auto at = text.find(ground); at != std::string::npos)
        text.replace(at, ground.size(), "\"groundPos\": [\n    0,\n    -1000000,");
    Write(root / "battle/environments/B_Deep.json", text);
}

// The bundled assets with a one-wave level of `units` units on looping paths in front of the
// turret, each path taken by several units spread along it: helicopters, or every kind in turn.
fs::path BenchAssets(int units, bool mixed, const std::string& tag, EnemyFire fire) {
    // One folder per process: other checkouts may run this benchmark at the same time.
    const fs::path root =
        fs::temp_directory_path() /
        ("flak-battle-bench-" + std::to_string(::getpid()) + "-" + tag + std::to_string(units) +
         (mixed ? "-mixed" : "") + (fire == EnemyFire::Yes ? "-fire" : ""));
    fs::remove_all(root);
    fs::copy(FLAK_ASSETS_DIR, root, fs::copy_options::recursive);
    if (mixed) WriteMixedKinds(root);
    Write(root / "battle/enemies/B_Unit.json",
          R"({"enemyType": "Helicopter", "colliderRadius": 5,
        "kind": {"controller": "Helicopter", "values": {"planeSpeed": 25}, "rotors": [[0, 1440, 0]]},
        "AircraftController": {"maxHealth": 1000000000, "maxInfectedHitEffectsThatCanHold": 1}})");
    Write(root / "battle/enemies/B_Gunner.json",
          R"({"enemyType": "Helicopter", "colliderRadius": 5,
        "kind": {"controller": "Helicopter", "values": {"planeSpeed": 25}, "rotors": [[0, 1440, 0]]},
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
        const std::string enemy = gunner  ? "B_Gunner"
                                  : mixed ? MixedKinds[i % std::size(MixedKinds)]
                                          : "B_Unit";
        list += "{\"enemy\": \"" + enemy + "\", \"path\": \"B_Loop" + std::to_string(i % Paths) +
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
    Write(root / "battle/BattleScene.json",
          R"({"BattleLevelManager": {"onboardingLevelsRes": ["B_Level"],
        "levelsRes": ["B_Level"]}, "BattleEnvironmentManager": {"environmentInterval": 5, "environments": [")" +
              std::string(mixed ? "B_Deep" : "Arctic") +
              R"("]}, "BattleGunSystemManager": {"maxHealth": 2000000000}})");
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

    // `falling` units of the kinds that fall are shot down once the battle is warm; with enemy
    // fire every fourth unit carries a gun and a rocket launcher.
    explicit Battle(int units, Support support = Support::None, int falling = 0,
                    EnemyFire fire = EnemyFire::No)
        : assets(BenchAssets(units, falling > 0, support == Support::ShockWave ? "shockwave-" : "", fire)) {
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
        // With enemy fire, past a rocket's 30 s life.
        for (int i = 0; i < (fire == EnemyFire::Yes ? 1800 : 600); ++i)
            loop.Step(Dt);
        const int shotDown = ShootDown(*level->CurrentWave(), falling);
        for (int i = 0; i < 600; ++i)
            loop.Step(Dt); // warm: pools filled, lists at their size
        ready = BattleManager::Instance()->IsGameStarted() && shotDown == falling &&
                static_cast<int>(level->CurrentWave()->GetAliveAircrafts().size()) == units - falling &&
                (support == Support::None || scenes.FindObjectOfType<ShockWaveController>() != nullptr);
    }
    // Kills that many jets, helicopters and blimps; answers how many.
    static int ShootDown(WaveController& wave, int count) {
        int killed = 0;
        for (const auto& handle : wave.aircraftControllers) {
            AircraftController* unit = handle.Get();
            if (killed == count || unit == nullptr) break;
            const EnemyTypes type = unit->enemyType;
            if (type != EnemyTypes::FighterJet && type != EnemyTypes::Helicopter && type != EnemyTypes::Blimp)
                continue;
            unit->ForceKill();
            ++killed;
        }
        return killed;
    }
    ~Battle() {
        GameServices::Reset();
        engine::Resources::Reset();
        std::error_code ec;
        fs::remove_all(assets, ec);
    }
};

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

void MeasureFrames(benchmark::State& state, Battle& battle, int units);

void RunFrames(benchmark::State& state, Battle::Support support) {
    const int units = static_cast<int>(state.range(0));
    Battle battle(units, support);
    MeasureFrames(state, battle, units);
}

void BM_DefenceBattleFrame(benchmark::State& state) {
    RunFrames(state, Battle::Support::None);
}
BENCHMARK(BM_DefenceBattleFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_MixedBattleFrame(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Battle battle(units, Battle::Support::None, units / 5, EnemyFire::Yes);
    MeasureFrames(state, battle, units);
}
BENCHMARK(BM_MixedBattleFrame)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void MeasureFrames(benchmark::State& state, Battle& battle, int units) {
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
    MeasureFrames(state, battle, units);
    Brevanta::Armory::ArmoryRemoteSettings::config = {};
}
BENCHMARK(BM_DefenceBattleFrameWithSupport)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_DefenceBattleFrameEnemyFire(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Battle battle(units, Battle::Support::None, 0, EnemyFire::Yes);
    MeasureFrames(state, battle, units);
}
BENCHMARK(BM_DefenceBattleFrameEnemyFire)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
