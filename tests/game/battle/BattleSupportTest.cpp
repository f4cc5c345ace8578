/*
 * Checks the rocket-launching drone and the helper turret against enemy units that stand still, so
 * that distances, damage and timings can be worked out by hand. The fixture's constructor writes
 * the test level and its units before a battle is loaded. After LoadBattle, InitializeWith gives
 * the drone or the helper a chosen model with its damage or fire rate, and StartDrone sets the
 * drone going. Launches and helper kills are counted from static events, while the kills credited
 * to the player are read from the battle data. Frames run at 60 a second.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/support/DroneController.h"
#include "game/battle/support/DroneHelperBuilder.h"
#include "game/battle/support/DroneManager.h"
#include "game/battle/support/DroneMovementController.h"
#include "game/battle/support/DroneRocketController.h"
#include "game/battle/support/DroneRocketLauncher.h"
#include "game/battle/support/DroneTripleRocketLauncher.h"
#include "game/battle/support/DroneUIIndicator.h"
#include "game/battle/support/HelperSystemManager.h"
#include "game/battle/support/HelperSystemMovement.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/pools/Pooler.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;
using engine::Vector3;

namespace {

// Test content: one level of one wave of two units that hold still (speed 0) in front of the
// turret, one ahead and one ahead to its left, both 60 health.
class BattleSupport : public BattleTest {
protected:
    // These two positions repeat the first points of the paths written below; UnitAt finds the
    // units by them, so both places must change together.
    static constexpr Vector3 Ahead{0.0f, 40.0f, 300.0f};
    static constexpr Vector3 Left{-300.0f, 40.0f, 400.0f};

    BattleSupport() {
        WriteAsset("battle/enemies/T_Still", R"({"enemyType": "Helicopter", "speed": 0, "colliderRadius": 5,
            "AircraftController": {"maxHealth": 60, "startDelay": 0.0}})");
        // A path needs more than one point, so a second one lies a single unit further on; at
        // speed 0 the unit stays at the first.
        WriteAsset("battle/paths/T_Ahead", R"({"points": [[0, 40, 300], [0, 40, 301]], "type": "Linear"})");
        WriteAsset("battle/paths/T_Left",
                   R"({"points": [[-300, 40, 400], [-300, 40, 401]], "type": "Linear"})");
        WriteAsset("battle/waves/T_Pair", R"({"units": [{"enemy": "T_Still", "path": "T_Ahead"},
            {"enemy": "T_Still", "path": "T_Left"}]})");
        WriteAsset("LevelConfigs/T_Level", R"({"waveControllers": ["T_Pair"]})");
        // The same level stands in both the onboarding and the regular list, so the saved progress
        // has no say in which one is played. A single environment likewise fixes where the helper
        // stands.
        WriteAsset("battle/BattleScene", R"({"BattleLevelManager": {"onboardingLevelsRes": ["T_Level"],
            "levelsRes": ["T_Level"], "fallbackWaveController": "W_Fallback"},
            "BattleEnvironmentManager": {"environmentInterval": 5, "environments": ["Arctic"]},
            "BattleGunSystemManager": {"maxHealth": 100}})");
        // One event comes per launch and carries its number of rockets: a launcher with three
        // launch positions adds 1 to attacks and 3 to rocketsFired.
        subscriptions += DroneRocketLauncher::OnDroneAttack().Subscribe([this](EnemyTypes, int rockets) {
            ++attacks;
            rocketsFired += rockets;
        });
        // On, so that the battle keeps the helper's object; without an armory it sets up nothing.
        Brevanta::Armory::ArmoryRemoteSettings::config.helpersAvailable = true;
        subscriptions += HelperSystemManager::OnHelperKill().Subscribe([this](EnemyTypes) { ++helperKills; });
    }

    // The battle with its wave's units departed.
    void LoadBattleWithUnits() {
        LoadBattle();
        // Units join the alive list when they depart, so it is still empty right after loading. A
        // failed ASSERT here leaves this helper function, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return Wave().GetAliveAircrafts().size() == 2; }));
    }

    // This and the accessors below dereference objects that belong to a loaded battle scene, so
    // LoadBattle has to come first.
    DroneManager& Drones() { return *DroneManager::Instance(); }
    DroneController& Drone() { return *Drones().droneController.Get(); }
    HelperSystemManager& Helper() { return *HelperSystemManager::Instance(); }
    HelperSystemMovement& Aim() { return *Helper().helperSystemMovement.Get(); }

    std::vector<DroneRocketController*> FlyingRockets() {
        std::vector<DroneRocketController*> flying;
        // Rockets return to a pool after bursting instead of being destroyed, so it is IsFlying
        // that decides, not whether the object exists.
        for (DroneRocketController* rocket : sceneManager.FindObjectsOfType<DroneRocketController>())
            if (rocket->IsFlying()) flying.push_back(rocket);
        return flying;
    }

    // The tolerance of 2 is tiny beside the 316 or so between the two units, so no wrong one can
    // match. ADD_FAILURE records the error and carries on, hence the first unit is returned to
    // satisfy the reference; the wave must have units by then.
    AircraftController& UnitAt(Vector3 position) {
        for (AircraftController* unit : Units())
            if (Vector3::Distance(unit->GetTransform().Position(), position) < 2.0f) return *unit;
        ADD_FAILURE() << "no unit there";
        return *Units().front();
    }

    int attacks = 0;
    int rocketsFired = 0;
    int helperKills = 0;
};

} // namespace

// Drones

TEST_F(BattleSupport, WithoutDronesOnOrWithoutADroneCardThereIsNoDrone) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "drones on, no drone card" : "drones off");
        // The switch has to be set before the load, since the battle decides during set-up whether
        // the drone stays.
        Brevanta::Armory::ArmoryRemoteSettings::config.dronesAvailable = on;
        LoadBattle();
        EXPECT_FALSE(Drone().Owner().ActiveSelf());
        EXPECT_FALSE(Drones().droneUIIndicator->Owner().ActiveSelf());
        (void)sceneManager.UnloadSceneAsync(TestBattleScene);
        Step(2);
    }
}

TEST_F(BattleSupport, TheDroneFliesItsPathOverAndOverAndItsMarkerStaysHidden) {
    LoadBattle();
    Drones().InitializeWith("Drone_Scout", 30.0f);
    Drones().StartDrone();
    const DroneMovementController& movement = *Drone().droneMovementController.Get();
    const engine::SplineComputer& path = *movement.splineComputer.Get();
    ASSERT_GT(movement.SplineLength(), 0.0f);
    // Length over speed gives the lap time in seconds. The loop runs for that many frames plus 30,
    // so progress passes the end of the path once and stops early in the second lap.
    const float lap = movement.SplineLength() / movement.speed;
    double last = movement.Progress();
    bool wrapped = false;
    for (int frame = 0; frame < static_cast<int>(lap * 60.0f) + 30; ++frame) {
        const double before = movement.Progress();
        Step(1);
        // Placed at the sample of the progress it had when the frame began.
        EXPECT_LT(Vector3::Distance(Drone().GetTransform().Position(), path.EvaluatePosition(before)), 0.01f);
        // Progress grows along the path, so a drop can only be the jump from the end back to the
        // start.
        if (movement.Progress() < last) wrapped = true;
        last = movement.Progress();
    }
    EXPECT_TRUE(wrapped);
    EXPECT_LT(last, 0.5);
    EXPECT_TRUE(Drone().droneRocketLauncher->Owner().GetTransform().IsChildOf(Drone().GetTransform()));
    EXPECT_FLOAT_EQ(Drone().droneRocketLauncher->DamageUpgrade(), 30.0f);
    EXPECT_FALSE(Drones().droneUIIndicator->IsShown());
}

TEST_F(BattleSupport, TheSightIsSeventyDegreesHorizontallyWhateverTheHeight) {
    LoadBattle();
    DroneController& drone = Drone();
    drone.GetTransform().SetPositionAndRotation(Vector3::Zero(), engine::Quaternion::Identity());
    struct Case {
        float degrees;
        float height;
        bool seen;
    };
    // The angle is measured on the horizontal plane. The point at 69 degrees and height -80 shows
    // it: its forward part is about 36 of a full length of 128, some 74 degrees in space, yet it
    // must be seen. Negative angles check the left side.
    const Case cases[] = {{0.0f, 0.0f, true},    {69.0f, 0.0f, true},    {69.0f, -80.0f, true},
                          {71.0f, 0.0f, false},  {71.0f, 500.0f, false}, {-71.0f, 0.0f, false},
                          {180.0f, 0.0f, false}, {-69.0f, 30.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.degrees, " degrees, height ", c.height));
        const float radians = c.degrees * engine::Mathf::Deg2Rad;
        EXPECT_EQ(drone.IsInSight({100.0f * std::sin(radians), c.height, 100.0f * std::cos(radians)}),
                  c.seen);
    }
    // Directly overhead there is no horizontal direction to measure, and such a point has to count
    // as seen.
    EXPECT_TRUE(drone.IsInSight({0.0f, 50.0f, 0.0f})); // straight above
}

TEST_F(BattleSupport, TheDroneAttacksAtMostOncePerSecondAtAUnitInSight) {
    LoadBattleWithUnits();
    Drones().InitializeWith("Drone_Scout", 30.0f);
    // Shorter than the one-second search, so the search and not the launcher sets the pace being
    // measured.
    Drone().droneRocketLauncher->delayBetweenLaunches = 0.2f; // the search runs once a second
    Drone().droneMovementController->speed = 0.0f;            // held at the path's start
    Drones().StartDrone();
    Drone().GetTransform().SetPositionAndRotation(Vector3::Zero(), engine::Quaternion::Identity());
    Step(1);
    Drone().GetTransform().SetRotation(engine::Quaternion::Identity()); // facing the unit ahead only
    EXPECT_NE(Drone().FindTargetInSight(), nullptr);
    // Launches made during the set-up are dropped, so that the count covers exactly the 300 frames
    // below.
    attacks = 0;
    rocketsFired = 0;
    Step(300); // 5 s
    // Five seconds hold four or five searches, depending on how far the current second has already
    // run.
    EXPECT_GE(attacks, 4);
    EXPECT_LE(attacks, 5);
    EXPECT_EQ(rocketsFired, attacks);
}

TEST_F(BattleSupport, ASpreadLauncherFiresOneRocketPerLaunchPositionSharingTheDamage) {
    LoadBattleWithUnits();
    Drones().InitializeWith("Drone_Striker", 2.0f);
    auto* launcher = dynamic_cast<DroneTripleRocketLauncher*>(Drone().droneRocketLauncher.Get());
    ASSERT_NE(launcher, nullptr);
    ASSERT_EQ(launcher->launchPositions.size(), 3u);
    // The total is split over the three launch positions and then multiplied by the upgrade: 30 /
    // 3 = 10, times 2 gives 20 for each rocket.
    launcher->totalDamage = 30.0f;
    // No delay for the first launch, so it cannot be refused for coming too soon. Raising it to
    // 2.5 s afterwards is what makes the second attempt fail.
    launcher->delayBetweenLaunches = 0.0f;
    ASSERT_TRUE(launcher->TryRocketLaunch(UnitAt(Ahead).GetTransform()));
    launcher->delayBetweenLaunches = 2.5f;
    EXPECT_EQ(FlyingRockets().size(), 1u); // the first at once, then 0.1 s apart
    // The rockets leave at 0, 0.1 and 0.2 s; 14 frames are about 0.23 s, just enough for the
    // third.
    Step(14);
    const std::vector<DroneRocketController*> rockets = FlyingRockets();
    ASSERT_EQ(rockets.size(), 3u);
    for (const DroneRocketController* rocket : rockets) {
        EXPECT_FLOAT_EQ(rocket->GetDamage(), 2.0f * 10.0f);
        EXPECT_EQ(rocket->TargetTransform(), &UnitAt(Ahead).GetTransform());
        EXPECT_EQ(rocket->WarriorBelonged(), nullptr);
        EXPECT_GE(rocket->AimOffset().y, -3.0f);
        EXPECT_LE(rocket->AimOffset().y, 4.0f);
    }
    EXPECT_FALSE(launcher->TryRocketLaunch(UnitAt(Ahead).GetTransform())); // within the delay
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(rocketsFired, 3);
}

TEST_F(BattleSupport, ADroneRocketDealsItsDamageOnContactAndItsKillCountsForThePlayer) {
    LoadBattleWithUnits();
    Drones().InitializeWith("Drone_Scout", 35.0f);
    AircraftController& unit = UnitAt(Ahead);
    // Halfway to the unit and at its height, so the rocket has a short, straight flight.
    Drone().GetTransform().SetPositionAndRotation({0.0f, 40.0f, 150.0f}, engine::Quaternion::Identity());
    Drone().droneRocketLauncher->LaunchRocket(unit.GetTransform(), 1.0f);
    // A launched rocket is flying at once, so an empty list means that it has burst.
    ASSERT_TRUE(StepUntil([&] { return FlyingRockets().empty(); }, 600));
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), 60.0f - 35.0f);
    EXPECT_EQ(battleData->currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount, 0);
    // The first hit left 60 - 35 = 25 health and no kill on record; another 35 is more than the
    // rest, and the kill goes to the player's count.
    Drone().droneRocketLauncher->LaunchRocket(unit.GetTransform(), 1.0f);
    ASSERT_TRUE(StepUntil([&] { return FlyingRockets().empty(); }, 600));
    EXPECT_FALSE(unit.IsAlive());
    EXPECT_EQ(battleData->currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount, 1);
}

TEST_F(BattleSupport, ARocketWhoseTargetIsGoneBurstsWhereItIsAndAWarshipIsAimedHigher) {
    LoadBattleWithUnits();
    Drones().InitializeWith("Drone_Scout", 10.0f);
    AircraftController& unit = UnitAt(Left);
    // Changed before the launch, because the aim offset depends on the target's type. The
    // warship's range of 7 to 14 does not overlap the -3 to 4 expected for a helicopter, so the
    // check below shows which of the two was used.
    unit.enemyType = EnemyTypes::Warship;
    Drone().droneRocketLauncher->LaunchRocket(unit.GetTransform(), 1.0f);
    ASSERT_EQ(FlyingRockets().size(), 1u);
    DroneRocketController& rocket = *FlyingRockets().front();
    EXPECT_GE(rocket.AimOffset().y, 7.0f);
    EXPECT_LE(rocket.AimOffset().y, 14.0f);
    Step(10);
    ASSERT_TRUE(rocket.IsFlying());
    unit.Owner().Destroy();
    Step(3);
    EXPECT_FALSE(rocket.IsFlying());
    // The rocket can still be read here because bursting switches it off and returns it to its
    // pool; the idle count of 1 confirms it.
    EXPECT_FALSE(rocket.Owner().ActiveSelf()); // back in its pool
    EXPECT_EQ(Pooler::instance()->IdleCount(DroneHelperBuilder::DroneRocketTemplate), 1u);
}

TEST_F(BattleSupport, ABrokenSupportAssetIsAnErrorNamingTheValue) {
    struct Case {
        const char* json;
        const char* names;
    };
    const Case cases[] = {
        {R"({"droneModels": {"D": {"kind": 5}}})", "droneModels.D.kind: not a string"},
        {R"({"droneModels": {"D": {"kind": "Double"}}})", "droneModels.D.kind: not Single"},
        {R"({"droneModels": []})", "droneModels: not an object"},
        {R"({"droneRocket": {"trailTime": "long"}})", "droneRocket.trailTime: not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteAsset(DroneHelperBuilder::AssetName, c.json);
        try {
            // Called directly, without loading a battle, so that the exception reaches the test
            // instead of turning into a failed start.
            DroneHelperBuilder::RegisterTemplates(sceneManager);
            ADD_FAILURE() << "no error";
        } catch (const InspectorInitializationException& error) {
            EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
        }
        // A failed read must leave the rocket's template unregistered, even where the bad value
        // belongs to the drone models and not to the rocket.
        EXPECT_FALSE(sceneManager.HasTemplate(DroneHelperBuilder::DroneRocketTemplate));
    }
}

// Helper turret

TEST_F(BattleSupport, HelpersOffRemotelySwitchTheHelperOffForTheBattle) {
    // Overrides the value set in the constructor and has to come before LoadBattle, which reads
    // it.
    Brevanta::Armory::ArmoryRemoteSettings::config.helpersAvailable = false;
    LoadBattle();
    EXPECT_FALSE(Helper().Owner().ActiveSelf());
    EXPECT_EQ(Helper().HelperSystemWrapper(), nullptr);
}

TEST_F(BattleSupport, TheHelperSetsUpItsOwnerlessWeaponsAtTheCardsFireRate) {
    LoadBattle();
    Helper().InitializeWith("CannonTurret", 4.0f);
    const BattleEnvironmentController* environment = BattleEnvironmentManager::CurrentEnvironment();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(Helper().GetTransform().Position(), environment->GetHelperPositionInEnvironment());
    WeaponXYRotationWrapper* model = Helper().HelperSystemWrapper();
    ASSERT_NE(model, nullptr);
    ASSERT_FALSE(model->WrappedWeapons().empty());
    for (const engine::Handle<Weapon>& handle : model->WrappedWeapons()) {
        EXPECT_EQ(handle->WarriorBelonged(), nullptr);
        // The card's rate is in shots per second and the weapon wants the time between shots: 1 /
        // 4 = 0.25 s.
        EXPECT_FLOAT_EQ(handle->ShootingInterval, 0.25f);
        EXPECT_EQ(handle->shootPermissionConfig.Reticle(), nullptr);
        // These weapons have no reticle to aim with, so permission to shoot must be granted
        // without one.
        EXPECT_TRUE(handle->shootPermissionConfig.GetShootPermission());
    }
}

TEST_F(BattleSupport, WithNoUnitAliveTheHelperRetriesEverySecondAndFiresOnceOneDeparts) {
    LoadBattle();
    ASSERT_TRUE(Wave().GetAliveAircrafts().empty());
    // Initialized before any unit departs, so that the first search for a target comes up empty
    // and the retry is put to use.
    Helper().InitializeWith("CannonTurret", 4.0f);
    Weapon& gun = *Helper().HelperSystemWrapper()->WrappedWeapons().front().Get();
    int shots = 0;
    const engine::Subscription fired = gun.OnOpenFire.Subscribe([&] { ++shots; });
    EXPECT_FALSE(Aim().IsTargetAvailable());
    EXPECT_FALSE(Aim().IsAiming());
    ASSERT_TRUE(StepUntil([&] { return Aim().IsTargetAvailable(); }, 300));
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(Aim().IsAiming());
    shots = 0;
    Step(120); // 2 s at 4 shots a second, unless a barrel passes the player's turret
    // Two seconds at 4 shots a second make 8; one either way allows for where in the interval the
    // count begins.
    EXPECT_GE(shots, 7);
    EXPECT_LE(shots, 9);
}

TEST_F(BattleSupport, TheHelperLeadsOnlyATargetFasterThanTwoUnitsASecond) {
    LoadBattleWithUnits();
    Helper().InitializeWith("CannonTurret", 4.0f);
    AircraftController& unit = UnitAt(Ahead);
    // The unit's heading also climbs, yet the expected lead is purely along Right: the vertical
    // part must be dropped and the rest brought back to full length.
    unit.GetTransform().SetRotation(engine::Quaternion::LookRotation({1.0f, 0.5f, 0.0f}));
    const Vector3 helper = Helper().GetTransform().Position();
    const float distance = Vector3::Distance(helper, unit.GetTransform().Position());
    const struct {
        float speed;
        float lead;
    } cases[] = {{0.0f, 0.0f}, {1.9f, 0.0f}, {2.0f, 1.0f}, {20.0f, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        unit.SetSplineFollowSpeed(c.speed);
        const Vector3 expected =
            unit.GetTransform().Position() + Vector3::Right() * (c.lead * distance / 250.0f);
        EXPECT_LT(Vector3::Distance(Aim().AimPoint(unit), expected), 1e-3f);
    }
}

TEST_F(BattleSupport, TheBarrelsBarelyTurnAtFirstAndSettleOnTheTargetWithinTwoSeconds) {
    LoadBattleWithUnits();
    UnitAt(Left).Owner().SetActive(false); // the one ahead is the only choice
    // The alive list has to be rebuilt after the unit is switched off and before InitializeWith,
    // which picks its target at once from that list.
    Wave().RefreshAircraftControllers();
    Helper().InitializeWith("CannonTurret", 4.0f);
    Aim().currentSettings.shootingSmoothness = 0.2f;
    ASSERT_EQ(Aim().CurrentTarget(), &UnitAt(Ahead));
    const RotationBodyWeapon& body = Helper().HelperSystemWrapper()->RotationBodyWeapons().front();
    const engine::Quaternion start = body.yRotContainer->Rotation();
    // The turn must ease in: less than half a degree after two frames, where a plain snap to the
    // target would show at once.
    Step(2);
    EXPECT_LT(engine::Quaternion::Angle(start, body.yRotContainer->Rotation()), 0.5f);
    Step(180);
    // Taken from the helper's own position and not from the barrel, which the tolerance of one
    // degree allows for. By now 182 frames have passed, about three seconds.
    const Vector3 toTarget = Aim().TargetShootingPosition() - Helper().GetTransform().Position();
    EXPECT_LT(Vector3::Angle(body.xRotContainer->Forward(), toTarget), 1.0f);
}

TEST_F(BattleSupport, TheHelperHoldsItsFireWhileABarrelPointsAtThePlayersTurret) {
    LoadBattleWithUnits();
    UnitAt(Ahead).Owner().SetActive(false);
    Wave().RefreshAircraftControllers();
    Helper().InitializeWith("CannonTurret", 4.0f);
    Aim().currentSettings.shootingSmoothness = 0.3f;
    // The remaining unit is moved onto the line from the helper through the player's turret.
    AircraftController& unit = UnitAt(Left);
    // So much health keeps the unit from dying under fire; a kill would take the target away and
    // stop the shooting for another reason.
    unit.UpdateMaxHealth(100000);
    const Vector3 helper = Helper().GetTransform().Position();
    const Vector3 turret = Turret().GetGunPosition();
    // From the helper the unit now lies exactly behind the player's turret, 300 away, so aiming at
    // it means aiming at the turret.
    unit.GetTransform().SetPosition(helper + (turret - helper).Normalized() * 300.0f);
    // Four seconds give the barrels time to finish turning, so the checks see the settled aim.
    Step(240);
    EXPECT_TRUE(Aim().IsLookingAtPlayer());
    EXPECT_FALSE(Aim().IsShooting());
    for (const engine::Handle<Weapon>& handle : Helper().HelperSystemWrapper()->WrappedWeapons())
        EXPECT_FALSE(handle->IsShooting());
    // The same target moves out of line without a new InitializeWith; the helper has to resume
    // firing by itself once its barrels have swung clear.
    unit.GetTransform().SetPosition(Ahead);
    Step(240);
    EXPECT_FALSE(Aim().IsLookingAtPlayer());
    EXPECT_TRUE(Aim().IsShooting());
}

TEST_F(BattleSupport, TheHelpersKillsCountForThePlayerAndItChoosesAgainASecondLater) {
    LoadBattleWithUnits();
    Helper().InitializeWith("CannonTurret", 6.0f);
    ASSERT_TRUE(StepUntil([&] { return helperKills == 1; }, 1800));
    EXPECT_EQ(battleData->currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount, 1);
    EXPECT_FALSE(Aim().IsTargetAvailable());
    EXPECT_FALSE(Aim().IsShooting());
    // Together with the wait below this brackets the one-second pause: no target after 50 frames,
    // and a new one by frame 70 at the latest.
    Step(50);
    EXPECT_FALSE(Aim().IsTargetAvailable());
    ASSERT_TRUE(StepUntil([&] { return Aim().IsTargetAvailable(); }, 20));
    EXPECT_TRUE(Aim().CurrentTarget()->IsAlive());
    // A unit killed by the player's turret is no helper kill.
    Wave().GetAliveAircrafts().front()->ForceKill();
    EXPECT_EQ(helperKills, 1);
}
