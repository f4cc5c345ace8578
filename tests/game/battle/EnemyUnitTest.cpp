/*
 * Runs enemy aircraft through their life in a wave: waiting, departing along a spline, crossing
 * look areas, taking damage and dying once. The fixture writes small JSON assets first, and a test
 * then either makes a lone wave with MakeWave or starts a whole battle with LoadBattle. Frames
 * move on only through Step and StepUntil, so the expected times follow from frame counts at 60
 * frames a second. Results are read from signals, the radar, the level's count of remaining units
 * and the battle data.
 */
#include "game/battle/enemies/AircraftController.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/battle/hud/RadarController.h"
#include "game/battle/levels/LevelAssets.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;
using Modules::Common::Scripts::IDamageable;
using Modules::Common::Scripts::IDamageDealer;
using Modules::Common::Scripts::IWarrior;
using Modules::Common::Scripts::IWarriorItem;
using Modules::Common::Scripts::WarriorInfo;

namespace {

// Stands for the side that gets the credit for a kill. Its type decides between player and
// computer, and its signal is what the kill test listens to.
class FakeWarrior : public IWarrior {
public:
    explicit FakeWarrior(WarriorInfo::WarriorType type) : info(type, "Fake") {}
    const Modules::Common::Scripts::WarriorInfo& WarriorInfo() const override { return info; }
    engine::Signal<IWarrior*, IDamageable*>& OnKilledDamageable() override { return killed; }
    engine::Vector3 GetFacingDirection() const override { return engine::Vector3::Forward(); }
    std::vector<IWarriorItem*>& WarriorItems() override { return items; }

    Modules::Common::Scripts::WarriorInfo info;
    engine::Signal<IWarrior*, IDamageable*> killed;
    std::vector<IWarriorItem*> items;
};

// The source handed to DoDamage. It doesn't own the warrior, which must outlive it, and a null
// warrior is allowed: that is the ownerless dealer of the kill test.
class FakeDealer : public IDamageDealer {
public:
    explicit FakeDealer(IWarrior* warrior) : owner(warrior) {}
    IWarrior* WarriorBelonged() const override { return owner; }
    IWarrior* owner;
};

// Test content: a 100-health helicopter without guns on a straight path with one look area, a
// path that joins another at its end, and a one-level game made of them.
class EnemyUnits : public BattleTest {
protected:
    // The assets have to exist before MakeWave or LoadBattle reads them. A test may write the same
    // names again before that point to replace this content, as the gunner test does.
    EnemyUnits() {
        // With speed 10 and a delay of 0.5 s the tests can reckon in frames: the unit waits 30
        // frames before it departs.
        WriteAsset("battle/enemies/T_Unit", R"({"enemyType": "Helicopter",
            "kind": {"controller": "Helicopter", "values": {"planeSpeed": 10}}, "colliderRadius": 4,
            "AircraftController": {"maxHealth": 100, "startDelay": 0.5}})");
        // The path is 200 units long. The fourth number of the last point is the size that the
        // departure test sees acting as a speed factor, and the look area covers the quarter to
        // three-quarter stretch.
        WriteAsset("battle/paths/T_Line", R"({"points": [[0, 50, 300], [0, 50, 200], [0, 50, 100, 2.0]],
            "type": "Linear", "lookAreas": [[0.25, 0.75]]})");
        // The junction sits on the last point, and both paths have (0, 50, 250) there, so the
        // switch doesn't move the unit. The look area ends at 0.4, well before the switch.
        WriteAsset("battle/paths/T_Fork", R"({"points": [[0, 50, 300], [0, 50, 250]], "type": "Linear",
            "lookAreas": [[0.2, 0.4]], "junctions": [{"point": 1, "to": "T_Tail", "toPoint": 0}]})");
        // This path turns sideways for 100 units. Its look area ends at 0.9, which lets a test
        // wait for 0.95 and know that the exit has been crossed.
        WriteAsset("battle/paths/T_Tail", R"({"points": [[0, 50, 250], [50, 50, 250], [100, 50, 250]],
            "type": "Linear", "lookAreas": [[0.5, 0.9]]})");
        // The order matters to the tests: front() is the unit on the straight path with the
        // template's delay, back() is the forked one, whose own delay of 0 replaces it.
        WriteAsset("battle/waves/T_Units", R"({"units": [{"enemy": "T_Unit", "path": "T_Line"},
            {"enemy": "T_Unit", "path": "T_Fork", "startDelay": 0.0}]})");
        // The same wave is listed twice so that clearing the first one has a next wave to lead to.
        WriteAsset("LevelConfigs/T_Level", R"({"waveControllers": ["T_Units", "T_Units"]})");
        WriteAsset("battle/BattleScene", R"({"BattleLevelManager": {"onboardingLevelsRes": ["T_Level"],
            "levelsRes": ["T_Level"], "fallbackWaveController": "W_Fallback"},
            "BattleEnvironmentManager": {"environmentInterval": 5, "environments": ["Arctic"]},
            "BattleGunSystemManager": {"maxHealth": 100}})");
    }

    // A wave of the test content made on its own, outside a battle.
    WaveController& MakeWave() {
        // The template has to be registered before Instantiate can look it up by name. Each call
        // instantiates a separate wave, so units of two calls share no health or marks.
        const engine::Status made = LevelAssets::EnsureWaveTemplate("T_Units");
        EXPECT_TRUE(made.Ok()) << (made.Ok() ? "" : made.ErrorMessage());
        engine::SceneObject& wave = sceneManager.Instantiate(LevelAssets::WaveTemplateName("T_Units"));
        WaveController& controller = *wave.GetComponent<WaveController>();
        // Done by hand because no battle runs here to prepare the wave, and FirstUnit reads the
        // list straight afterwards.
        controller.RefreshAircraftControllers();
        return controller;
    }
    // The wave must hold at least one unit, since front() of an empty list is undefined.
    AircraftController& FirstUnit(WaveController& wave) { return *wave.aircraftControllers.front().Get(); }
};

} // namespace

