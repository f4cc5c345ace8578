/*
 * Checks which level a battle takes and how its waves are spawned, fought and ended. The
 * LevelChoice tests fill the name lists of a BattleLevelManager by hand and ask it directly for
 * names. The LevelWaves tests write small JSON assets, which Game ties into a scene with one
 * level, and LoadBattle then builds a running battle from them; assets, mission and remote
 * settings therefore have to be in place before the load. From there a test kills units and steps
 * the battle until the next wave or the ending arrives.
 */
#include "game/battle/levels/BattleLevelManager.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/enemyweapons/EnemyRocketController.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/levels/LevelAssets.h"
#include "game/battle/levels/WaveInifiniteSpawner.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

using Brevanta::BattleGameplay::LevelRemoteSettings;

std::vector<std::string> Names(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(engine::Str(prefix, i));
    return names;
}

class LevelChoice : public BattleTest {
protected:
    BattleLevelManager& Manager() {
        // Spawned on first use and kept, so the lists a test sets stay in place for its later
        // calls.
        if (manager == nullptr) manager = &TestScene().Spawn<BattleLevelManager>("BattleLevelManager");
        return *manager;
    }
    BattleLevelManager* manager = nullptr;
};

// Test waves: two helicopters; one helicopter; a wave whose only unit is switched off; a boss
// with a repeating escort; a wave with both extra groups; a coastal wave with three variants.
class LevelWaves : public BattleTest {
protected:
    LevelWaves() {
        WriteAsset("battle/enemies/T_Unit", R"({"enemyType": "Helicopter",
            "kind": {"controller": "Helicopter", "values": {"planeSpeed": 10}},
            "AircraftController": {"maxHealth": 100}})");
        WriteAsset("battle/enemies/T_Ship",
                   R"({"enemyType": "Warship", "kind": {"controller": "Ship", "values": {"speed": 5}},
            "AircraftController": {"maxHealth": 300}})");
        WriteAsset("battle/paths/T_Line", R"({"points": [[0, 50, 300], [0, 50, 200]], "type": "Linear"})");
        WriteAsset("battle/waves/T_Two", R"({"units": [{"enemy": "T_Unit", "path": "T_Line"},
            {"enemy": "T_Unit", "path": "T_Line", "offset": [20, 0, 0]}]})");
        WriteAsset("battle/waves/T_Off",
                   R"({"units": [{"enemy": "T_Unit", "path": "T_Line", "active": false}]})");
        // mainUnit is an index into units, so 0 makes the ship the boss. The respawn group is the
        // escort that comes back, at most 2 times.
        WriteAsset("battle/waves/T_Boss", R"({"units": [{"enemy": "T_Ship", "path": "T_Line"},
            {"enemy": "T_Unit", "path": "T_Line", "offset": [30, 0, 0]}], "mainUnit": 0,
            "respawn": {"units": [{"enemy": "T_Unit", "path": "T_Line", "offset": [-30, 0, 0]}], "maxRespawnAmount": 2}})");
        WriteAsset("battle/waves/T_Extra", R"({"units": [{"enemy": "T_Unit", "path": "T_Line"}],
            "additionalEnemiesForMissiles": [{"enemy": "T_Unit", "path": "T_Line", "offset": [10, 0, 0]}],
            "additionalEnemiesForMissilesAfterLevel32": [{"enemy": "T_Unit", "path": "T_Line", "offset": [-10, 0, 0]}]})");
        // The ship and beach variants name the same one-ship wave and the desert variant a
        // two-helicopter wave, so the number of units tells which was taken.
        WriteAsset("battle/waves/T_Coast", R"({"units": [{"enemy": "T_Unit", "path": "T_Line"}],
            "shipWave": "T_ShipVariant", "beachWave": "T_ShipVariant", "desertWave": "T_Two"})");
        WriteAsset("battle/waves/T_ShipVariant", R"({"units": [{"enemy": "T_Ship", "path": "T_Line"}]})");
        WriteAsset("environments", "{}");
    }

    // A one-level game of these waves in one environment.
    void Game(const std::string& waves, const std::string& environment = "Arctic",
              const std::string& bossWaves = R"(["T_Boss"])") {
        // The wave lists arrive as finished JSON arrays and are pasted in as they are, while the
        // environment is a bare name that gets its quotes here.
        WriteAsset("LevelConfigs/T_Level", R"({"waveControllers": )" + waves + "}");
        WriteAsset("LevelConfigs/T_BossLevel", R"({"waveControllers": )" + bossWaves + "}");
        // With the onboarding list empty and one name in levelsRes, wrapping leads to T_Level for
        // any bot mission number, so tests can change the mission freely.
        WriteAsset("battle/BattleScene",
                   R"({"BattleLevelManager": {"onboardingLevelsRes": [], "levelsRes": ["T_Level"],
            "bossLevelsRes": ["T_BossLevel"], "fallbackWaveController": "T_Two",
            "duelLevelsRes": [{"battleEnvironmentController": ")" +
                       environment + R"(", "levelConfigsRes": ["T_Level"]}]},
            "BattleEnvironmentManager": {"environmentInterval": 5, "environments": [")" +
                       environment + R"("]}})");
    }
    int Alive() { return static_cast<int>(Wave().GetAliveAircrafts().size()); }
    void StartUnits() {
        // Asking for empty first keeps front() from being called on an empty list. A failure here
        // ends this helper alone, and the calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return !Units().empty() && Units().front()->isAircraftStarted; }));
    }
};

} // namespace

