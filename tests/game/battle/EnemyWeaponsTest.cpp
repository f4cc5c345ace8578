// The enemy's weapons in a battle built as the game builds it: guns and their bursts, the
// firing group, bullets and rockets against the turret's areas, rockets as extra targets.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/enemyweapons/AircraftBulletController.h"
#include "game/battle/enemyweapons/AircraftGunController.h"
#include "game/battle/enemyweapons/AircraftMachineGunController.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/battle/enemyweapons/EnemyRocketController.h"
#include "game/battle/enemyweapons/EnemyRocketLauncher.h"
#include "game/battle/enemyweapons/EnemyRocketPool.h"
#include "game/battle/enemyweapons/EnemyWeaponsBuilder.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/levels/LevelAssets.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/weapons/services/IBattleHaptics.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "tests/game/battle/BattleFixture.h"

using battle_test::BattleTest;
using engine::Vector3;

namespace {

// Test content: units that hover slowly 200 to 300 units in front of the turret, inside a look
// area for almost all of their path, armed as each test says; a turret too tough to die.
class EnemyWeapons : public BattleTest {
protected:
    EnemyWeapons() {
        // At speed 4 the 100 units last 25 s. The look area runs from about 0.5 s to 24.5 s, which
        // is long enough for the tests that need steady fire.
        WriteAsset("battle/paths/T_Hover", R"({"points": [[0, 50, 300], [0, 50, 200]], "type": "Linear",
            "lookAreas": [[0.02, 0.98]]})");
        // The health is far above what the tests deal, and whole numbers of this size are exact in
        // a float, so losses such as 7 or 25 can be compared exactly.
        WriteAsset("battle/BattleScene", R"({"BattleLevelManager": {"onboardingLevelsRes": ["T_Level"],
            "levelsRes": ["T_Level"]},
            "BattleEnvironmentManager": {"environmentInterval": 5, "environments": ["Arctic"]},
            "BattleGunSystemManager": {"maxHealth": 100000}})");
        WriteAsset("LevelConfigs/T_Level", R"({"waveControllers": ["T_Wave"]})");
        // Unarmed units by default: a test that fires its own bullets or rockets sees no others.
        Armed("[]");
    }

    // The units' weapons (a JSON list), `count` units, and the wave's firing group ("" none).
    void Armed(const std::string& weapons, int count = 1, const std::string& group = "",
               const std::string& startDelay = "0.0") {
        // Has to be called before the battle loads, since it rewrites the assets. The weapons are
        // pasted in as raw JSON, which also lets a test hand over something that isn't a list. The
        // delay is text for the same reason and must read as a number.
        WriteAsset("battle/enemies/T_Gunner", R"({"enemyType": "Helicopter", "colliderRadius": 4,
            "kind": {"controller": "Helicopter", "values": {"planeSpeed": 4}},
            "AircraftController": {"maxHealth": 100, "startDelay": )" +
                                                  startDelay + R"(}, "weapons": )" + weapons + "}");
        std::string units;
        // The comma goes before all entries but the first, so a count of 2 gives two objects with
        // one comma between them.
        for (int i = 0; i < count; ++i)
            units += std::string(i ? ", " : "") + R"({"enemy": "T_Gunner", "path": "T_Hover"})";
        // Without a group the key is left out altogether instead of being written as an empty
        // value.
        WriteAsset("battle/waves/T_Wave", "{\"units\": [" + units + "]" +
                                              (group.empty() ? "" : ", \"queueShootingGroup\": " + group) +
                                              "}");
    }

    // The unit must exist and carry a weapon of this type. at() throws on a wrong index, and
    // inactive children are searched too.
    template <class T> T& WeaponOf(std::size_t unit) {
        return *Units().at(unit)->Owner().GetComponentInChildren<T>(engine::IncludeInactive::Yes);
    }
    float Now() const { return engine::Time::TimeSinceStart(); }
    Vector3 TurretPosition() { return Turret().GetTransform().Position(); }

    // A static trigger with the tag at the position.
    engine::SceneObject& Area(const char* tag, Vector3 position, float radius) {
        // The tag also serves as the object's name. Areas stay in the scene until it goes, so
        // later launches of the same test can still meet them.
        engine::SceneObject& object = TestScene().CreateObject(tag);
        object.SetTag(tag);
        object.GetTransform().SetPosition(position);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(radius);
        return object;
    }

    // A rocket launched by a bare launcher at the position.
    EnemyRocketController& Launch(Vector3 position) {
        engine::SceneObject& object = TestScene().CreateObject("Launcher");
        object.GetTransform().SetPosition(position);
        EnemyRocketController* rocket = object.AddComponent<EnemyRocketLauncher>().LaunchRocket();
        // A fatal assertion can't be used in a function that returns a value, so a null launch is
        // only reported here.
        EXPECT_NE(rocket, nullptr);
        return *rocket;
    }

    // A machine gun's burst, aimed straight at the turret or walking onto it from a far point.
    void CheckBurst(bool direct) {
        // Shared by the two burst tests. Both delays are 0 and the noise is 0, so aim and timing
        // can be predicted. With 2 s until it reaches the turret, the walk can be checked at its
        // start, middle and end.
        Armed(std::string(
                  R"([{"kind": "AircraftMachineGunController", "aircraftBulletController": "EnemyBullet_Jet",
            "gunShootInterval": 0.2, "delayTime": [0, 0], "durationUntilShootingPlayer": 2.0,
            "bulletDamage": 3, "bulletForwardNoise": 0, "shootDirectlyAtPlayer": )") +
              (direct ? "true" : "false") + "}]");
        LoadBattle();
        AircraftMachineGunController& gun = WeaponOf<AircraftMachineGunController>(0);
        // The burst's start time and far point are read only after the first shot, when a burst is
        // surely under way.
        ASSERT_TRUE(StepUntil([&] { return gun.ShotsFired() > 0; }));
        const Vector3 p = TurretPosition();
        EXPECT_EQ(gun.TurretPoint(), p);
        const float start = gun.BurstStart();
        const Vector3 far = gun.FarPoint();
        if (direct) {
            EXPECT_EQ(gun.AimAt(start), p);
        } else {
            // Half the horizontal gun-to-turret distance beyond the turret, 20 units below it,
            // a whole number of units (-50..49) to its right.
            const Vector3 g = gun.GetTransform().Position();
            // The height is dropped, so the distance beyond the turret is measured on the ground.
            // With the gun 240 units away, the far point lies 120 units behind the turret.
            const Vector3 h{p.x - g.x, 0.0f, p.z - g.z};
            // Taking the known parts away leaves only the sideways offset. It must lie wholly
            // along the turret's right, so what remains after removing that part is zero.
            const Vector3 side = far - (p + h * 0.5f + Vector3{0.0f, -20.0f, 0.0f});
            const float k = Vector3::Dot(side, Turret().GetTransform().Right());
            EXPECT_NEAR((side - Turret().GetTransform().Right() * k).Magnitude(), 0.0f, 1e-3f);
            EXPECT_NEAR(k, std::round(k), 1e-3f);
            EXPECT_GE(k, -50.0f);
            EXPECT_LT(k, 50.0f);
            EXPECT_EQ(gun.AimAt(start), far);
            // One second of two is half the walk, so the aim is midway between the far point and
            // the turret.
            const Vector3 half = gun.AimAt(start + 1.0f);
            EXPECT_NEAR((half - (far + (p - far) * 0.5f)).Magnitude(), 0.0f, 1e-3f);
        }
        // The walk ends here and must not overshoot: a minute later the aim is still the turret
        // point.
        EXPECT_EQ(gun.AimAt(start + 2.0f), p);
        EXPECT_EQ(gun.AimAt(start + 60.0f), p);
        // Once on the turret every shot hits it for the bullet's damage.
        ASSERT_TRUE(StepUntil([&] { return Now() > start + 4.0f; }));
        const float before = Turret().CurrentHealth();
        const int shots = gun.ShotsFired();
        Step(60);
        EXPECT_LT(Turret().CurrentHealth(), before);
        // Every hit takes 3, so the loss must be a multiple of 3. A remainder would mean damage
        // from another source or a changed amount.
        EXPECT_EQ(std::fmod(before - Turret().CurrentHealth(), 3.0f), 0.0f);
        // An interval of 0.2 s gives about five shots in 60 frames; four are asked for because
        // shots fall on whole frames.
        EXPECT_GE(gun.ShotsFired(), shots + 4);
        // Leaving the look area stops it; entering again starts a new burst from its start.
        AircraftController& unit = *Units().front();
        // The signals are raised by hand, which saves flying the unit out of the area and back.
        unit.OnLookPlayerAreaExit.Emit();
        EXPECT_FALSE(gun.IsFiring());
        unit.OnLookPlayerAreaEntered.Emit();
        // The shot count alone could already be met by the old burst, so a later burst start is
        // required as well.
        ASSERT_TRUE(StepUntil([&] { return gun.ShotsFired() > shots + 4 && gun.BurstStart() > start; }, 120));
        // The far point is read again because the new burst has its own; the one saved above
        // belongs to the first.
        EXPECT_EQ(gun.AimAt(gun.BurstStart()), direct ? p : gun.FarPoint());
    }
};