TEST_F(EnemyUnits, HealthScalesWithTheTotalLevelOnlyWithTheCardSystem) {
    struct Case {
        int level;
        bool cardSystem;
        int health;
    };
    // Base health is 100. Level 45 gives 120, while 120 and 300 both give 180, so growth stops at
    // 1.8 times the base. Levels 0 to 21 stay at the base, and so does level 45 without cards.
    const Case cases[] = {{20, true, 100},  {21, true, 100},  {45, true, 120}, {120, true, 180},
                          {300, true, 180}, {45, false, 100}, {0, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str("level ", c.level, c.cardSystem ? " with cards" : ""));
        // Level and card switch are set before the wave is made, because the scaled health is
        // expected on the fresh unit without a single frame in between.
        SetLevel(c.level, c.level);
        // This setting is static and outlives a pass of the loop, so each case sets it, also when
        // it is false.
        Brevanta::CardSystem::CardSystemRemoteSettings::config.cardSystemAvailable = c.cardSystem;
        AircraftController& unit = FirstUnit(MakeWave());
        EXPECT_EQ(unit.maxHealth, c.health);
        EXPECT_FLOAT_EQ(unit.CurrentHealth(), static_cast<float>(c.health));
        EXPECT_TRUE(unit.IsAlive());
        EXPECT_FALSE(unit.isAircraftStarted);
        EXPECT_EQ(unit.GetTransform().LocalScale(), engine::Vector3::Zero()); // shrunk until it departs
    }
}

TEST_F(EnemyUnits, DamageStopsAtTheFloorShowsMarksAndAStrikeIgnoresTheFloor) {
    AircraftController& unit = FirstUnit(MakeWave());
    int damaged = 0;
    const engine::Subscription hits = unit.OnAircraftBulletDamage.Subscribe([&](float, int) { ++damaged; });
    // Counts the marks of the first unit only; the second unit further down needs its own count.
    const auto marksOn = [&] {
        int on = 0;
        for (const auto& mark : unit.damagedIndicators)
            on += mark->ActiveSelf() ? 1 : 0;
        return on;
    };
    unit.DoDamage(10.0f, nullptr); // exactly 0.9 of its health: no mark yet
    EXPECT_EQ(marksOn(), 0);
    // Health goes from 90 to 89.5. The first mark needs health strictly below 0.9 of the maximum,
    // so the half point is what turns it on.
    unit.DoDamage(0.5f, nullptr);
    EXPECT_EQ(marksOn(), 1);
    unit.DoDamage(-500.0f, nullptr); // healing stops at the maximum, and marks stay on
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), 100.0f);
    EXPECT_EQ(marksOn(), 1);
    // The healing call counts too: the signal is raised for a negative amount as well.
    EXPECT_EQ(damaged, 3);

    // The floor is a share of maximum health: 0.37 of 100 stops the 500 damage at 37.
    unit.MakeInvulnerable(0.37f);
    unit.DoDamage(500.0f, nullptr);
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), 37.0f);
    EXPECT_TRUE(unit.IsAlive());
    EXPECT_EQ(marksOn(), 2);
    unit.StrikeHit(50.0f, nullptr); // a rocket, shock wave or rain bomb goes through the floor
    EXPECT_FALSE(unit.IsAlive());
    // 37 - 50 = -13: a strike is clamped neither at the floor nor at zero.
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), -13.0f);

    AircraftController& other = *MakeWave().aircraftControllers.back().Get();
    // A share above 1 is cut to 1, so the floor is the full 100 and the 30 damage below takes
    // nothing.
    other.MakeInvulnerable(2.0f);
    EXPECT_FLOAT_EQ(other.HealthDrainLimit(), 100.0f);
    other.DoDamage(30.0f, nullptr);
    EXPECT_FLOAT_EQ(other.CurrentHealth(), 100.0f);
    other.MakeInvulnerable(-1.0f / 100.0f);
    other.DoDamage(1000.0f, nullptr); // the default floor: a killing hit leaves -1 at the lowest
    EXPECT_FALSE(other.IsAlive());
    EXPECT_FLOAT_EQ(other.CurrentHealth(), -1.0f);
    EXPECT_EQ(marksOn(), 2); // a strike shows no marks
    int otherMarks = 0;
    for (const auto& mark : other.damagedIndicators)
        otherMarks += mark->ActiveSelf() ? 1 : 0;
    // A single hit from 100 down to -1 passes the thresholds of all three marks, so they come on
    // together.
    EXPECT_EQ(otherMarks, 3);
}