TEST_F(LevelChoice, TheWrapRuleTakesTheOnboardingListFirstThenRepeatsTheRegularList) {
    const std::vector<std::string> onboarding = Names("onb", 3);
    const std::vector<std::string> regular = Names("lvl", 4);
    struct Case {
        int index;
        const char* expected;
    };
    // Past the onboarding names the index is counted from the regular list's start and wrapped: 42
    // gives (42 - 3) mod 4 = 3. A negative index takes the first name, and the row with 4000004
    // shows that large ones wrap alike.
    const Case cases[] = {{0, "onb0"}, {2, "onb2"},  {3, "lvl0"},  {6, "lvl3"},
                          {7, "lvl0"}, {42, "lvl3"}, {-5, "onb0"}, {3 + 4 * 1000000 + 1, "lvl1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto name = BattleLevelManager::PickWrapped(onboarding, regular, c.index, "levelsRes");
        ASSERT_TRUE(name.Ok());
        EXPECT_EQ(name.Value(), c.expected);
    }
    auto single = BattleLevelManager::PickWrapped({}, regular, 9, "levelsRes");
    EXPECT_EQ(single.Value(), "lvl1");
    // Index 5 lies past the three onboarding names, and wrapping over an empty list would divide
    // by zero. The answer is an error that names the list, which is what the last argument is for.
    auto empty = BattleLevelManager::PickWrapped(onboarding, {}, 5, "newLevelsRes");
    ASSERT_FALSE(empty.Ok());
    EXPECT_EQ(empty.ErrorMessage(), "BattleLevelManager: the level list newLevelsRes is empty");
}

TEST_F(LevelChoice, BotLevelsComeFromTheListPairTheRemoteSettingsChoose) {
    BattleLevelManager& level = Manager();
    level.onboardingLevelsRes = {"onb"};
    level.levelsRes = {"lvl"};
    level.newOnboardingLevelsRes = {"newOnb"};
    level.newLevelsRes = {"new"};
    level.newEnvironmentsOnboardingLevelsRes = {"envOnb"};
    level.newEnvironmentsLevelsRes = {"env"};
    struct Case {
        bool newLevels;
        bool newEnvironments;
        int mission;
        const char* expected;
    };
    // The environment setting counts only together with the new levels: on its own, in the second
    // row, the plain lists are still used.
    const Case cases[] = {{false, false, 0, "onb"}, {false, true, 1, "lvl"},   {true, false, 0, "newOnb"},
                          {true, false, 5, "new"},  {true, true, 0, "envOnb"}, {true, true, 1, "env"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.newLevels, c.newEnvironments, " mission ", c.mission));
        LevelRemoteSettings::config.newLevels1Available = c.newLevels;
        LevelRemoteSettings::config.newEnvironmentsAvailable = c.newEnvironments;
        EXPECT_EQ(level.BotLevelName(c.mission).Value(), c.expected);
    }
}