TEST_F(EnemyWeapons, AMachineGunBurstWalksFromAFarPointBeyondTheTurretOntoIt) {
    CheckBurst(false);
}

TEST_F(EnemyWeapons, AMachineGunShootingDirectlyAimsEveryShotAtTheTurretPoint) {
    CheckBurst(true);
}

TEST_F(EnemyWeapons, APlainGunFiresWholeMagazinesWithAReloadPauseAfterEach) {
    // Ranges with equal ends take the chance out: three shots to a magazine and exactly one second
    // of reloading.
    Armed(R"([{"kind": "AircraftGunController", "aircraftBulletController": "EnemyBullet_Tank",
        "gunShootInterval": 0.1, "delayTime": [0, 0], "reloadTime": [1, 1], "ammoAmount": [3, 3],
        "bulletDamage": 1, "bulletForwardNoise": 0}])");
    LoadBattle();
    AircraftGunController& gun = WeaponOf<AircraftGunController>(0);
    std::vector<float> shots;
    int seen = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Runs between frames and notes the time when the counter has changed. At 0.1 s a shot
        // comes about every six frames, so two don't fall between checks.
        if (gun.ShotsFired() != seen) {
            seen = gun.ShotsFired();
            shots.push_back(Now());
        }
        return shots.size() == 7;
    }));
    // A shot can only happen on a frame, so a gap may be off by one frame; the small extra absorbs
    // float rounding.
    const float frame = 1.0f / 60 + 1e-4f;
    // Seven shots give six gaps. After the third shot the reload of 1 s is added to the interval
    // of 0.1 s, which makes 1.1, and the same happens after the sixth.
    const float gaps[] = {0.1f, 0.1f, 1.1f, 0.1f, 0.1f, 1.1f};
    for (std::size_t i = 0; i < std::size(gaps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shots[i + 1] - shots[i], gaps[i], frame);
    }
    // Out of the look area it holds its fire.
    AircraftController& unit = *Units().front();
    // The look area ends at 0.98 and the path takes about 25 s, so a limit of 40 s is ample.
    ASSERT_TRUE(StepUntil([&] { return unit.splineFollower->Percent() >= 0.99; }, 60 * 40));
    const int fired = gun.ShotsFired();
    // Two seconds are longer than the 1.1 s gap of a reload, so a pause can't be taken for the gun
    // having stopped.
    Step(120);
    EXPECT_EQ(gun.ShotsFired(), fired);
    // After its unit's death it never fires again, even when the wreck crosses a look area.
    unit.ForceKill();
    unit.OnLookPlayerAreaEntered.Emit();
    EXPECT_FALSE(gun.IsFiring());
}