TEST_F(EnemyUnits, AUnitDiesOnceWhateverHitsItsWreckLater) {
    LoadBattle();
    ASSERT_TRUE(Battle().IsGameStarted());
    int cleared = 0;
    subscriptions += BattleEvents::WaveCleared().Subscribe([&](int, int) { ++cleared; });
    AircraftController& unit = *Units().front();
    int deaths = 0;
    const engine::Subscription died = unit.OnAircraftBulletDestroy.Subscribe([&](float) { ++deaths; });
    // Both units count from the start of the wave, including the one that is still waiting for its
    // delay.
    EXPECT_EQ(Level()._currentWaveEnemyAmount, 2);
    unit.ForceKill();
    // A delayed strike, a hit and a forced death on the wreck.
    unit.LightiningStrike();
    unit.BombRainStrike();
    unit.DoDamage(1000.0f, nullptr);
    unit.StrikeHit(1000.0f, nullptr);
    unit.ForceKill();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Level()._currentWaveEnemyAmount, 1);
    EXPECT_EQ(battleData->currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount, 1);
    // Killing the last unit twice in a row, with no frame between, would complete the wave twice
    // if a death could be counted again.
    Units().back()->ForceKill();
    Units().back()->ForceKill();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(Level()._currentWaveEnemyAmount, 0);
    // Half a second for the level to move on. A second completion would show here as index 2.
    Step(30);
    EXPECT_EQ(Level().currentWaveIndex, 1); // one completion: the next wave is not skipped
}

TEST_F(EnemyUnits, KillsCountForThePlayerUnlessAComputerWarriorMadeThem) {
    LoadBattle();
    FakeWarrior player(WarriorInfo::WarriorType::Player);
    FakeWarrior npc(WarriorInfo::WarriorType::NPC);
    FakeDealer playerShot(&player);
    FakeDealer npcShot(&npc);
    // No warrior at all, which must not be confused with a computer warrior when the kill is
    // counted.
    FakeDealer ownerless(nullptr);
    std::vector<KillerSide> sides;
    subscriptions +=
        BattleEvents::UnitKilled().Subscribe([&](EnemyTypes, KillerSide side) { sides.push_back(side); });
    int playerKills = 0;
    int npcKills = 0;
    const engine::Subscription a = player.killed.Subscribe([&](IWarrior*, IDamageable*) { ++playerKills; });
    const engine::Subscription b = npc.killed.Subscribe([&](IWarrior*, IDamageable*) { ++npcKills; });
    // Reads the helicopter counter because T_Unit is declared as a Helicopter.
    const auto counted = [&] {
        return battleData->currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount;
    };

    // 500 damage against 100 health kills with one hit, so the dealer of that hit alone decides
    // who gets the kill.
    Units()[0]->DoDamage(500.0f, &npcShot);
    EXPECT_EQ(counted(), 0); // the duel opponent's kill is not the player's
    EXPECT_EQ(npcKills, 1);
    EXPECT_EQ(Level()._currentWaveEnemyAmount, 1); // but the wave still loses the unit
    Units()[1]->DoDamage(500.0f, &playerShot);
    EXPECT_EQ(counted(), 1);
    EXPECT_EQ(playerKills, 1);
    // Kept only to notice by its address that the level has moved to the next wave; it isn't read
    // through afterwards.
    const WaveController* first = &Wave();
    ASSERT_TRUE(StepUntil([&] { return &Wave() != first; }));
    Units()[0]->DoDamage(500.0f, &ownerless); // a dealer without an owner counts for the player
    EXPECT_EQ(counted(), 2);
    EXPECT_EQ(playerKills, 1);
    // The signal tells an ownerless kill (Nobody) from the player's own, although both raise the
    // player's counter. The order is that of the three kills.
    const std::vector<KillerSide> expected = {KillerSide::NPC, KillerSide::Player, KillerSide::Nobody};
    EXPECT_EQ(sides, expected);
}