TEST_F(LevelChoice, ABossLevelTakesItsFirstWaveFromTheRegularListWithinThatListsBounds) {
    BattleLevelManager& level = Manager();
    level.onboardingLevelsRes = Names("onb", 4);
    level.levelsRes = Names("lvl", 6);
    level.bossLevelsRes = Names("boss", 2);
    level.newBossLevelsRes = Names("newBoss", 3);
    struct Case {
        int total;
        int boss;
        bool newBosses;
        const char* regular;
        const char* bossLevel;
    };
    // The regular index is total + 2 and does not depend on the boss number. The boss number wraps
    // over the boss list by itself: 2 mod 2 = 0 gives boss0, and 4 mod 3 = 1 gives newBoss1.
    const Case cases[] = {
        {3, 0, false, "lvl1", "boss0"},   // index 5, past the 4 onboarding names
        {1, 1, false, "lvl3", "boss1"},   // index 3, below 4: straight into levelsRes
        {9, 2, false, "lvl1", "boss0"},   // (11 - 4) mod 6
        {0, 4, true, "lvl2", "newBoss1"}, // the second boss set by remote settings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str("total ", c.total, " boss ", c.boss));
        LevelRemoteSettings::config.newBossLevelsAvailable = c.newBosses;
        auto names = level.BossLevelNames(c.total, c.boss);
        ASSERT_TRUE(names.Ok());
        EXPECT_EQ(names.Value().first, c.regular);
        EXPECT_EQ(names.Value().second, c.bossLevel);
    }
    // An onboarding list longer than levelsRes: the index below its size is kept within levelsRes.
    level.onboardingLevelsRes = Names("onb", 10);
    level.levelsRes = Names("lvl", 3);
    // The last case left the second boss set chosen, so it is switched back; otherwise clearing
    // bossLevelsRes below would have no effect.
    LevelRemoteSettings::config.newBossLevelsAvailable = false;
    EXPECT_EQ(level.BossLevelNames(5, 0).Value().first, "lvl1"); // index 7 of a list of 3
    level.bossLevelsRes.clear();
    EXPECT_FALSE(level.BossLevelNames(5, 0).Ok());
}

TEST_F(LevelChoice, ADuelLevelComesFromTheChosenEnvironmentsList) {
    BattleLevelManager& level = Manager();
    // Desert is listed without levels and Arctic is not listed at all; both have to end in an
    // error, not in another environment's level.
    level.duelLevelsRes = {{"Coast", {"duelA", "duelB"}}, {"Desert", {}}};
    for (int i = 0; i < 10; ++i) {
        const std::string name = level.DuelLevelName("Coast").Value();
        EXPECT_TRUE(name == "duelA" || name == "duelB") << name;
    }
    auto empty = level.DuelLevelName("Desert");
    ASSERT_FALSE(empty.Ok());
    EXPECT_EQ(empty.ErrorMessage(), "Level references for Desert environment are empty.");
    EXPECT_FALSE(level.DuelLevelName("Arctic").Ok());
}

TEST_F(LevelWaves, AWaveWithoutAnActiveUnitIsReplacedByTheFallbackWave) {
    // T_Off's unit is switched off, and a wave with nobody to kill could not be won through kills.
    Game(R"(["T_Off", "T_Two"])");
    LoadBattle();
    ASSERT_TRUE(Battle().IsGameStarted());
    EXPECT_EQ(Units().size(), 2u); // the fallback's two helicopters
    EXPECT_EQ(Level()._currentWaveEnemyAmount, 2);
}