TEST_F(EnemyWeapons, AFiringGroupLetsItsMachineGunsFireInTurnAndSkipsTheDeadOnes) {
    // Damage 0 keeps the turret out of it: only whose turn it is matters here.
    Armed(R"([{"kind": "AircraftMachineGunController", "aircraftBulletController": "EnemyBullet_Jet",
        "gunShootInterval": 0.1, "delayTime": [0, 0], "bulletDamage": 0}])",
          2, R"({"units": [0, 1], "startShootingDelay": 0.5, "shootingDuration": 1.0})");
    LoadBattle();
    AircraftMachineGunController& first = WeaponOf<AircraftMachineGunController>(0);
    AircraftMachineGunController& second = WeaponOf<AircraftMachineGunController>(1);
    ASSERT_TRUE(StepUntil([&] { return first.IsFiring(); }));
    EXPECT_TRUE(first.isInsideGroup);
    EXPECT_FALSE(second.IsFiring()); // the look area does not start a grouped gun
    // A turn lasts 1 s, or 60 frames; 70 leave a little room for the handover.
    ASSERT_TRUE(StepUntil([&] { return second.IsFiring(); }, 70));
    EXPECT_FALSE(first.IsFiring());
    ASSERT_TRUE(StepUntil([&] { return first.IsFiring(); }, 70));
    EXPECT_FALSE(second.IsFiring());

    // Killed during its own turn, the harder case: the group is left waiting on a gun that can't
    // fire.
    Units().at(0)->ForceKill();
    EXPECT_FALSE(first.IsGunActive());
    EXPECT_FALSE(first.IsFiring());
    // The reference may outlive the gun within the next 300 frames, so it is asked through a
    // handle that gives null once the gun is gone.
    const engine::Handle<AircraftMachineGunController> dead(&first); // goes with its wreck
    int secondFiring = 0;
    for (int i = 0; i < 300; ++i) {
        Step(1);
        if (const AircraftMachineGunController* gun = dead.Get()) {
            ASSERT_FALSE(gun->IsFiring());
        }
        if (second.IsFiring()) ++secondFiring;
    }
    // Once the dead gun's turn is over, the living one's turn comes round again at once.
    EXPECT_GE(secondFiring, 300 - 60 - 5);
}

