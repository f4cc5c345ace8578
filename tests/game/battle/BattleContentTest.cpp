// The authored battle content in assets/: every level of every name list loads, every kind of
// enemy is used, and the paths bring the units where the turret can reach them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/json/JsonSerializer.h"
#include "engine/spline/SplinePath.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/levels/LevelAssets.h"
#include "game/weapons/templates/WeaponTemplates.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

using BattleContent = BattleTest;

// Every level name the level manager can choose.
std::vector<std::string> AllLevelNames(const BattleLevelManager& level) {
    // Nine flat lists come first, then the level names inside each duel entry. Names are kept as
    // they come, duplicates included, so a level listed twice is loaded twice. The lists are
    // picked by hand here and again in the first test, so a list added to the manager has to be
    // added in both places.
    std::vector<std::string> names;
    for (const auto* list :
         {&level.levelsRes, &level.onboardingLevelsRes, &level.newLevelsRes, &level.newOnboardingLevelsRes,
          &level.newEnvironmentsLevelsRes, &level.newEnvironmentsOnboardingLevelsRes, &level.bossLevelsRes,
          &level.newBossLevelsRes, &level.attackLevelsRes})
        names.insert(names.end(), list->begin(), list->end());
    for (const auto& duel : level.duelLevelsRes)
        names.insert(names.end(), duel.levelConfigsRes.begin(), duel.levelConfigsRes.end());
    return names;
}

} // namespace

TEST_F(BattleContent, EveryNamedLevelLoadsWithAllItsWavesUnitsAndPaths) {
    auto sceneValues = BattleSceneBuilder::LoadValues();
    ASSERT_TRUE(sceneValues.Ok()) << sceneValues.ErrorMessage();
    SceneAsset values = std::move(sceneValues).Value();
    BattleLevelManager& level = TestScene().Spawn<BattleLevelManager>("BattleLevelManager");
    // Apply copies the scene's stored values into the spawned manager, and its problems are read
    // from values.Ok() afterwards. Without this call the lists would not hold the authored names.
    values.Apply(level);
    ASSERT_TRUE(values.Ok()) << values.ErrorMessage();
    for (const auto* list :
         {&level.levelsRes, &level.onboardingLevelsRes, &level.newLevelsRes, &level.newOnboardingLevelsRes,
          &level.newEnvironmentsLevelsRes, &level.newEnvironmentsOnboardingLevelsRes, &level.bossLevelsRes,
          &level.newBossLevelsRes, &level.attackLevelsRes})
        EXPECT_FALSE(list->empty());
    // A set, because levels may share waves: the count at the end is of distinct wave names.
    std::set<std::string> waves;
    for (const std::string& name : AllLevelNames(level)) {
        SCOPED_TRACE(name);
        const auto loaded = LevelConfig::Load(name);
        // Stops the test at the first level that does not load. The loop over levelsRes below
        // reads Value() without a check and relies on this, since its names are part of
        // AllLevelNames.
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
        waves.insert(loaded.Value().waveControllers.begin(), loaded.Value().waveControllers.end());
    }
    // Regular levels give a boss level its first wave: each has a second one.
    for (const std::string& name : level.levelsRes)
        EXPECT_GE(LevelConfig::Load(name).Value().waveControllers.size(), 2u);
    EXPECT_TRUE(LevelAssets::EnsureWaveTemplate(level.fallbackWaveController).Ok());
    // Duels run as long as their rules need: every environment of both sets has its levels.
    using Names = std::vector<std::string>;
    // Both sets are read straight from the scene values, so no BattleEnvironmentManager has to be
    // spawned. The status is shared by all reads, hence the second check of values.Ok().
    const Names sets[] = {values.FieldValue(&BattleEnvironmentManager::environments, Names{}),
                          values.FieldValue(&BattleEnvironmentManager::newEnvironments, Names{})};
    ASSERT_TRUE(values.Ok()) << values.ErrorMessage();
    std::set<std::string> withDuels;
    for (const auto& duel : level.duelLevelsRes)
        withDuels.insert(duel.battleEnvironmentController);
    for (const Names& set : sets)
        for (const std::string& name : set)
            EXPECT_TRUE(withDuels.contains(name)) << name;
    EXPECT_GE(waves.size(), 10u);
}