TEST_F(LevelWaves, ExtraGroupsStayOnlyWithBattleSupportAndTheLaterOneFromMission32) {
    struct Case {
        bool support;
        int level;
        std::size_t units;
    };
    // T_Extra has one unit of its own and one in each extra group. Without support both groups are
    // dropped even at mission 40; with it, 31 and 32 lie on either side of the limit, and 32
    // already counts.
    for (const Case c : {Case{false, 40, 1}, Case{true, 31, 2}, Case{true, 32, 3}}) {
        SCOPED_TRACE(engine::Str(c.support ? "support, " : "no support, ", "mission ", c.level));
        Brevanta::Armory::ArmoryRemoteSettings::config.dronesAvailable = c.support;
        SetLevel(c.level, c.level);
        Game(R"(["T_Extra"])");
        LoadBattle();
        EXPECT_EQ(Units().size(), c.units);
        sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
    }
}

TEST_F(LevelWaves, EnvironmentVariantsReplaceTheAirGroupByTheEnvironmentsKind) {
    WriteAsset("battle/environments/T_Ocean", R"({"BattleEnvironmentController": {"isOceanEnvironment": true},
        "oceanLevelPos": [0, -3, 0]})");
    WriteAsset("battle/environments/T_Desert",
               R"({"BattleEnvironmentController": {"isDesertEnvironment": true}})");
    struct Case {
        const char* environment;
        bool boss;
        std::size_t units;
        EnemyTypes firstVariantKind;
    };
    // The counts are the wave's own helicopter plus the variant: 1 + 1 ship in the ocean, 1 + 2
    // helicopters in the desert, and 1 + 0 in the Arctic, which has no variant.
    const Case cases[] = {{"T_Ocean", false, 2, EnemyTypes::Warship},
                          {"T_Desert", false, 3, EnemyTypes::Helicopter},
                          {"Arctic", false, 1, EnemyTypes::Helicopter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        Game(R"(["T_Coast"])", c.environment);
        LoadBattle();
        ASSERT_TRUE(Battle().IsGameStarted()) << Battle().StartError();
        EXPECT_EQ(Units().size(), c.units);
        EXPECT_EQ(Units().back()->enemyType, c.units == 2 ? c.firstVariantKind : EnemyTypes::Helicopter);
        if (std::string(c.environment) == "T_Ocean") {
            // The ship group floats at the environment's water level.
            EXPECT_FLOAT_EQ(Units().back()->GetTransform().Parent()->Position().y, -3.0f);
        }
        sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
    }
}

TEST_F(LevelWaves, ABossWaveEndsWithItsMainUnitWhileItsEscortIsRepeated) {
    Brevanta::BattleGameplay::LevelRemoteSettings::config.bossLevelsAvailable = true;
    // With an interval of 1 the mission loaded here is already a boss mission.
    battleData->bossLevelInterval = 1;
    Game(R"(["T_Two", "T_Two"])");
    LoadBattle();
    ASSERT_TRUE(Battle().IsGameStarted()) << Battle().StartError();
    EXPECT_EQ(Level()._battleOpponentType, BattleOpponentType::Boss);
    // The level is put together from the regular level's first wave and the boss level's wave, so
    // the second T_Two is not fought.
    EXPECT_EQ(Level().currentLevelConfig.waveControllers, (std::vector<std::string>{"T_Two", "T_Boss"}));
    KillCurrentWave();
    // Three units: the ship, its escort and the first instance of the respawn group.
    ASSERT_TRUE(StepUntil([&] { return Level().currentWaveIndex == 1 && Units().size() == 3; }));
    EXPECT_TRUE(engine::Tweens::IsTweening(BattleGameView::Instance()->bossWaveMessage.Get()));
    EXPECT_FALSE(engine::Tweens::IsTweening(BattleGameView::Instance()->newWaveMessage.Get()));
    StartUnits();
    WaveInifiniteSpawner* spawner = Wave().GetComponent<WaveInifiniteSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The escort group comes back twice, each copy started by the spawner.
    for (int repeat = 1; repeat <= 3; ++repeat) {
        SCOPED_TRACE(repeat);
        for (AircraftController* unit : Units())
            if (unit != Wave().mainAircraftController.Get() && unit->IsAlive()) unit->ForceKill();
        Step(1);
        EXPECT_EQ(spawner->respawnAmount, repeat);
        EXPECT_EQ(Alive(), repeat <= 2 ? 2 : 1);
    }
    // All the escorts are dead by now, and the battle still goes on, because the main unit alone
    // decides.
    EXPECT_TRUE(endings.empty());
    Wave().mainAircraftController->ForceKill();
    ASSERT_TRUE(StepUntil([&] { return !endings.empty(); }, 400));
    EXPECT_EQ(endings.front().result, BattleResult::Won);
}