TEST_F(EnemyWeapons, ABulletHitsTheTurretsHitAreaAndOnlyPassesByItsNearMissArea) {
    LoadBattle();
    const Vector3 p = TurretPosition();
    // The pool is looked up by the first shot and passed on to the second, so both must use the
    // same kind of bullet.
    EnemyFire::BulletPool pool;
    // At the turret: its damage, an impact, back to the pool.
    ASSERT_TRUE(EnemyFire::FireBullet("EnemyBullet_Jet", pool, p + Vector3{0, 2, 120}, p + Vector3{0, 2, 0},
                                      7.0f, 0));
    const float full = Turret().CurrentHealth();
    ASSERT_TRUE(StepUntil([&] { return Turret().CurrentHealth() < full; }, 120));
    EXPECT_FLOAT_EQ(Turret().CurrentHealth(), full - 7.0f);
    EXPECT_EQ(Turret().PassByAmount(), 1); // it crossed the near-miss area first
    ObjectPoolItem& item = *ObjectPooler::Instance()->FindItem(PoolType::JetBullet);
    // Read right after the hit. The same count one frame later shows that the bullet was already
    // back when the damage was dealt.
    const std::size_t idle = item.QueuedCount();
    Step(1);
    EXPECT_EQ(item.QueuedCount(), idle);

    // 15 units to the side: inside the near-miss area only; the bullet flies on.
    ASSERT_TRUE(EnemyFire::FireBullet("EnemyBullet_Jet", pool, p + Vector3{15, 2, 120}, p + Vector3{15, 2, 0},
                                      7.0f, 0));
    AircraftBulletController* flying = nullptr;
    // Only active bullets are searched. The first is back in the pool and inactive, so the one
    // found is the bullet just fired.
    for (AircraftBulletController* bullet :
         item.GetContainer()->GetComponentsInChildren<AircraftBulletController>(engine::IncludeInactive::No))
        flying = bullet;
    ASSERT_NE(flying, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Turret().PassByAmount() == 2; }, 120));
    // Half a second beyond the near miss: the bullet must neither do damage late nor stop.
    Step(30);
    EXPECT_FLOAT_EQ(Turret().CurrentHealth(), full - 7.0f);
    EXPECT_TRUE(flying->IsFlying());
    // A bullet that touches nothing goes back once it is past its flight distance.
    ASSERT_TRUE(StepUntil([&] { return !flying->IsFlying(); }, 60 * 10));
    EXPECT_FALSE(flying->Owner().ActiveSelf());
}

