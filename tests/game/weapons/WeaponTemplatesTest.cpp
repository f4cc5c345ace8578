/*
 * Checks that weapon templates built from JSON assets come out as working scene objects, with the
 * right structure, authored values, pooled bullets, sounds and pulses. A test calls
 * WeaponTemplates::Register on a scene manager, instantiates a model by its template name,
 * initialises the gun and steps frames. Resources and Haptics are static state, so what a test
 * changes there has to be put back. The sound tests load the clip table before they register
 * anything, because the assets refer to clips by name. The failure tests point Resources at a
 * temporary copy of the weapon assets with one file swapped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/HeadlessHapticsDevice.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/GameAudioAssets.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/effects/DamagePerSecondStatusEffect.h"
#include "game/weapons/effects/HitOrdinaryEffect.h"
#include "game/weapons/kinds/Cannon.h"
#include "game/weapons/legacy/GunController.h"
#include "game/weapons/projectiles/CannonBullet.h"
#include "game/weapons/projectiles/ProjectileStraightTrajectory.h"
#include "game/weapons/sound/GunAudioController.h"
#include "game/weapons/sound/OneShotHapticProducer.h"
#include "game/weapons/sound/OneShotWeaponSound.h"
#include "game/weapons/templates/LegacyGunTemplates.h"
#include "game/weapons/templates/WeaponTemplates.h"
#include "tests/game/weapons/WeaponTest.h"

using namespace engine;

namespace {

// Adds a throwaway asset folder to WeaponTest: RootWith builds it and makes it the resource root,
// and the destructor undoes both.
class Templates : public WeaponTest {
protected:
    ~Templates() override {
        // Reset comes before the delete, so Resources is not left pointing at a folder that is
        // gone. tempRoot stays empty unless RootWith ran, and then there is nothing to delete.
        Resources::Reset();
        if (!tempRoot.empty()) std::filesystem::remove_all(tempRoot);
    }

    // A resource root holding the real weapon assets, with one of them replaced.
    void RootWith(const std::string& name, const std::string& text) {
        // tempRoot is set before anything is created, so the destructor cleans up even if a copy
        // below throws. The test's name in the path keeps the folders of different tests apart.
        const auto root = tempRoot =
            std::filesystem::temp_directory_path() /
            ("flak-weapon-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // One test can call this several times with the same path. copy_file fails on a file that
        // already exists, so the previous call's files have to go first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "weapons");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(FLAK_ASSETS_DIR) / "weapons"))
            std::filesystem::copy_file(entry.path(), root / "weapons" / entry.path().filename());
        // With text, the named asset is overwritten; without, it is deleted, which gives a missing
        // file. The stream is a temporary, so it is flushed and closed at the end of its
        // statement, before the root is switched.
        if (!text.empty()) {
            std::ofstream(root / "weapons" / (name + ".json")) << text;
        } else {
            std::filesystem::remove(root / "weapons" / (name + ".json"));
        }
        Resources::SetRoot(root);
    }

    std::filesystem::path tempRoot;
};

} // namespace

TEST_F(Templates, TheDefaultCannonTurretIsAGunModelWithTwoBarrelsThatFiresTheDefaultBullet) {
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());
    SceneObject& model = sceneManager.Instantiate(WeaponTemplates::DefaultGunModel);
    auto* wrapper = model.GetComponent<WeaponXYRotationWrapper>();
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper->CameraContainer(), nullptr);
    ASSERT_EQ(wrapper->RotationBodyWeapons().size(), 1u);
    const RotationBodyWeapon& body = wrapper->RotationBodyWeapons()[0];
    EXPECT_TRUE(body.HasOwnRotationBodies);
    // The parent chain is fixed, then y, then x, so a turn of the y container carries the x
    // container along, and with it the cannon checked below.
    ASSERT_TRUE(body.fixedContainer && body.yRotContainer && body.xRotContainer);
    EXPECT_TRUE(body.xRotContainer->IsChildOf(*body.yRotContainer.Get()));
    EXPECT_TRUE(body.yRotContainer->IsChildOf(*body.fixedContainer.Get()));
    auto* cannon = dynamic_cast<Cannon*>(body.weapon.Get());
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(wrapper->WrappedWeapons().size(), 1u);
    EXPECT_EQ(cannon->bulletSpawnPositions.size(), 2u);
    EXPECT_EQ(cannon->cannonTransforms.size(), 2u);
    EXPECT_FLOAT_EQ(cannon->ShootingInterval, 0.15f); // authored in assets/weapons/
    EXPECT_EQ(cannon->GetProjectileRef(), WeaponTemplates::DefaultCannonBullet);
    EXPECT_TRUE(cannon->Owner().GetTransform().IsChildOf(*body.xRotContainer.Get()));

    cannon->PassUpgradeValueExternally(10.0f);
    cannon->InitWeapon(warrior);
    EXPECT_EQ(cannon->MuzzleFlashes().size(), 2u);
    cannon->StartShooting();
    // Four frames are 4/32 = 0.125 s, less than the 0.15 s shooting interval, so there is time for
    // just one volley: a bullet from each of the two spawn positions.
    Frames(4);
    int flying = 0;
    for (CannonBullet* bullet : sceneManager.FindObjectsOfType<CannonBullet>()) {
        if (!bullet->IsFlying()) continue;
        ++flying;
        EXPECT_TRUE(bullet->Owner().CompareTag("bullet"));
        // The upgrade value of 10 passed in above arrives on the bullet as 12, so the bullet
        // carries a computed damage and not the raw upgrade.
        EXPECT_FLOAT_EQ(bullet->CurrentDamage, 12.0f);
        EXPECT_NE(dynamic_cast<ProjectileStraightTrajectory*>(bullet->ProjectileTrajectoryGetter()), nullptr);
        EXPECT_EQ(bullet->WarriorBelonged(), warrior);
    }
    EXPECT_EQ(flying, 2);
    cannon->StopShooting();
    Frames(10);
}

TEST_F(Templates, TheHitEffectTableRegistersEachEffectByName) {
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());
    // The pooler is asked by the key used in the effect table, and the type argument names the
    // component that the entry must have produced.
    auto* hit = pooler->GetInstance<HitOrdinaryEffect>("BulletHit_Default");
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->LeavesHitEffectOnInfected);
    EXPECT_EQ(hit->hitEffectOnInfectedRef, "BulletMark_Default");
    auto* burn = pooler->GetInstance<DamagePerSecondStatusEffect>("NapalmBurn_Default");
    ASSERT_NE(burn, nullptr);
    EXPECT_FLOAT_EQ(burn->damagePerSecond, 10.0f);
}

TEST_F(Templates, AMissingOrBrokenAssetIsAnErrorNamingTheFileAndRegistersNothing) {
    struct Case {
        const char* asset;
        const char* text;
    };
    // The texts cover a syntax error, unknown kinds of trajectory, effect, sound and haptics, an
    // array where a table of names belongs, a one-shot sound with a volume but no clip, and a loop
    // flag given as a number.
    const Case cases[] = {
        {"Cannon_Default", ""},
        {"CannonBullet_Default", "{ not json"},
        {"CannonBullet_Default", R"({"ProjectileTrajectory": {"kind": "Spiral"}})"},
        {"HitEffects", R"({"BulletHit_Default": {"kind": "Sparkle"}})"},
        {"HitEffects", "[1, 2]"},
        {"Cannon_Default", R"({"sound": {"kind": "Loud"}})"},
        {"Cannon_Default", R"({"sound": {"kind": "OneShot", "oneShotSound": {"volume": 1}}})"},
        {"Cannon_Default",
         R"({"sound": {"kind": "Continuous", "entrySound": {"clip": "a"},
                                         "midSound": {"clip": "b", "loop": 1}, "outroSound": {"clip": "c"}}})"},
        {"Cannon_Default", R"({"haptics": {"kind": "Buzz"}})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + ": " + c.text);
        RootWith(c.asset, c.text);
        // Each case gets a new scene manager, so templates registered in one case cannot hide a
        // failure in the next.
        SceneManager fresh{frameLoop};
        const Status status = WeaponTemplates::Register(fresh);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.ErrorMessage().find(std::string("weapons/") + c.asset), std::string::npos)
            << status.ErrorMessage();
        // The gun model must be absent even when the broken file is the bullet or the effect
        // table, so a failed Register does not leave a gun that refers to templates nobody made.
        EXPECT_FALSE(fresh.HasTemplate(WeaponTemplates::DefaultGunModel));
    }
}

TEST_F(Templates, TheDefaultCannonTurretPlaysItsAuthoredShotAndPulsesOnEachShotOfThePlayer) {
    AudioSystem audioSystem;
    ASSERT_TRUE(GameAudioAssets::LoadClipTable(audioSystem.Clips()).Ok());
    TestScene().Spawn<AudioManager>("AudioManager");
    TestScene().Spawn<HapticManager>("HapticManager");
    auto device = std::make_shared<HeadlessHapticsDevice>();
    Haptics::SetDevice(device);
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());

    SceneObject& model = sceneManager.Instantiate(WeaponTemplates::DefaultGunModel);
    auto* cannon = model.GetComponentInChildren<Cannon>();
    ASSERT_NE(cannon, nullptr);
    auto* sound = cannon->GetComponent<OneShotWeaponSound>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(cannon->GetComponent<OneShotHapticProducer>(), nullptr);
    AudioSource* shot = sound->oneShotSound.Get();
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot->Clip(), nullptr);
    EXPECT_EQ(shot->Clip()->Name(), "cannon_shot");
    EXPECT_FLOAT_EQ(shot->Volume(), 0.8f);
    // A source that played on awake would add an entry to the play log when the model is created,
    // and the count below would no longer equal the shots.
    EXPECT_FALSE(shot->PlayOnAwake());

    cannon->InitWeapon(warrior);
    Frames(1); // the sound and the pulses bind when the gun starts
    int shots = 0;
    // Counting starts before StartShooting so that the first shot is included. The play log and
    // the haptics device are then compared with this count, not with a fixed number.
    Subscription counting = cannon->OnOpenFire.Subscribe([&shots] { ++shots; });
    cannon->StartShooting();
    Frames(20);
    // 20 frames are 0.625 s, room for about four intervals of 0.15 s; asking for three leaves
    // slack for shots that can only fall on frame boundaries.
    EXPECT_GE(shots, 3);
    EXPECT_EQ(audioSystem.PlayLog().Count("cannon_shot"), shots);
    EXPECT_EQ(device->Count(HapticPreset::LightImpact), shots);
    cannon->StopShooting();
    Frames(10);
    Haptics::Reset();
}

TEST_F(Templates, AClipMissingFromTheTableIsLoggedWithTheAssetAndTheGunStaysSilent) {
    AudioSystem audioSystem;
    ASSERT_TRUE(GameAudioAssets::LoadClipTable(audioSystem.Clips()).Ok());
    // The temporary root holds nothing but the weapons folder, so the clip table is loaded before
    // the switch.
    RootWith("Cannon_Default", R"({"sound": {"kind": "OneShot", "oneShotSound": {"clip": "no_such_clip"}}})");
    // Register still succeeds: the asset may leave out everything but its sound, and a clip name
    // that is not in the table is no format error, unlike a missing clip entry.
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());
    SceneObject& model = sceneManager.Instantiate(WeaponTemplates::DefaultGunModel);
    auto* sound = model.GetComponentInChildren<OneShotWeaponSound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->oneShotSound->Clip(), nullptr);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "weapon asset weapons/Cannon_Default: oneShotSound"));
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "no_such_clip"));
}

TEST_F(Templates, TheLegacyGunFiresItsPooledBulletsWithItsAuthoredSounds) {
    AudioSystem audioSystem;
    ASSERT_TRUE(GameAudioAssets::LoadClipTable(audioSystem.Clips()).Ok());
    TestScene().Spawn<AudioManager>("AudioManager");
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());
    auto& objectPooler = TestScene().Spawn<ObjectPooler>("ObjectPooler");
    ObjectPoolItem item;
    item.type = PoolType::BulletController;
    item.objectToPool = LegacyGunTemplates::LegacyBullet;
    item.amountToPool = 8;
    item.shouldExpand = true;
    item.container = Handle<SceneObject>(&TestScene().CreateObject("LegacyBullets"));
    objectPooler.objectPoolItems.push_back(item);
    // Init comes after Register and after the item is added, since it fills the pool with copies
    // of the LegacyBullet template.
    objectPooler.Init();

    SceneObject& model = sceneManager.Instantiate(LegacyGunTemplates::LegacyGun);
    auto* gun = model.GetComponent<GunController>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(gun->ShootingInterval(), 0.08f); // authored in assets/weapons/
    EXPECT_EQ(gun->cannonMovementType, GunController::CannonMovementType::rotating);
    ASSERT_EQ(gun->bulletSpawnTransforms.size(), 2u);
    const GunAudioController& audio = *gun->gunAudioController.Get();
    ASSERT_NE(audio.cannonMidSound->Clip(), nullptr);
    EXPECT_EQ(audio.cannonMidSound->Clip()->Name(), "cannon_mid_loop");
    EXPECT_TRUE(audio.cannonMidSound->Loop());
    gun->ToggleArmor(true);
    EXPECT_TRUE(gun->armorContainer->ActiveSelf());

    gun->InitGun();
    EXPECT_EQ(gun->MuzzleFlashes().size(), 2u);
    gun->UpdateBulletSpeed(400.0f);
    gun->SetAmmoDamage(10.0f);
    gun->StartShooting();
    // In this one second a bullet at 400 units per second covers at most 400 units, so none has
    // flown far enough to return to the pool. At least eight in flight means four volleys from two
    // barrels.
    Frames(32);
    EXPECT_EQ(audioSystem.PlayLog().Count("cannon_start"), 1);
    EXPECT_EQ(audioSystem.PlayLog().Count("cannon_mid_loop"), 1);
    int flying = 0;
    for (BulletController* bullet : sceneManager.FindObjectsOfType<BulletController>())
        if (bullet->IsMoving()) {
            ++flying;
            EXPECT_FLOAT_EQ(bullet->GetBulletDamage(), 10.0f);
            EXPECT_NE(bullet->rb.Get(), nullptr);
        }
    EXPECT_GE(flying, 8);
    gun->StopShooting();
    // No frame runs between the stop and this check, so the end sound has to start inside
    // StopShooting itself.
    EXPECT_EQ(audioSystem.PlayLog().Count("cannon_end"), 1);
    Frames(10);
}
