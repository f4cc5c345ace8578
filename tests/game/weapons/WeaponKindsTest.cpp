/*
 * Checks what each kind of weapon adds to the shared fire loop: projectiles per spawn point,
 * prewarmed reloads, barrel spin and recoil, a laser's damage ticks, vapour, a hint laser and
 * materials from equipped ammunition. The fixture registers small templates, and MakeGun builds a
 * weapon that refers to them by name. A test then sets its fields, calls InitWeapon and
 * StartShooting, and steps through frames of 1/32 s. The laser is assembled by hand, and its
 * contacts are reported by direct calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"
#include "engine/time/FrameLoop.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/core/WeaponSystemMuzzleFlash.h"
#include "game/weapons/effects/HitOrdinaryEffect.h"
#include "game/weapons/kinds/Cannon.h"
#include "game/weapons/kinds/ContinuousLaser.h"
#include "game/weapons/kinds/DroneLauncher.h"
#include "game/weapons/kinds/LaserChecker.h"
#include "game/weapons/kinds/NapalmThrower.h"
#include "game/weapons/kinds/RocketLauncher.h"
#include "game/weapons/projectiles/Projectile.h"
#include "game/weapons/projectiles/ProjectileStraightTrajectory.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "tests/game/weapons/WeaponTest.h"

using namespace engine;

namespace {

// Opens the trigger callbacks to the test, so that a collider enters and leaves the beam at a
// chosen moment instead of when physics reports a contact.
class TestLaserChecker final : public LaserChecker {
public:
    void Enter(Collider& c) { OnTriggerEnter(c); }
    void Exit(Collider& c) { OnTriggerExit(c); }
};

class Kinds : public WeaponTest {
protected:
    Kinds() {
        sceneManager.RegisterTemplate("Shell", [](SceneObject& root) {
            auto& shell = root.AddComponent<Projectile>();
            shell.InitialDamage = 10.0f;
            shell.MaxSpeed = 100.0f;
            // A projectile takes ownership of its trajectory, so each instance built from the
            // template gets a new one.
            shell.SetTrajectory(std::make_unique<ProjectileStraightTrajectory>());
        });
        sceneManager.RegisterTemplate("Flash", [](SceneObject& root) {
            root.AddComponent<WeaponSystemMuzzleFlash>();
            // The flash starts hidden, so seeing it active shows that the weapon has switched it
            // on.
            root.SetActive(false);
        });
        sceneManager.RegisterTemplate(
            "Burn", [](SceneObject& root) { root.AddComponent<HitOrdinaryEffect>().hasAudioEffect = false; });
    }

    // A projectile weapon of kind T with `points` spawn points 1 unit apart, all muzzles.
    template <class T> T& MakeGun(int points = 2) {
        auto& gun = TestScene().Spawn<T>("Gun");
        gun.projectileRef = "Shell";
        gun.ShootingInterval = 0.25f;
        gun.HasShootMuzzle = true;
        gun.muzzleFlashRef = "Flash";
        for (int i = 0; i < points; ++i) {
            // One transform is both spawn point and muzzle, so the two lists have the same length
            // and order.
            SceneObject& point = TestScene().CreateObject("Spawn", &gun.Owner());
            point.GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            gun.bulletSpawnPositions.emplace_back(&point.GetTransform());
            gun.MuzzleFlashPositions.emplace_back(&point.GetTransform());
        }
        return gun;
    }

    // Projectiles that wait in a launcher exist in the scene too, so only those in flight are
    // counted. The order is that of the search and need not match the spawn points.
    std::vector<Projectile*> Flying() const {
        std::vector<Projectile*> out;
        for (Projectile* p : sceneManager.FindObjectsOfType<Projectile>())
            if (p->IsFlying()) out.push_back(p);
        return out;
    }
};

} // namespace

TEST_F(Kinds, AProjectileWeaponFiresOneProjectilePerSpawnPointWithItsMultiplier) {
    auto& gun = MakeGun<Cannon>(2);
    // The template's damage of 10 times 1.5 gives the 15 expected below.
    gun.DamageMultiplier = 1.5f;
    gun.InitWeapon(warrior);
    gun.StartShooting();
    Frames(1);
    std::vector<Projectile*> flying = Flying();
    ASSERT_EQ(flying.size(), 2u);
    for (Projectile* p : flying) {
        EXPECT_FLOAT_EQ(p->CurrentDamage, 15.0f);
        EXPECT_EQ(p->Weapon(), &gun);
        EXPECT_EQ(p->WarriorBelonged(), warrior);
        EXPECT_EQ(p->GetTransform().Parent(), nullptr); // detached from the gun
    }
    // The two origins differ, so each projectile belongs to its own spawn point.
    EXPECT_NE(flying[0]->OriginPositionGetter(), flying[1]->OriginPositionGetter());
    // Eight frames are one interval of 0.25 s: a second shot adds two projectiles while the first
    // two are still flying.
    Frames(8);
    EXPECT_EQ(Flying().size(), 4u);
}

TEST_F(Kinds, APrewarmedLauncherReloadsAfterItsDelayCutToTheInterval) {
    auto& launcher = MakeGun<RocketLauncher>(2);
    launcher.ShootingInterval = 0.25f;
    launcher.prewarmProjectiles = true;
    // The delay is longer than the interval of 0.25 s, and by default the interval limits it, so a
    // reload takes 0.25 s and not 0.5 s.
    launcher.prewarmDelay = 0.5f;
    launcher.InitWeapon(warrior);
    // InitWeapon itself loads the first projectiles, so they are in place before any shooting
    // starts.
    ASSERT_EQ(launcher.PrewarmedProjectiles().size(), 2u);
    for (const auto& waiting : launcher.PrewarmedProjectiles()) {
        EXPECT_FALSE(waiting->IsFlying());
        EXPECT_TRUE(waiting->Owner().ActiveSelf()); // visible at its point
        // The parent is the spawn point and its parent is the launcher, so a waiting projectile
        // moves along with the weapon.
        EXPECT_EQ(waiting->GetTransform().Parent()->Parent(), &launcher.GetTransform());
    }
    launcher.StartShooting();
    Frames(1);
    EXPECT_EQ(Flying().size(), 2u);
    EXPECT_TRUE(launcher.PrewarmedProjectiles().empty());
    EXPECT_TRUE(launcher.IsPrewarmPending());
    Frames(6);
    EXPECT_TRUE(launcher.PrewarmedProjectiles().empty());
    EXPECT_EQ(Flying().size(), 2u);
    Frames(1); // 0.25 s of frames after the shot: reloaded just in time for the next shot
    // Nothing was loaded a frame earlier, so the reload and the shot fall into the same frame. The
    // reload has to run first, or this shot would fire nothing.
    EXPECT_EQ(Flying().size(), 4u);
    EXPECT_TRUE(launcher.IsPrewarmPending());

    // With a reload slower than the fire, a shot that finds nothing loaded fires nothing.
    launcher.prewarmDurationIsLimitedByInterval = false;
    launcher.prewarmDelay = 1.0f;
    // The two waits add up to 0.75 s, less than the new reload of 1 s. The shot due in the last
    // 0.25 s therefore finds no projectile, and the count stays as it was.
    Frames(16);
    const std::size_t flyingAfterShot = Flying().size();
    Frames(8);
    EXPECT_EQ(Flying().size(), flyingAfterShot);
    launcher.StopShooting();
    Frames(10);
}

TEST_F(Kinds, ACannonOfEveryMotionSpinsRecoilsAndBlinksItsFlashesPerShot) {
    auto& cannon = MakeGun<Cannon>(1);
    SceneObject& barrel = TestScene().CreateObject("Barrel", &cannon.Owner());
    cannon.cannonTransforms.emplace_back(&barrel.GetTransform());
    cannon.cannonMovementType = CannonMovementType::All;
    cannon.cannonRotationSpeed = 360.0f;
    cannon.cannonRotationInertia = 2.0f;
    cannon.recoilForce = 0.5f;
    // With no stop delay the loop ends soon after the stop, and the slowing spin can be observed
    // on its own.
    cannon.StopShootDelay = 0.0f;
    cannon.ShootingInterval = 0.5f;
    cannon.InitWeapon(warrior);
    ASSERT_EQ(cannon.MuzzleFlashes().size(), 1u);
    WeaponSystemMuzzleFlash* flash = cannon.MuzzleFlashes()[0].Get();
    cannon.StartShooting();
    EXPECT_FLOAT_EQ(cannon.CurrentRotationSpeed(), 360.0f); // spin-up is immediate
    EXPECT_TRUE(flash->Owner().ActiveSelf());
    Frames(1); // the shot: recoil under way, flash shown
    EXPECT_TRUE(flash->Owner().ActiveSelf());
    // About 0.09 s into the recoil, the barrel has been pushed back along its local -z by more
    // than 0.1 of the 0.5 set as force.
    Frames(2);
    EXPECT_LT(barrel.GetTransform().LocalPosition().z, -0.1f);
    // Seven frames after the start is one frame before the after-call, so the flash has to be
    // visible still.
    Frames(4);
    EXPECT_TRUE(flash->Owner().ActiveSelf());
    Frames(1); // the after-call, half an interval after the shot, hid the flash
    EXPECT_FALSE(flash->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(barrel.GetTransform().LocalPosition().z, 0.0f); // back at rest after 0.2 s
    // The recoil has returned to zero but the spin has not: at 360 degrees per second, 0.25 s
    // turns the barrel by about 90 degrees.
    EXPECT_NE(barrel.GetTransform().LocalRotation(), Quaternion::Identity());

    // The run ends: the spin slows by its inertia, the flash stays hidden.
    cannon.StopShooting();
    // The target speed is zero as soon as the run has ended, while the current speed only
    // approaches it. After 0.3125 s it lies somewhere between 0 and 360.
    Frames(10);
    EXPECT_FALSE(cannon.IsFireLoopRunning());
    EXPECT_FLOAT_EQ(cannon.TargetRotationSpeed(), 0.0f);
    const float slowing = cannon.CurrentRotationSpeed();
    EXPECT_GT(slowing, 0.0f);
    EXPECT_LT(slowing, 360.0f);
    EXPECT_FALSE(flash->Owner().ActiveSelf());
    // A new initialisation stops the spin at once.
    cannon.InitWeapon(warrior);
    // Taken right after the call and compared four frames later, so even a slight remaining spin
    // would show.
    const Quaternion stopped = barrel.GetTransform().LocalRotation();
    Frames(4);
    EXPECT_EQ(barrel.GetTransform().LocalRotation(), stopped);
}

TEST_F(Kinds, ASpinningCannonInBurstModeNeitherSpinsNorFlashes) {
    auto& cannon = MakeGun<Cannon>(1);
    cannon.cannonMovementType = CannonMovementType::Rotating;
    cannon.cannonRotationSpeed = 360.0f;
    // A spin speed of 360 is set, so the zero read below is due to the burst mode and not to a
    // missing setting. The flash object exists as well, but is never switched on.
    cannon.shootingType = Weapon::ShootingType::burst;
    cannon.InitWeapon(warrior);
    cannon.StartShooting();
    Frames(4);
    EXPECT_FLOAT_EQ(cannon.CurrentRotationSpeed(), 0.0f);
    EXPECT_FALSE(cannon.MuzzleFlashes()[0]->Owner().ActiveSelf());
    cannon.StopShooting();
    Frames(10);
}

TEST_F(Kinds, ALaserBurnsTheUnitUnderItsBeamEveryTickWithMarksOnItsCooldown) {
    SceneObject& beam = TestScene().CreateObject("Beam");
    auto& laser = beam.AddComponent<ContinuousLaser>();
    SceneObject& checkerObject = TestScene().CreateObject("Checker", &beam);
    auto& checker = checkerObject.AddComponent<TestLaserChecker>();
    SceneObject& container = TestScene().CreateObject("Container", &checkerObject);
    checker.container = Handle<Transform>(&container.GetTransform());
    laser.laserChecker = Handle<LaserChecker>(&checker);
    // A tick deals 5 * 2 = 10 damage and comes every 0.125 s, which makes 8 ticks or 80 damage in
    // one second.
    laser.damage = 5.0f;
    laser.DamageMultiplier = 2.0f;
    laser.ShootingInterval = 0.125f;
    laser.laserMaxDistance = 100.0f;
    laser.laserHittingEffect = "Burn";
    laser.leavesHitEffectOnEnemy = true;
    laser.onEnemyHitEffect = "Mark";
    laser.hitEffectCoolDown = 0.5f;
    laser.shouldCutEnemies = true;
    laser.InitWeapon(warrior);
    EXPECT_FLOAT_EQ(checker.LaserLength(), 0.0f);

    FakeUnit& unit = Unit("Jet", {0.0f, 0.0f, 50.0f});
    // Plenty of health, so that the unit survives all ticks and its destruction can be signalled
    // by hand later.
    unit.health = 10000.0f;
    auto& hull = unit.Owner().AddComponent<SphereCollider>();
    // With its centre at 50, the hull's near side is at z = 48, the value the beam length below is
    // worked out from.
    hull.SetRadius(2.0f);
    int hits = 0;
    Subscription onHit = laser.OnHit().Subscribe([&] { ++hits; });

    laser.StartShooting();
    Frames(16); // the beam has grown (eased again each frame while it touches nothing)
    EXPECT_GT(checker.LaserLength(), 80.0f);
    // The unit has been in line with the growing beam for half a second. Damage starts only with
    // the trigger contact, not with the position.
    EXPECT_TRUE(unit.damageTaken.empty());
    checker.Enter(hull);
    EXPECT_EQ(laser.UnitUnderBeam(), &unit);
    Frames(32); // one second on the unit: 8 ticks of 10
    // The tolerance is one tick, as the contact may fall anywhere between two ticks.
    EXPECT_NEAR(unit.TotalDamage(), 80.0f, 10.0f);
    for (float tick : unit.damageTaken)
        EXPECT_FLOAT_EQ(tick, 10.0f);
    // The cast selects the interface part of the laser, whose address can differ from that of the
    // whole object, so that the two pointers can be compared.
    EXPECT_EQ(unit.dealers.front(), static_cast<Modules::Common::Scripts::IDamageDealer*>(&laser));
    // The hit signal follows the frames and not the damage ticks: 32 frames give more than 20,
    // where 8 ticks could not.
    EXPECT_GT(hits, 20);
    // Marks more than 0.5 s apart: at most three since firing began 1.5 s ago.
    EXPECT_GE(unit.visualEffects.size(), 1u);
    EXPECT_LE(unit.visualEffects.size(), 3u);
    // The beam fits the hit: 3 past the hull's near side, the burn 5 short of that.
    EXPECT_NEAR(checker.LaserLength(), 48.0f + 3.0f, 0.01f);
    ASSERT_NE(laser.BurnParticle(), nullptr);
    EXPECT_TRUE(laser.BurnParticle()->Owner().ActiveSelf());
    // The beam ends at 48 + 3 = 51 and the burn sits 5 before that, at 46.
    EXPECT_NEAR(laser.BurnParticle()->GetTransform().Position().z, 46.0f, 0.01f);

    // Destroyed under a cutting beam: its wreck is told to fall apart.
    unit.destroyedSignal.Emit();
    // The request depends on shouldCutEnemies, which was set above, and is made once.
    EXPECT_EQ(unit.cutRequests, 1);
    // Out of the beam: no more damage, no more hits.
    checker.Exit(hull);
    EXPECT_EQ(laser.UnitUnderBeam(), nullptr);
    EXPECT_FALSE(laser.BurnParticle()->Owner().ActiveSelf());
    const std::size_t ticks = unit.damageTaken.size();
    const int hitsBefore = hits;
    // Two tick lengths pass, so a laser that was still burning would have added damage.
    Frames(8);
    EXPECT_EQ(unit.damageTaken.size(), ticks);
    EXPECT_EQ(hits, hitsBefore);
    laser.StopShooting();
    // Stopping does not cut the beam off at once; half a second is enough for its length to return
    // to zero.
    Frames(16);
    EXPECT_FLOAT_EQ(checker.LaserLength(), 0.0f);
}

TEST_F(Kinds, ANapalmThrowerVapoursAfterItStopsAndAStartStopsTheVapourAtOnce) {
    auto& thrower = MakeGun<NapalmThrower>(1);
    auto& vapour = TestScene().CreateObject("Vapour", &thrower.Owner()).AddComponent<ParticleSystem>();
    thrower.hasBarrelVapor = true;
    thrower.barrelVapor = Handle<ParticleSystem>(&vapour);
    thrower.durationToVape = 0.5f;
    thrower.InitWeapon(warrior);
    thrower.StartShooting();
    Frames(4);
    thrower.StopShooting();
    // The vapour starts within the stop call itself, before another frame has run.
    EXPECT_TRUE(vapour.IsPlaying());
    EXPECT_TRUE(thrower.IsVaping());
    // Only 0.125 s of the 0.5 s of vapour has passed, so the next start has to interrupt it.
    Frames(4);
    thrower.StartShooting();
    EXPECT_FALSE(vapour.IsPlaying());
    EXPECT_FALSE(thrower.IsVaping());
    thrower.StopShooting();
    // 0.625 s is longer than the vapour lasts, so this time it ends by itself.
    Frames(20);
    EXPECT_FALSE(vapour.IsPlaying());
}

TEST_F(Kinds, ADroneLauncherShowsItsHintLaserOnlyWhileFiring) {
    auto& launcher = MakeGun<DroneLauncher>(1);
    SceneObject& hint = TestScene().CreateObject("Hint", &launcher.Owner());
    launcher.hasHintLaser = true;
    launcher.hintLaserForNavigation = Handle<SceneObject>(&hint);
    launcher.InitWeapon(warrior);
    // The hint object was not switched off by the test, so it is InitWeapon that hides it.
    EXPECT_FALSE(hint.ActiveSelf());
    launcher.StartShooting();
    EXPECT_TRUE(hint.ActiveSelf());
    launcher.StopShooting();
    // Checked without a frame in between: the hint follows the start and stop calls directly and
    // does not wait for the fire loop to end.
    EXPECT_FALSE(hint.ActiveSelf());
    Frames(10);
}

TEST_F(Kinds, WithTheArmorysShowUpTypeZeroTheEquippedAmmunitionSetsTheProjectileAndFlashMaterials) {
    class Ammo final : public IEquippedAmmoSource {
    public:
        const AmmoConfig* config = nullptr;
        const AmmoConfig* GetEquippedAmmoConfig() const override { return config; }
    } ammo;
    auto& card = TestScene().Spawn<AmmoConfig>("AmmoCard");
    card.Projectile = "Shell";
    card.muzzleFireMaterial = Material::Create("Fire");
    card.muzzleFlashMaterial = Material::Create("Flash");
    ammo.config = &card;
    WeaponServices::SetEquippedAmmo(&ammo);
    // Fire and flash are separate children with a renderer each, so a material put on the wrong
    // one would be noticed.
    sceneManager.RegisterTemplate("LitFlash", [](SceneObject& root) {
        auto& flash = root.AddComponent<WeaponSystemMuzzleFlash>();
        auto& fire = root.GetScene().CreateObject("Fire", &root);
        flash.muzzleFireParticle = Handle<ParticleSystem>(&fire.AddComponent<ParticleSystem>());
        fire.AddComponent<ParticleSystemRenderer>();
        auto& light = root.GetScene().CreateObject("Flash", &root);
        flash.muzzleFlashParticle = Handle<ParticleSystem>(&light.AddComponent<ParticleSystem>());
        light.AddComponent<ParticleSystemRenderer>();
    });

    auto& own = MakeGun<Cannon>(1);
    own.projectileRef = "Own";
    own.InitWeapon(warrior); // show-up type 1: the weapon keeps its own
    EXPECT_EQ(own.GetProjectileRef(), "Own");
    // An unknown projectile is bad data: named in the log, and the weapon fires nothing.
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "projectile template 'Own' is not registered"));
    // Shooting with the unknown projectile has to pass without an exception.
    own.StartShooting();
    Frames(4);
    own.StopShooting();

    // Changed after the first gun is finished with. Both guns meet the same ammunition card, so
    // this setting alone decides whether the card or the weapon's own projectile applies.
    Brevanta::Armory::ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt = 0;
    auto& gun = MakeGun<Cannon>(1);
    gun.projectileRef = "Own";
    gun.muzzleFlashRef = "LitFlash";
    gun.InitWeapon(warrior);
    // The weapon's own "Own" has given way to the card's projectile, while the flash template is
    // still the weapon's and only its materials come from the card.
    EXPECT_EQ(gun.GetProjectileRef(), "Shell");
    ASSERT_EQ(gun.MuzzleFlashes().size(), 1u);
    const WeaponSystemMuzzleFlash& flash = *gun.MuzzleFlashes()[0].Get();
    EXPECT_EQ(flash.muzzleFireParticle->GetComponent<ParticleSystemRenderer>()->SharedMaterial()->Name(),
              "Fire");
    EXPECT_EQ(flash.muzzleFlashParticle->GetComponent<ParticleSystemRenderer>()->SharedMaterial()->Name(),
              "Flash");
}