TEST_F(LevelWaves, AUnitOfAnEarlierWaveDyingLaterDoesNotCountTowardTheWaveBeingFought) {
    Game(R"(["T_Boss", "T_Two"])");
    LoadBattle();
    StartUnits();
    WaveController* bossWave = &Wave();
    AircraftController* escort = nullptr;
    for (AircraftController* unit : Units())
        if (unit != bossWave->mainAircraftController.Get()) escort = unit;
    ASSERT_NE(escort, nullptr);
    // The wave ends with its main unit; its escort flies on into the next wave.
    bossWave->mainAircraftController->ForceKill();
    ASSERT_TRUE(StepUntil([&] { return &Wave() != bossWave; }, 400));
    EXPECT_EQ(Level()._currentWaveEnemyAmount, 2);
    // If this kill were taken off the new wave's count, that wave would end with one of its two
    // helicopters still flying.
    escort->ForceKill();
    EXPECT_EQ(Level()._currentWaveEnemyAmount, 2);
    // The kill still goes into the battle's tally; the boss was a ship and is counted elsewhere.
    EXPECT_EQ(battleData->currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount, 1);
    KillCurrentWave();
    ASSERT_TRUE(StepUntil([&] { return !endings.empty(); }, 400));
}

TEST_F(LevelWaves, TheCardPackChestIsOfferedOnlyOnEvenMissionsWithTheCardSystemAndAtMostOnce) {
    struct Case {
        bool cards;
        int total;
        bool offered;
    };
    // One reason for refusal per row: mission 0 although it is even, an odd mission, and no card
    // system. Mission 4 with cards passes all three.
    const Case cases[] = {{true, 0, false}, {true, 3, false}, {false, 4, false}, {true, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.cards ? "cards, " : "no cards, ", "mission ", c.total));
        Brevanta::CardSystem::CardSystemRemoteSettings::config.cardSystemAvailable = c.cards;
        SetLevel(c.total, c.total);
        progression.chests = 0;
        Game(R"(["T_Two", "T_Two", "T_Two", "T_Two"])");
        LoadBattle();
        EXPECT_EQ(Level()._chestRewardShouldBeGranted, c.offered);
        for (int wave = 0; wave < 4; ++wave) {
            const WaveController* current = &Wave();
            KillCurrentWave();
            if (wave < 3) {
                ASSERT_TRUE(StepUntil([&] { return &Wave() != current; }));
            }
        }
        // Eight kills at 5 chances in 11 each (the generator is seeded): one chest, never two.
        EXPECT_EQ(progression.chests, c.offered ? 1 : 0);
        sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
    }
}

TEST_F(LevelWaves, EnemyRocketsInFlightAreKeptInLaunchOrderWithTheWarningWhileAnyFlies) {
    Game(R"(["T_Two"])");
    LoadBattle();
    BattleGameView& view = *BattleGameView::Instance();
    auto& first = TestScene().Spawn<EnemyRocketController>("RocketA");
    auto& second = TestScene().Spawn<EnemyRocketController>("RocketB");
    Level().EnemyRocketSpawned(first);
    EXPECT_TRUE(view.IsRocketWarningShown());
    Level().EnemyRocketSpawned(second);
    const auto& inFlight = Level().GetActiveEnemyRocketTransforms();
    ASSERT_EQ(inFlight.size(), 2u);
    EXPECT_EQ(inFlight[0], &first.GetTransform());
    EXPECT_EQ(inFlight[1], &second.GetTransform());
    // The first rocket is gone but the second still flies, so the warning has to stay until the
    // list is empty.
    Level().EnemyRocketDestroyed(first);
    EXPECT_TRUE(view.IsRocketWarningShown());
    Level().EnemyRocketDestroyed(second);
    EXPECT_FALSE(view.IsRocketWarningShown());
    EXPECT_TRUE(Level().GetActiveEnemyRocketTransforms().empty());
}