TEST_F(BattleContent, AllNineKindsFlyWithTheirOwnSpeedAndHealthOnPathsThatReachTheTurret) {
    const auto names = engine::Resources::ListNames("battle/waves");
    ASSERT_TRUE(names.Ok());
    // Kinds and paths are gathered from the units that waves refer to, not from their own folders.
    // An enemy template that no wave uses therefore does not count towards the nine.
    std::set<EnemyTypes> kinds;
    std::map<EnemyTypes, std::pair<float, int>> kindValues;
    std::set<std::string> paths;
    for (const std::string& asset : names.Value()) {
        // The listed names begin with the waves folder, while ReadWave takes the part after it, so
        // the prefix is cut off by its length.
        const std::string name = asset.substr(std::string(LevelAssets::WavesFolder).size());
        const auto wave = LevelAssets::ReadWave(name);
        ASSERT_TRUE(wave.Ok()) << wave.ErrorMessage();
        for (const auto* group :
             {&wave.Value().units, &wave.Value().additionalEnemiesForMissiles,
              &wave.Value().additionalEnemiesForMissilesAfterLevel32, &wave.Value().respawnUnits})
            for (const WaveUnit& unit : *group) {
                const auto enemy = LevelAssets::ReadEnemy(unit.enemy);
                ASSERT_TRUE(enemy.Ok()) << enemy.ErrorMessage();
                kinds.insert(enemy.Value().enemyType);
                paths.insert(unit.path);
            }
    }
    EXPECT_EQ(kinds.size(), 9u);
    // Each kind's own template, named after it.
    for (EnemyTypes kind : kinds) {
        const auto enemy = LevelAssets::ReadEnemy(EnemyTypesName(kind));
        ASSERT_TRUE(enemy.Ok()) << enemy.ErrorMessage();
        EXPECT_EQ(enemy.Value().enemyType, kind);
        // The probe belongs to no scene object. It only receives the template's JSON so that
        // maxHealth can be read as a typed field, and an empty result from ApplyJson means that
        // every value was accepted.
        AircraftController probe;
        ASSERT_TRUE(engine::ApplyJson(enemy.Value().aircraftController, probe).empty());
        // Every kind has its controller, and its speed along the path in the controller's values.
        const engine::Json& kindJson = enemy.Value().kind;
        ASSERT_TRUE(kindJson.is_object()) << EnemyTypesName(kind) << " has no kind controller";
        const engine::Json& values = kindJson.at("values");
        // Kind controllers name their speed in one of two ways. planeSpeed is taken when present,
        // otherwise speed has to be there.
        const float speed = values.contains("planeSpeed") ? values.at("planeSpeed").get<float>()
                                                          : values.at("speed").get<float>();
        kindValues.emplace(kind, std::make_pair(speed, probe.maxHealth));
    }
    // Sets drop equal values, so nine entries prove that all kinds differ: two kinds with the same
    // maxHealth would leave eight healths. Speeds are compared as exact floats.
    std::set<float> speeds;
    std::set<int> healths;
    for (const auto& [kind, values] : kindValues) {
        speeds.insert(values.first);
        healths.insert(values.second);
    }
    EXPECT_EQ(speeds.size(), 9u);
    EXPECT_EQ(healths.size(), 9u);
    // Each path comes within the shells' reach (800 units) in front of the turret.
    for (const std::string& name : paths) {
        SCOPED_TRACE(name);
        const auto path = LevelAssets::ReadPath(name);
        ASSERT_TRUE(path.Ok());
        const engine::SplinePath spline(path.Value().points, path.Value().type);
        // Starts far above the limit, so a path with no sample in front of the turret (z above 0)
        // keeps 1e9 and fails the check.
        float nearest = 1e9f;
        for (int i = 0; i <= 100; ++i) {
            // 101 samples from 0.00 to 1.00, both ends included. The divisor is a double because i
            // / 100 in integers would give 0 for every sample but the last. Magnitude measures
            // from the origin, which stands for the turret's place.
            const engine::Vector3 p = spline.EvaluatePosition(i / 100.0);
            if (p.z > 0.0f) nearest = std::min(nearest, p.Magnitude());
        }
        // Stricter than the reach of 800, which leaves a margin of 300 units.
        EXPECT_LT(nearest, 500.0f);
    }
}

TEST_F(BattleContent, AGunModelWithoutTheRotationWrapperStopsTheBattleWithItsMessage) {
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());
    // Registered after the real weapon templates so that this empty one stands under the cannon's
    // name. It adds no components, so the made turret has no rotation wrapper.
    sceneManager.RegisterTemplate("CannonTurret", [](engine::SceneObject&) {});
    LoadBattle();
    EXPECT_TRUE(Battle().StartFailed());
    // The whole text is compared, so a change of wording in the battle's start needs the same
    // change here.
    EXPECT_EQ(Battle().StartError(), "WeaponWrapper that BattleGunSystemManager is tries to instantiate is "
                                     "not is not WeaponXYRotationWrapper");
}