TEST_F(EnemyUnits, AUnitDepartsAfterItsDelayGrowsAndTakesThePathsSizeAsSpeed) {
    WaveController& wave = MakeWave();
    // Spawned before the wave starts, so that both departures can reach it.
    RadarController& radar = TestScene().Spawn<RadarController>("Radar");
    AircraftController& unit = FirstUnit(wave);
    int departed = 0;
    const engine::Subscription start = unit.OnStartAircraft.Subscribe([&] { ++departed; });
    wave.StartWave();
    Step(24); // 0.4 s of its 0.5 s delay
    EXPECT_FALSE(unit.isAircraftStarted);
    EXPECT_EQ(radar.EnemyCount(), 1u); // the other unit has no delay
    // 32 frames in all are about 0.53 s, just past the 0.5 s delay.
    Step(8);
    EXPECT_TRUE(unit.isAircraftStarted);
    EXPECT_EQ(departed, 1);
    EXPECT_EQ(radar.EnemyCount(), 2u);
    EXPECT_FLOAT_EQ(unit.GetSpeed(), 10.0f);
    EXPECT_TRUE(unit.splineFollower->IsFollowing());
    // Another half second for the growth from zero to full scale to end.
    Step(32);
    EXPECT_EQ(unit.GetTransform().LocalScale(), engine::Vector3::One());
    // Past the middle point the path's size of 2 doubles the speed.
    ASSERT_TRUE(StepUntil([&] { return unit.splineFollower->Percent() > 0.8; }, 1200));
    // 15 lies midway between the plain speed of 10 and the doubled 20, so the check shows the rise
    // without asking for the full factor.
    EXPECT_GT(unit.GetCurrentSpeed(), 15.0f);
    // Death has to take the unit off the radar and stop it on its path at once, without a frame in
    // between.
    unit.ForceKill();
    EXPECT_EQ(radar.EnemyCount(), 1u);
    EXPECT_FALSE(unit.splineFollower->IsFollowing());
}

TEST_F(EnemyUnits, LookAreasRaiseTheirEventsAndAJunctionSwitchesPathsWithoutStackingListeners) {
    WaveController& wave = MakeWave();
    AircraftController& forked = *wave.aircraftControllers.back().Get();
    int entered = 0;
    int exited = 0;
    const engine::Subscription in = forked.OnLookPlayerAreaEntered.Subscribe([&] { ++entered; });
    const engine::Subscription out = forked.OnLookPlayerAreaExit.Subscribe([&] { ++exited; });
    // Kept to recognise the switch: the unit's path pointer differs from it once the junction is
    // taken.
    engine::SplineComputer* fork = forked.splineComputer.Get();
    // One listener for entering and one for leaving the path's single look area.
    EXPECT_EQ(forked.SplineTriggerListenerCount(), 2u);
    wave.StartWave();
    // The fork is 50 units long, about 5 s at speed 10, so 600 frames leave twice that.
    ASSERT_TRUE(StepUntil([&] { return forked.splineComputer.Get() != fork; }, 600));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    // The unit and its follower each hold the path, and both must have changed together.
    EXPECT_EQ(forked.splineFollower->Spline(), forked.splineComputer.Get());
    EXPECT_EQ(forked.SplineTriggerListenerCount(), 2u); // the new path's pair only
    ASSERT_TRUE(StepUntil([&] { return forked.splineFollower->Percent() > 0.95; }, 1200));
    EXPECT_EQ(entered, 2); // the tail's look area, once
    EXPECT_EQ(exited, 2);
    // The other unit, on its own path, heard none of the fork's crossings.
    AircraftController& straight = FirstUnit(wave);
    EXPECT_EQ(straight.SplineTriggerListenerCount(), 2u);
}