TEST_F(EnemyWeapons, ARocketIsAnExtraTargetThatShellsExplodeOnlyAfterItsFirstTwoSeconds) {
    LoadBattle();
    int shotDown = 0;
    subscriptions += BattleEvents::EnemyRocketShotDown().Subscribe([&] { ++shotDown; });
    const Vector3 p = TurretPosition();
    const Vector3 from = p + Vector3{0, 5, 320};
    // Two shells in its way: one it reaches after half a second, one after about four.
    Area(EnemyFire::BulletTag, p + Vector3{0, 5, 290}, 6.0f);
    // The nearer shell tests the time in which shells don't count, the farther one the time after
    // it. Both areas stay in place for the whole test.
    Area(EnemyFire::BulletTag, p + Vector3{0, 5, 100}, 6.0f);
    const std::size_t idle = EnemyRocketPool::Instance()->IdleCount("EnemyRocket"); // made at the start
    EXPECT_GT(idle, 0u);
    EnemyRocketController& rocket = Launch(from);
    // The rocket comes out of the ones made at the start; a newly made one would leave the idle
    // count unchanged.
    EXPECT_EQ(EnemyRocketPool::Instance()->IdleCount("EnemyRocket"), idle - 1);
    BattleGameView& view = *BattleGameView::Instance();
    // Warning, level list and target list are all filled by the launch itself, before a frame has
    // run.
    EXPECT_TRUE(view.IsRocketWarningShown());
    EXPECT_EQ(Level().GetActiveEnemyRocketTransforms().size(), 1u);
    std::vector<Modules::Common::Scripts::ITargetable*> extras;
    WeaponServices::TargetSource().GetTargetables(extras);
    ASSERT_EQ(extras.size(), 1u);
    EXPECT_EQ(extras[0], &rocket);
    EXPECT_FALSE(rocket.IsAlive()); // alive from its first frame
    Step(1);
    EXPECT_TRUE(rocket.IsAlive());
    EXPECT_FLOAT_EQ(rocket.CurrentHealth(), 1.0f);

    // The first shell reaches from 296 down to 284, so at 270 the rocket has gone right through
    // it.
    ASSERT_TRUE(StepUntil([&] { return rocket.GetTransform().Position().z < p.z + 270; }, 120));
    EXPECT_TRUE(rocket.IsAlive()); // the first shell came too early
    ASSERT_TRUE(StepUntil([&] { return !rocket.IsAlive(); }, 60 * 6));
    EXPECT_TRUE(rocket.HasExploded());
    // The second shell's near edge is at 100 + 6 = 106. The tolerance of 8 covers the rocket's own
    // size and its travel within a frame.
    EXPECT_NEAR(rocket.GetTransform().Position().z, p.z + 106, 8.0f);
    EXPECT_EQ(shotDown, 1);
    EXPECT_FALSE(view.IsRocketWarningShown());
    EXPECT_TRUE(TargetsContainer::Instance()->Targetables().empty());
    EXPECT_TRUE(Level().GetActiveEnemyRocketTransforms().empty());
    EXPECT_FLOAT_EQ(Turret().CurrentHealth(), 100000.0f);

    // Its explosion shows for 3 s; then it waits in the pool and the next launch takes it.
    Step(170);
    EXPECT_TRUE(rocket.Owner().ActiveSelf());
    Step(20);
    EXPECT_FALSE(rocket.Owner().ActiveSelf());
    EXPECT_EQ(EnemyRocketPool::Instance()->IdleCount("EnemyRocket"), idle);
    // Launched 300 units to the side, clear of the two shells still standing in the first rocket's
    // way.
    EnemyRocketController& again = Launch(from + Vector3{300, 0, 0});
    // The same object comes back, so being alive again shows that its exploded state was cleared
    // on launch.
    EXPECT_EQ(&again, &rocket);
    Step(1);
    EXPECT_TRUE(again.IsAlive());
    // Damage explodes it at any time, whatever the amount.
    again.DoDamage(0.0f, nullptr);
    EXPECT_TRUE(again.HasExploded());
    EXPECT_EQ(shotDown, 2);
}

