/*
 * Tests the legacy gun and its pooled bullets frame by frame: volleys, sounds, lights, flashes,
 * recoil, pulses, targeting and the flight of a bullet. The fixture registers small bullet,
 * explosion and flash templates and fills an object pool, and MakeGun then builds a configured gun
 * that draws its bullets from that pool. Delays and intervals are mostly multiples of 1/32 s, so
 * the tests can name the frame on which something must happen. Bullets return to the pool after
 * their flight, so counts taken from the pool hold only while the bullets are still out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/core/WeaponSystemMuzzleFlash.h"
#include "game/weapons/legacy/BulletController.h"
#include "game/weapons/legacy/GunController.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "game/weapons/sound/GunAudioController.h"
#include "tests/game/weapons/sound/FeedbackTest.h"

using namespace engine;
using Movement = GunController::CannonMovementType;
using Fire = GunController::ShootingType;

namespace {

// Takes the sound sources, the haptics device and the pulse counting from FeedbackTest, and adds
// the templates, the pool and the gun.
class LegacyGunTest : public FeedbackTest {
protected:
    LegacyGunTest() {
        sceneManager.RegisterTemplate("Bullet", [](SceneObject& root) {
            auto& bullet = root.AddComponent<BulletController>();
            // The same kind as the pool item below, which is the key under which copies are asked
            // for and counted.
            bullet.poolType = PoolType::BulletController;
            auto& trail = root.GetScene().CreateObject("Trail", &root).AddComponent<TrailRenderer>();
            trail.SetTime(0.3f);
            bullet.trailRenderer = Handle<TrailRenderer>(&trail);
            SceneObject& fire = root.GetScene().CreateObject("FireTrail", &root);
            fire.SetActive(false);
            bullet.fireTrail = Handle<SceneObject>(&fire);
            bullet.container =
                Handle<Transform>(&root.GetScene().CreateObject("Visual", &root).GetTransform());
            bullet.farModeSpeed = 90.0f;
            bullet.minTrailSize = 0.05f;
            bullet.trailSizeDownDelay = 0.1f;
            bullet.trailDisappearDuration = 0.5f;
            bullet.trackingBulletSensitivity = 4.0f;
            bullet.bulletExplosionParticle = "Boom";
            // Copies wait inactive in the pool; a launch switches them on and the end of the
            // flight switches them off again.
            root.SetActive(false);
        });
        sceneManager.RegisterTemplate("Boom", [](SceneObject& root) { root.AddComponent<ParticleSystem>(); });
        sceneManager.RegisterTemplate("Flash", [](SceneObject& root) {
            auto& flash = root.AddComponent<WeaponSystemMuzzleFlash>();
            auto& fire = root.GetScene().CreateObject("Fire", &root).AddComponent<ParticleSystem>();
            fire.Owner().AddComponent<ParticleSystemRenderer>();
            flash.muzzleFireParticle = Handle<ParticleSystem>(&fire);
            // Flashes start hidden, so the tests can tell that the gun showed them.
            root.SetActive(false);
        });
        missiles = &TestScene().Spawn<MissileSystemManager>("MissileSystem");
        objectPooler = &TestScene().Spawn<ObjectPooler>("ObjectPooler");
        ObjectPoolItem item;
        item.type = PoolType::BulletController;
        item.objectToPool = "Bullet";
        // Four copies last a two-barrel gun for two volleys. From the third volley on the pool has
        // to grow, which shouldExpand allows.
        item.amountToPool = 4;
        item.shouldExpand = true;
        // Pooled bullets get a parent of their own, because Fired counts that parent's children.
        item.container = Handle<SceneObject>(&TestScene().CreateObject("Bullets"));
        objectPooler->objectPoolItems.push_back(item);
        // Init instantiates the copies, so the Bullet template and the item must both be in place
        // by now.
        objectPooler->Init();
    }

    // A gun with two barrels 1 unit apart (each a spawn point and a muzzle), a muzzle light and
    // its sounds, firing every 0.25 s after a 0.25 s start delay (the first volley 8 frames after
    // the start, the next ones 7 and then 8 frames apart), initialised.
    GunController& MakeGun(Movement movement, Fire fire = Fire::continous) {
        auto& gun = TestScene().Spawn<GunController>("LegacyGun");
        gun.cannonMovementType = movement;
        gun.muzzleFlashRef = "Flash";
        gun.startShootDelay = 0.25f;
        gun.shootingInterval = 0.25f;
        gun.stopShootDelay = 0.25f;
        gun.cannonMidSoundTime = 0.2f;
        gun.cannonRotationSpeed = 720.0f;
        gun.cannonRotationInertia = 2.0f;
        gun.hapticInterval = 3.0f;
        for (float x : {-0.5f, 0.5f}) {
            Transform& barrel = TestScene().CreateObject("Barrel", &gun.Owner()).GetTransform();
            // The muzzle is a child of its barrel, so the spawn point and the flash follow the
            // barrel when it spins or recoils.
            Transform& muzzle = TestScene().CreateObject("Muzzle", &barrel.Owner()).GetTransform();
            barrel.Owner().GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
            muzzle.SetLocalPosition({0.0f, 0.0f, 2.0f});
            gun.cannonTransforms.emplace_back(&barrel);
            gun.bulletSpawnTransforms.emplace_back(&muzzle);
            gun.muzzleFlashTransforms.emplace_back(&muzzle);
        }
        gun.muzzleLight =
            Handle<Light>(&TestScene().CreateObject("Light", &gun.Owner()).AddComponent<Light>());
        auto& sounds = gun.Owner().AddComponent<GunAudioController>();
        sounds.cannonStartSound = Source(gun.Owner(), "start", 2.0f);
        sounds.cannonMidSound = Source(gun.Owner(), "middle", 1.0f, true);
        sounds.cannonEndSound = Source(gun.Owner(), "end", 2.0f);
        sounds.singleShotSound = Source(gun.Owner(), "single", 1.0f);
        sounds.shotgunSound = Source(gun.Owner(), "shotgun", 1.0f);
        gun.gunAudioController = Handle<GunAudioController>(&sounds);
        gun.SetShootingType(fire);
        gun.UpdateBulletSpeed(400.0f);
        gun.SetAmmoDamage(10.0f);
        // InitGun makes the flashes from muzzleFlashRef and the mounts set above, so it comes
        // last. It also puts the bullet type back to default, so a test that wants another type
        // sets it after MakeGun.
        gun.InitGun();
        return gun;
    }

    std::vector<BulletController*> Flying() const {
        std::vector<BulletController*> out;
        for (BulletController* b : sceneManager.FindObjectsOfType<BulletController>())
            if (b->IsMoving()) out.push_back(b);
        return out;
    }

    // Bullets fired so far: every copy the pool made minus the ones waiting in its queue.
    int Fired() const {
        // Bullets that have gone back to the queue are no longer counted. With four copies made
        // and two of them waiting the result is 2, and it drops to 0 once both have returned.
        const ObjectPoolItem* item = objectPooler->FindItem(PoolType::BulletController);
        return static_cast<int>(item->GetContainer()->GetTransform().Children().size() - item->QueuedCount());
    }

    GunAudioController& Audio(GunController& gun) { return *gun.gunAudioController.Get(); }

    ObjectPooler* objectPooler = nullptr;
    MissileSystemManager* missiles = nullptr; // its button fills while the gun fires
};

} // namespace

TEST_F(LegacyGunTest, DamageIsTheAmmoDamageTimesTheGunMultiplierAndBoostersRaiseTheAmmoDamage) {
    struct Case {
        float ammo, multiplier, booster, expected;
        bool multiplierFirst;
    };
    // The product is the same in either order: 10 * 1.5 * 2 = 30 with the multiplier set first or
    // last, and 8 * 0.5 * 3 = 12. A setter that fixed the result when it was called would fail one
    // of the orders.
    const Case cases[] = {
        {10.0f, 1.5f, 2.0f, 30.0f, true},
        {10.0f, 1.5f, 2.0f, 30.0f, false},
        {8.0f, 1.0f, 1.0f, 8.0f, true},
        {8.0f, 0.5f, 3.0f, 12.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto& gun = TestScene().Spawn<GunController>("Gun");
        if (c.multiplierFirst) {
            gun.SetGunDamageMultiplier(c.multiplier);
            gun.SetAmmoDamage(c.ammo);
        } else {
            gun.SetAmmoDamage(c.ammo);
            gun.SetGunDamageMultiplier(c.multiplier);
        }
        gun.ApplyMoreDamageBooster(c.booster);
        EXPECT_FLOAT_EQ(gun.GetBulletDamage(), c.expected);
    }
}

TEST_F(LegacyGunTest, ASpinningGunStartsWithItsStartSoundFiresFromEveryBarrelAndEndsWithItsEndSound) {
    GunController& gun = MakeGun(Movement::rotating);
    gun.SetGunDamageMultiplier(1.5f);
    ASSERT_EQ(gun.MuzzleFlashes().size(), 2u);
    gun.StartShooting();
    EXPECT_TRUE(missiles->IsFilling());
    EXPECT_TRUE(Audio(gun).cannonStartSound->IsPlaying());
    EXPECT_FLOAT_EQ(gun.TargetRotationSpeed(), 720.0f);
    EXPECT_FLOAT_EQ(gun.CurrentRotationSpeed(), 720.0f); // spun up at once
    for (const auto& flash : gun.MuzzleFlashes())
        EXPECT_TRUE(flash->Owner().ActiveSelf());
    EXPECT_FALSE(gun.IsShooting());

    // Seven frames are 0.21875 s, just short of the 0.25 s start delay; the eighth completes it
    // exactly.
    Frames(7); // the start delay
    EXPECT_EQ(Fired(), 0);
    Frames(1);
    EXPECT_TRUE(gun.IsShooting());
    EXPECT_TRUE(gun.muzzleLight->Enabled());
    EXPECT_FLOAT_EQ(gun.muzzleLight->Intensity(), GunController::FiringLightIntensity);
    ASSERT_EQ(Fired(), 2);
    const std::vector<BulletController*> first = Flying();
    ASSERT_EQ(first.size(), 2u);
    for (BulletController* bullet : first) {
        // The ammo damage of 10 from MakeGun times the multiplier of 1.5.
        EXPECT_FLOAT_EQ(bullet->GetBulletDamage(), 15.0f);
        EXPECT_FLOAT_EQ(bullet->CurrentSpeed(), 400.0f);
        EXPECT_TRUE(bullet->Owner().ActiveSelf());
    }
    // The 0.25 s since the start already exceed the middle-sound time of 0.2 s, yet the middle
    // does not come in with the first volley.
    EXPECT_FALSE(Audio(gun).cannonMidSound->IsPlaying());

    Frames(8); // past the middle-sound time: the middle replaces the start at the next volley
    EXPECT_EQ(Fired(), 4);
    EXPECT_TRUE(Audio(gun).cannonMidSound->IsPlaying());
    EXPECT_FALSE(Audio(gun).cannonStartSound->IsPlaying());
    EXPECT_FLOAT_EQ(gun.muzzleLight->Intensity(), GunController::FiringLightIntensity);
    // The second volley came on frame 15 and half an interval is 4 frames, so the light is back at
    // rest by frame 19; this is frame 20.
    Frames(4); // half an interval later
    EXPECT_FLOAT_EQ(gun.muzzleLight->Intensity(), GunController::RestingLightIntensity);

    gun.StopShooting();
    EXPECT_FALSE(missiles->IsFilling());
    EXPECT_TRUE(Audio(gun).cannonEndSound->IsPlaying());
    EXPECT_FALSE(Audio(gun).cannonMidSound->IsPlaying());
    // The stop comes on frame 20 and the next volley is due on frame 23, inside the stop delay of
    // 8 frames, so the count still has to rise.
    const int beforeStop = Fired();
    Frames(16); // fires on for the stop delay, then the effects stop
    EXPECT_GT(Fired(), beforeStop);
    EXPECT_FALSE(gun.IsFireRoutineRunning());
    EXPECT_FALSE(gun.IsShooting());
    EXPECT_FALSE(gun.muzzleLight->Enabled());
    EXPECT_FLOAT_EQ(gun.TargetRotationSpeed(), 0.0f);
    for (const auto& flash : gun.MuzzleFlashes())
        EXPECT_FALSE(flash->Owner().ActiveSelf());
    // The target speed is already zero, but the barrels lose their speed gradually, so the value
    // lies strictly between rest and 720.
    const float slowing = gun.CurrentRotationSpeed();
    EXPECT_LT(slowing, 720.0f);
    EXPECT_GT(slowing, 0.0f); // spins down by its inertia
    Frames(4);
    EXPECT_LT(gun.CurrentRotationSpeed(), slowing);
    EXPECT_TRUE(gun.IsSpinning()); // until InitGun
    gun.InitGun();
    EXPECT_FALSE(gun.IsSpinning());
}

TEST_F(LegacyGunTest, StoppingDuringTheStartDelayStopsAtOnceWithoutAnEndSound) {
    GunController& gun = MakeGun(Movement::rotating);
    gun.StartShooting();
    // Four frames are half of the start delay, so no volley has been fired and there is no firing
    // for an end sound to close.
    Frames(4);
    gun.StopShooting();
    EXPECT_FALSE(gun.IsFireRoutineRunning());
    EXPECT_FALSE(Audio(gun).cannonEndSound->IsPlaying());
    EXPECT_FLOAT_EQ(gun.TargetRotationSpeed(), 0.0f);
    for (const auto& flash : gun.MuzzleFlashes())
        EXPECT_FALSE(flash->Owner().ActiveSelf());
    // Runs well past frame 8, where the first volley would have come, to show that the start was
    // really cancelled.
    Frames(20);
    EXPECT_EQ(Fired(), 0);
}

TEST_F(LegacyGunTest, WithSoundSwitchedOffTheEndStillSilencesTheMiddle) {
    GunController& gun = MakeGun(Movement::rotating);
    gun.StartShooting();
    Frames(24);
    ASSERT_TRUE(Audio(gun).cannonMidSound->IsPlaying());
    // Sound goes off while the middle is playing. Stopping must still silence what already plays,
    // even though it may not start the end sound.
    audio->isAudioEnabled = false;
    gun.StopShooting();
    EXPECT_FALSE(Audio(gun).cannonEndSound->IsPlaying());
    EXPECT_FALSE(Audio(gun).cannonMidSound->IsPlaying());
    EXPECT_FALSE(Audio(gun).cannonStartSound->IsPlaying());
}

TEST_F(LegacyGunTest, ALinearGunRecoilsPlaysItsShotAndPulsesOnEveryVolley) {
    for (bool shotgun : {false, true}) {
        SCOPED_TRACE(shotgun);
        // Both passes share one device, so the pulses of the first pass are cleared before the
        // second is counted.
        device->Clear();
        GunController& gun = MakeGun(Movement::linear);
        gun.SetIsShotgunSound(shotgun);
        gun.StartShooting();
        EXPECT_FALSE(Audio(gun).cannonStartSound->IsPlaying());
        Frames(8); // the first volley
        ASSERT_EQ(Fired(), 2);
        const auto shots = [&](const Handle<AudioSource>& s) { return s->OneShots().size(); };
        EXPECT_EQ(shots(Audio(gun).shotgunSound), shotgun ? 1u : 0u);
        EXPECT_EQ(shots(Audio(gun).singleShotSound), shotgun ? 0u : 1u);
        EXPECT_EQ(Pulses(), 1); // no haptics availability needed
        for (const auto& flash : gun.MuzzleFlashes())
            EXPECT_TRUE(flash->Owner().ActiveSelf());
        // The barrels rest at z = 0, where MakeGun put them. A negative z means they are pushed
        // back, against the direction of fire.
        Frames(3); // 0.09375 s into the recoil: on the way back
        for (const auto& barrel : gun.cannonTransforms)
            EXPECT_NEAR(barrel->LocalPosition().z, -0.4688f, 0.001f);
        Frames(1); // half an interval: the flashes go
        for (const auto& flash : gun.MuzzleFlashes())
            EXPECT_FALSE(flash->Owner().ActiveSelf());
        Frames(3); // the recoil is over
        for (const auto& barrel : gun.cannonTransforms)
            EXPECT_FLOAT_EQ(barrel->LocalPosition().z, 0.0f);
        Frames(1); // the second volley
        EXPECT_EQ(Pulses(), 2);
        EXPECT_EQ(shots(shotgun ? Audio(gun).shotgunSound : Audio(gun).singleShotSound), 2u);
        EXPECT_FLOAT_EQ(gun.CurrentRotationSpeed(), 0.0f); // a linear gun's barrels do not spin
        gun.StopShooting();
        // A bullet needs about 52 frames for 650 units at 400 per second and about 53 more for the
        // last 150 at 90 per second. With the 8 frames of the stop delay that makes some 113, so
        // 130 are enough. The pool has to be full again because the next pass expects Fired to
        // start from 0.
        Frames(130); // every bullet back in the pool, the last ones slowed down past 650 units
        ASSERT_EQ(Fired(), 0);
        gun.Owner().Destroy();
        Frames(1);
    }
}

TEST_F(LegacyGunTest, ABurstGunFiresOneVolleyMoreThanItsBurstThenPausesAndRepeats) {
    GunController& gun = MakeGun(Movement::rotating, Fire::burst);
    // The setting counts the volleys after the first, so 2 gives three volleys, or six bullets,
    // before the pause.
    gun.SetBulletsPerBurst(2);
    gun.SetBurstCooldownDelay(1.0f);
    gun.StartShooting();
    EXPECT_FLOAT_EQ(gun.TargetRotationSpeed(), 0.0f); // only continuous fire spins
    Frames(8);
    EXPECT_EQ(Fired(), 2);
    Frames(16); // two more volleys, 0.25 s apart
    EXPECT_EQ(Fired(), 6);
    EXPECT_EQ(Audio(gun).singleShotSound->OneShots().size(), 3u); // a shot sound per volley
    // The third volley falls on frame 23. Adding 8 frames of interval and 32 of pause gives frame
    // 63, so nothing new may appear up to frame 62.
    Frames(38); // the interval after the third volley (8 frames), then the pause (32 frames)
    EXPECT_EQ(Fired(), 6);
    Frames(1);
    EXPECT_EQ(Fired(), 8);
    gun.StopShooting();
    Frames(40);
}

TEST_F(LegacyGunTest, AShootingIntervalOfZeroFiresEveryOtherFrameInsteadOfHanging) {
    GunController& gun = MakeGun(Movement::linear);
    gun.startShootDelay = 0.0f;
    gun.SetShootingInterval(0.5f);
    // The booster scales the interval, so a factor of 0 turns 0.5 s into 0. Half intervals of no
    // length still have to give up a frame, or the firing loop would never return.
    gun.ApplyFireRateBooster(0.0f);
    EXPECT_FLOAT_EQ(gun.ShootingInterval(), 0.0f);
    gun.StartShooting();
    // Volleys at frames 1 (a frame after the start), 2, 4, 6, 8 and 10: each half interval lasts
    // a frame.
    Frames(10);
    // Six volleys of two bullets, which also makes the pool of four grow.
    EXPECT_EQ(Fired(), 12);
}

TEST_F(LegacyGunTest, ASpinningGunStreamsPulsesWhileFiringOnlyWhenHapticsAreAvailable) {
    GunController& gun = MakeGun(Movement::rotating);
    gun.StartShooting();
    Step(20, StepDt);
    // Unlike the linear gun, which pulses with each volley regardless, a spinning gun stays still
    // until haptics are declared available.
    EXPECT_EQ(Pulses(), 0);
    gun.StopShooting();
    // Lets the first run end completely, so that the next start is a fresh one with its own start
    // delay.
    Step(30, StepDt);

    gun.SetHapticsAvailability(true);
    gun.StartShooting();
    // The first pulse comes with StartShooting itself, before any volley. Two more follow on steps
    // 3 and 7, which gives the 3 counted at the end.
    EXPECT_EQ(Pulses(), 1);
    EXPECT_EQ(PulseSteps(8), (std::vector<int>{3, 7}));
    gun.StopShooting(); // during the start delay: at once
    EXPECT_FALSE(gun.IsPulsing());
    Step(20, StepDt);
    EXPECT_EQ(Pulses(), 3);
}

TEST_F(LegacyGunTest, TheGunRefusesToStartWhileThePlayersTurretIsDead) {
    GunController& gun = MakeGun(Movement::rotating);
    // The gun is built while the turret is alive, so the refusal comes from StartShooting. The
    // missile button must not start filling either.
    turret.alive = false;
    gun.StartShooting();
    Frames(20);
    EXPECT_FALSE(gun.IsFireRoutineRunning());
    EXPECT_EQ(Fired(), 0);
    EXPECT_FALSE(missiles->IsFilling());
}

TEST_F(LegacyGunTest, InitGunMakesFreshFlashesWithTheEquippedAmmunitionAndDefaultBullets) {
    class Ammo final : public IEquippedAmmoSource {
    public:
        const AmmoConfig* config = nullptr;
        const AmmoConfig* GetEquippedAmmoConfig() const override { return config; }
    } ammo;
    auto& config = TestScene().Spawn<AmmoConfig>("Ammo");
    config.muzzleFireMaterial = std::make_shared<Material>();
    ammo.config = &config;
    // Set before MakeGun, so both the InitGun inside it and the one called below find this
    // ammunition.
    WeaponServices::SetEquippedAmmo(&ammo);

    GunController& gun = MakeGun(Movement::rotating);
    gun.SetBulletType(BulletTypes::explosive);
    gun.InitGun();
    // Gives the flashes replaced by the second InitGun a frame to leave the scene before they are
    // counted.
    Frames(1);
    EXPECT_EQ(gun.CurrentBulletType(), BulletTypes::defaultBullet);
    EXPECT_EQ(gun.CurrentAmmoConfig(), &config);
    ASSERT_EQ(gun.MuzzleFlashes().size(), 2u);
    int flashes = 0;
    // Flashes stay inactive until the gun starts, so the search has to include inactive objects.
    // Were the old ones still there, the two mounts would hold four.
    for (const auto& mount : gun.muzzleFlashTransforms)
        flashes += static_cast<int>(
            mount->Owner().GetComponentsInChildren<WeaponSystemMuzzleFlash>(IncludeInactive::Yes).size());
    EXPECT_EQ(flashes, 2); // the first InitGun's flashes are gone
    for (const auto& flash : gun.MuzzleFlashes())
        EXPECT_EQ(flash->muzzleFireParticle->GetComponent<ParticleSystemRenderer>()->SharedMaterial(),
                  config.muzzleFireMaterial);
    // ammo is a local and dies before the fixture's own reset runs, so its pointer is taken out of
    // the services here.
    WeaponServices::SetEquippedAmmo(nullptr);
}

TEST_F(LegacyGunTest, TrackingBulletsChaseTheUnitNearestTheTurretsLineOfSight) {
    // The turret looks along +z from the origin; the gun stands beside it.
    FakeUnit& far = Unit("Far", {0.0f, 40.0f, 400.0f});   // about 5.7 degrees
    FakeUnit& near = Unit("Near", {0.0f, 10.0f, 100.0f}); // about 5.7 degrees too, nearer
    FakeUnit& best = Unit("Best", {0.0f, 10.0f, 300.0f}); // about 1.9 degrees
    FakeUnit& wide = Unit("Wide", {60.0f, 0.0f, 200.0f}); // about 16.7 degrees
    targets.wave = {&far, &near, &best, &wide};
    GunController& gun = MakeGun(Movement::linear);
    // Set after MakeGun, whose InitGun would put the type back to default. The two frames let the
    // gun collect its targets.
    gun.SetBulletType(BulletTypes::tracking);
    Frames(2);
    ASSERT_EQ(gun.ViewportTargets().size(), 3u);
    // Best stands at 300 units and Near at 100, but Best is closer to the line of sight, about 1.9
    // degrees against 5.7, and so comes first.
    EXPECT_EQ(gun.ViewportTargets()[0].Get(), &best); // by angle alone, not weighted by distance
    EXPECT_NE(gun.ViewportTargets()[2].Get(), &wide);

    gun.StartShooting();
    Frames(8);
    std::vector<BulletController*> flying = Flying();
    ASSERT_EQ(flying.size(), 2u);
    BulletController* bullet = flying[0];
    EXPECT_EQ(bullet->Target(), &best);
    const auto offTarget = [&] {
        return Vector3::Angle(bullet->GetTransform().Forward(),
                              best.GetTransform().Position() - bullet->GetTransform().Position());
    };
    // The bullet has barely turned so far, which shows that the small angle further down comes
    // from the raised sensitivity.
    EXPECT_GT(offTarget(), 1.0f);
    bullet->trackingBulletSensitivity = 32.0f; // a whole turn per frame of 1/32 s
    Frames(2);
    EXPECT_LT(offTarget(), 0.01f);

    best.Owner().Destroy();
    // The target source hands out raw pointers, so the destroyed unit has to leave the list as
    // well.
    targets.wave = {&far, &near, &wide};
    Frames(1);
    // The bullet drops its target and does not pick another one, although Far and Near are still
    // listed.
    EXPECT_EQ(bullet->Target(), nullptr);
    gun.StopShooting();
    Frames(20);

    WeaponServices::SetPlayerTurret(nullptr); // no turret: nothing is in its view
    gun.RefreshViewportTargets();
    EXPECT_TRUE(gun.ViewportTargets().empty());
}

namespace {

// Launches single bullets without a gun, so their flight can be followed from a known origin.
class LegacyBulletTest : public LegacyGunTest {
protected:
    // A bullet of the pool launched from `origin` (at the origin, along +z) with the container
    // scale given, at 400 units per second.
    BulletController& Launch(Vector3 visualScale, BulletTypes type = BulletTypes::defaultBullet) {
        // Does by hand what is needed to send off a pooled copy. Type, speed, scale, origin and
        // pose are set first because OnObjectCreated starts the flight: the bullet is already
        // moving when Launch returns.
        auto* bullet =
            dynamic_cast<BulletController*>(objectPooler->GetPooledObject(PoolType::BulletController));
        EXPECT_NE(bullet, nullptr);
        bullet->SetBulletType(type);
        bullet->SetSpeed(400.0f);
        bullet->SetLocalScale(visualScale);
        bullet->SetOrigin(origin);
        bullet->GetTransform().SetPositionAndRotation(origin.Position(), origin.Rotation());
        bullet->OnObjectCreated();
        return *bullet;
    }

    // Created after the base fixture has been constructed, so the test scene already exists.
    Transform& origin = TestScene().CreateObject("Origin").GetTransform();
};

} // namespace

TEST_F(LegacyBulletTest, ABulletFliesGrowsWhileSmallShrinksFarAwayAndGoesBackToThePoolPast800Units) {
    // Taken before the launch; the queue must be back at this length once the bullet has returned.
    const std::size_t queued = objectPooler->FindItem(PoolType::BulletController)->QueuedCount();
    BulletController& bullet = Launch({1.0f, 1.0f, 1.0f});
    TrailRenderer& trail = *bullet.trailRenderer.Get();
    EXPECT_TRUE(bullet.IsMoving());
    EXPECT_FLOAT_EQ(trail.Time(), 0.0f); // no streak from where the copy waited
    EXPECT_FLOAT_EQ(trail.StartWidth(), 0.5f);
    // The bullet continues from where the origin is now, not from where it was launched: 1 +
    // 400/32 = 13.5 units along z after the next frame.
    origin.SetPosition({0.0f, 0.0f, 1.0f}); // the gun moved during the frame
    Frames(1);                              // the second step: back at the origin, then on
    EXPECT_FLOAT_EQ(trail.Time(), 0.3f);
    EXPECT_NEAR(bullet.GetTransform().Position().z, 1.0f + 400.0f / 32, 0.001f);

    Frames(16); // 0.5 s of flight: not grown yet, the trail shortening
    EXPECT_FLOAT_EQ(bullet.GetTransform().LocalScale().x, 1.0f);
    EXPECT_LT(trail.Time(), 0.3f);
    // Now 33 frames, or about 1.03 s, into the flight. The trail's delay of 0.1 s and its
    // shortening of 0.5 s are both over, so its time is close to the minimum of 0.05.
    Frames(16);
    EXPECT_GT(bullet.GetTransform().LocalScale().x, 1.0f);
    EXPECT_GE(trail.Time(), 0.05f); // down to its last step short of the shortest trail
    EXPECT_LT(trail.Time(), 0.07f);

    // Steps until the bullet is past the far distance, so the slower far speed has to be in force
    // right after the loop.
    while (bullet.DistanceFromStart() <= BulletController::FarModeDistance)
        Frames(1);
    EXPECT_FLOAT_EQ(bullet.CurrentSpeed(), 90.0f);
    Frames(30); // 2.5 s of flight: grown to its end scale, and now shrinking
    const float grown = bullet.GetTransform().LocalScale().x;
    Frames(8);
    EXPECT_LT(bullet.GetTransform().LocalScale().x, grown);
    EXPECT_TRUE(bullet.IsMoving());

    // The limit keeps a bullet that never ends from hanging the test. 200 frames at 90 units per
    // second cover about 560 units, far more than is left to fly.
    for (int i = 0; i < 200 && bullet.IsMoving(); ++i)
        Frames(1);
    EXPECT_FALSE(bullet.IsMoving());
    EXPECT_GT(bullet.DistanceFromStart(), BulletController::MaxDistance);
    EXPECT_FALSE(bullet.Owner().ActiveSelf());
    EXPECT_EQ(objectPooler->FindItem(PoolType::BulletController)->QueuedCount(), queued);
    EXPECT_FLOAT_EQ(bullet.GetTransform().LocalScale().x, 1.0f); // its look reset for the next launch
    EXPECT_FLOAT_EQ(trail.Time(), 0.3f);
}

TEST_F(LegacyBulletTest, ABulletWithABigVisualScaleNeverGrows) {
    GunController& gun = MakeGun(Movement::linear);
    // The booster scales the container inside the bullet, not the bullet's own transform, which is
    // the one that grows in flight.
    gun.ApplyBulletSizeBooster(2.0f);
    gun.StartShooting();
    Frames(8);
    std::vector<BulletController*> flying = Flying();
    ASSERT_EQ(flying.size(), 2u);
    EXPECT_FLOAT_EQ(flying[0]->container->LocalScale().x, 2.0f);
    // 48 frames are 1.5 s; a bullet of normal size has already grown after about one second.
    Frames(48);
    EXPECT_FLOAT_EQ(flying[0]->GetTransform().LocalScale().x, 1.0f);
    gun.StopShooting();
    Frames(20);
}

TEST_F(LegacyBulletTest, AnExplosiveBulletShowsItsFireTrailAndLeavesItsExplosionWhereItEnds) {
    BulletController& plain = Launch({1.0f, 1.0f, 1.0f});
    plain.BulletReached();
    EXPECT_TRUE(plain.trailRenderer->Enabled());
    EXPECT_FALSE(plain.fireTrail->ActiveSelf());
    EXPECT_EQ(sceneManager.FindObjectsOfType<ParticleSystem>().size(), 0u);

    BulletController& explosive = Launch({1.0f, 1.0f, 1.0f}, BulletTypes::explosive);
    EXPECT_FALSE(explosive.trailRenderer->Enabled());
    EXPECT_TRUE(explosive.fireTrail->ActiveSelf());
    // Moves the bullet away from the origin, so an explosion left at the launch point would not
    // match its position.
    Frames(4);
    explosive.BulletReached();
    const std::vector<ParticleSystem*> booms = sceneManager.FindObjectsOfType<ParticleSystem>();
    // No gun exists in this test and so no flash particles either, which means the one system
    // found is the explosion.
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_EQ(booms[0]->GetTransform().Position(), explosive.GetTransform().Position());
}

TEST_F(LegacyBulletTest, AnEmptyPoolThatMayNotGrowSkipsTheBulletAndTheGunFiresOn) {
    objectPooler->objectPoolItems[0].shouldExpand = false;
    objectPooler->objectPoolItems[0].amountToPool = 1;
    // Init starts the pool over with a single copy. If the fixture's four were still queued, both
    // barrels would get a bullet.
    objectPooler->Init();
    GunController& gun = MakeGun(Movement::linear);
    gun.StartShooting();
    Frames(8);
    EXPECT_EQ(Flying().size(), 1u);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "No idle pooled bullet of kind 3"));
    // Frame 15 brings the second volley, with the only copy still in flight: no bullet leaves, but
    // the volley still pulses and the routine goes on.
    Frames(7);
    EXPECT_TRUE(gun.IsFireRoutineRunning());
    EXPECT_EQ(Pulses(), 2); // every volley still counts
    gun.StopShooting();
    // Longer than the stop delay of 8 frames, so the gun finishes firing within the test.
    Frames(20);
}