TEST_F(EnemyUnits, ContactsActByTagAndAProjectileDealsItsDamage) {
    LoadBattle();
    // Until it departs the unit has zero scale, so contacts are tried only after that.
    ASSERT_TRUE(StepUntil([&] { return Units().front()->isAircraftStarted; }));
    AircraftController& unit = *Units().front();
    // Holds the unit in place; otherwise it would fly on while the area and the shell are put at
    // its position.
    unit.splineFollower->SetFollow(false);
    int flyBy = 0;
    // One counter serves both signals: 1 means inside, 0 means that each entry was matched by an
    // exit.
    const engine::Subscription near = unit.OnPlayerFlyByAreaEntered.Subscribe([&] { ++flyBy; });
    const engine::Subscription far = unit.OnPlayerFlyByAreaExit.Subscribe([&] { --flyBy; });

    engine::SceneObject& area = TestScene().CreateObject("FlyByArea");
    area.SetTag(AircraftController::PLAYER_CLOSE_FLY_BY_AREA_TAG);
    area.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    area.GetTransform().SetPosition(unit.GetTransform().Position());
    Step(3);
    EXPECT_EQ(flyBy, 1);
    area.GetTransform().SetPosition({0.0f, -500.0f, 0.0f});
    Step(3);
    EXPECT_EQ(flyBy, 0);

    Projectile* shell = Pooler::instance()->GetInstance<Projectile>("CannonBullet_Default");
    ASSERT_NE(shell, nullptr);
    shell->CurrentDamage = 30.0f;
    shell->GetTransform().SetPosition(unit.GetTransform().Position());
    // Health is compared with this reading rather than with a fixed number, so the test doesn't
    // depend on the unit's maximum.
    const float before = unit.CurrentHealth();
    Step(3);
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), before - 30.0f);
}

TEST_F(EnemyUnits, AHandlerOfTheDeathNoLongerGetsTheDyingUnitAsATarget) {
    LoadBattle();
    // Both units must be listed first; otherwise finding one in the handler would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return Wave().GetAliveAircrafts().size() == 2; }));
    AircraftController& unit = *Units().front();
    // 99 and true are values that fail the checks below, so a handler that isn't called can't pass
    // unnoticed.
    std::size_t aliveInHandler = 99;
    bool dyingListed = true;
    const engine::Subscription died = unit.OnAircraftBulletDestroy.Subscribe([&](float) {
        const auto alive = Wave().GetAliveAircrafts();
        aliveInHandler = alive.size();
        dyingListed = std::find(alive.begin(), alive.end(), &unit) != alive.end();
    });
    unit.ForceKill();
    EXPECT_EQ(aliveInHandler, 1u);
    EXPECT_FALSE(dyingListed);
}

TEST_F(EnemyUnits, AGunnerFiresAtTheTurretOnlyInsideItsLookArea) {
    // Replaces the fixture's unit with one that has a gun and no delay. Zero noise and direct aim
    // make its shots land on the turret.
    WriteAsset("battle/enemies/T_Unit", R"({"enemyType": "Helicopter",
            "kind": {"controller": "Helicopter", "values": {"planeSpeed": 20}},
        "weapons": [{"kind": "AircraftMachineGunController", "aircraftBulletController": "EnemyBullet_Jet",
            "bulletDamage": 10, "gunShootInterval": 0.5, "delayTime": [0, 0], "shootDirectlyAtPlayer": true,
            "bulletForwardNoise": 0}],
        "AircraftController": {"maxHealth": 100, "startDelay": 0.0}})");
    // One unit only, so that any loss of turret health comes from this gun.
    WriteAsset("battle/waves/T_Units", R"({"units": [{"enemy": "T_Unit", "path": "T_Line"}]})");
    LoadBattle();
    AircraftController& unit = *Units().front();
    ASSERT_TRUE(StepUntil([&] { return unit.isAircraftStarted; }));
    const float full = Turret().CurrentHealth();
    // The look area begins at 0.25, so 0.2 is still short of it, while 0.7 below is inside and 0.8
    // is past its end at 0.75.
    ASSERT_TRUE(StepUntil([&] { return unit.splineFollower->Percent() > 0.2; }));
    EXPECT_FLOAT_EQ(Turret().CurrentHealth(), full); // not yet in its look area
    ASSERT_TRUE(StepUntil([&] { return unit.splineFollower->Percent() > 0.7; }));
    EXPECT_LT(Turret().CurrentHealth(), full);
    ASSERT_TRUE(StepUntil([&] { return unit.splineFollower->Percent() > 0.8; }));
    Step(60); // the bullets fired before it left the area land
    const float afterArea = Turret().CurrentHealth();
    // Two seconds would hold four shots at an interval of 0.5 s, so unchanged health means that
    // the gun has stopped.
    Step(120);
    EXPECT_FLOAT_EQ(Turret().CurrentHealth(), afterArea); // out of its area it holds its fire
}