TEST_F(EnemyWeapons, ARocketThatReachesTheTurretHitsItFor25AndOneThatFliesOnGoesAt30Seconds) {
    LoadBattle();
    int shotDown = 0;
    subscriptions += BattleEvents::EnemyRocketShotDown().Subscribe([&] { ++shotDown; });
    const Vector3 p = TurretPosition();
    EnemyRocketController& hitting = Launch(p + Vector3{0, 0, 80});
    ASSERT_TRUE(StepUntil([&] { return hitting.HasExploded(); }, 60 * 4));
    EXPECT_FLOAT_EQ(Turret().CurrentHealth(), 100000.0f - 25.0f);
    // Exploding on the turret isn't a shoot-down, so the signal must stay silent.
    EXPECT_EQ(shotDown, 0);

    // Far and high enough that it is still on its way when its 30 s are over.
    EnemyRocketController& far = Launch(p + Vector3{0, 2000, 3000});
    Step(60 * 29);
    EXPECT_TRUE(far.IsAlive());
    // One target is left: the rocket that hit the turret has already been taken off the list.
    EXPECT_EQ(TargetsContainer::Instance()->Targetables().size(), 1u);
    // 29 s and 65 frames make just over 30 s.
    Step(65);
    EXPECT_FALSE(far.IsAlive());
    // Running out of time is a quiet end. There is no explosion to show, so the object is already
    // inactive, unlike the rocket that was shot down.
    EXPECT_FALSE(far.HasExploded());
    EXPECT_FALSE(far.Owner().ActiveSelf());
    EXPECT_TRUE(TargetsContainer::Instance()->Targetables().empty());
    EXPECT_TRUE(Level().GetActiveEnemyRocketTransforms().empty());
    EXPECT_FALSE(BattleGameView::Instance()->IsRocketWarningShown());
}

TEST_F(EnemyWeapons, AnAlwaysShootingLauncherStartsItsCadenceBeforeItsUnitDeparts) {
    // A delay fixed at 0.5 s and a reload of 60 s allow exactly one rocket in the time tested,
    // while the unit's start delay of 100 s keeps it from departing.
    Armed(R"([{"kind": "EnemyRocketLauncher", "delayTime": [0.5, 0.5], "reloadTime": [60, 60],
        "shootingType": 1}])",
          1, "", "100.0");
    LoadBattle();
    EnemyRocketLauncher& launcher = WeaponOf<EnemyRocketLauncher>(0);
    EXPECT_EQ(launcher.aircraftController.Get(), Units().front());
    // 40 frames are about 0.67 s, past the launcher's delay of 0.5 s.
    Step(40);
    EXPECT_EQ(launcher.RocketsLaunched(), 1);
    EXPECT_FALSE(Units().front()->isAircraftStarted);
    // Its unit's death ends the cadence for good.
    Units().front()->ForceKill();
    EXPECT_FALSE(launcher.IsFiring());
}

TEST_F(EnemyWeapons, TheBattleTellsTheWeaponsItsHapticsForItsLife) {
    LoadBattle();
    EXPECT_TRUE(WeaponServices::BattleHaptics().AreHapticsAvailable()); // a defence battle
    EXPECT_FALSE(WeaponServices::BattleHaptics().IsBattling());         // as the flow says
    sceneManager.UnloadSceneAsync(battle_test::TestBattleScene);
    // Unloading is asynchronous, so the scene needs a few frames before its services are
    // withdrawn.
    Step(2);
    // The service can still be asked after the battle has gone and then reports that there are no
    // haptics.
    EXPECT_FALSE(WeaponServices::BattleHaptics().AreHapticsAvailable());
}

TEST_F(EnemyWeapons, BrokenWeaponsOrFiringGroupsFailTheLevelNamingTheFile) {
    struct Case {
        const char* weapons;
        const char* group;
        const char* message;
    };
    // The expected texts name the exact place in the JSON. The wrong type of gunShootInterval is
    // checked only down to the weapon's index.
    const Case cases[] = {
        {R"([{"kind": "Flamethrower"}])", "", "weapons[0].kind: unknown weapon 'Flamethrower'"},
        {R"([{"kind": "AircraftGunController", "gunShootInterval": "fast"}])", "", "weapons[0]."},
        {R"({"kind": "AircraftGunController"})", "", "weapons: expected a list"},
        {"[]", R"({"units": [3]})", "queueShootingGroup.units: not the index of one of the units"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Two units make 0 and 1 the valid indexes, so the 3 of the last case points past the end.
        Armed(c.weapons, 2, c.group);
        // Only the level's configuration is loaded, because the fault has to show there, before a
        // battle is built.
        const engine::Result<LevelConfig> level = LevelConfig::Load("T_Level");
        ASSERT_FALSE(level.Ok());
        EXPECT_NE(level.ErrorMessage().find(c.message), std::string::npos) << level.ErrorMessage();
    }
}

TEST_F(EnemyWeapons, ABrokenEnemyWeaponsAssetRegistersNothingAndNamesWhatIsWrong) {
    struct Case {
        const char* json;
        const char* message;
    };
    // One fault to a case. In the third, A is correct in itself and B clashes with it, since two
    // bullets may not share a poolType.
    const Case cases[] = {
        {R"({"bullets": {}, "rockets": {}})", "impacts: expected an object of templates"},
        {R"({"bullets": {"B": {"speed": 1}}, "rockets": {}, "impacts": {}})", "bullets.B: needs a poolType"},
        {R"({"bullets": {"A": {"poolType": "JetBullet"}, "B": {"poolType": "JetBullet"}}, "rockets": {},
            "impacts": {}})",
         "bullets.B: shares its poolType with A"},
        {R"({"bullets": {"B": {"poolType": "JetBullet", "colliderRadius": "big"}}, "rockets": {}, "impacts": {}})",
         "bullets.B: amountToPool, colliderRadius and trailTime"},
        {R"({"bullets": {}, "rockets": {"R": {"colliderSize": [1, -1, 2]}}, "impacts": {}})",
         "rockets.R: colliderSize"},
        {R"({"bullets": {}, "rockets": {"R": {"speed": "fast"}}, "impacts": {}})", "rockets.R.speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        WriteAsset("battle/EnemyWeapons", c.json);
        // A new manager for each case, so that no template of an earlier one can be found in it.
        engine::SceneManager scenes(frameLoop);
        const engine::Status registered = EnemyWeaponsBuilder::RegisterTemplates(scenes);
        ASSERT_FALSE(registered.Ok());
        EXPECT_NE(registered.ErrorMessage().find("battle/EnemyWeapons: "), std::string::npos);
        EXPECT_NE(registered.ErrorMessage().find(c.message), std::string::npos) << registered.ErrorMessage();
        // A must be absent even where only B is at fault: the whole asset is refused, not just the
        // broken entry.
        EXPECT_FALSE(scenes.HasTemplate("A"));
        EXPECT_FALSE(scenes.HasTemplate("B"));
        EXPECT_FALSE(scenes.HasTemplate("R"));
    }
}

} // namespace
