#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/effects/DamagePerSecondStatusEffect.h"
#include "game/weapons/effects/HitOrdinaryEffect.h"
#include "game/weapons/kinds/Cannon.h"
#include "game/weapons/projectiles/CannonBullet.h"
#include "game/weapons/projectiles/ProjectileStraightTrajectory.h"
#include "game/weapons/templates/WeaponTemplates.h"
#include "tests/game/weapons/WeaponTest.h"

using namespace engine;

namespace {

class Templates : public WeaponTest {
protected:
    ~Templates() override {
        Resources::Reset();
        if (!tempRoot.empty()) std::filesystem::remove_all(tempRoot);
    }

    // A resource root holding the real weapon assets, with one of them replaced.
    void RootWith(const std::string& name, const std::string& text) {
        const auto root = tempRoot =
            std::filesystem::temp_directory_path() /
            ("flak-weapon-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "weapons");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(FLAK_ASSETS_DIR) / "weapons"))
            std::filesystem::copy_file(entry.path(), root / "weapons" / entry.path().filename());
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
    Frames(4);
    int flying = 0;
    for (CannonBullet* bullet : sceneManager.FindObjectsOfType<CannonBullet>()) {
        if (!bullet->IsFlying()) continue;
        ++flying;
        EXPECT_TRUE(bullet->Owner().CompareTag("bullet"));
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
    const Case cases[] = {{"Cannon_Default", ""},
                          {"CannonBullet_Default", "{ not json"},
                          {"CannonBullet_Default", R"({"ProjectileTrajectory": {"kind": "Spiral"}})"},
                          {"HitEffects", R"({"BulletHit_Default": {"kind": "Sparkle"}})"},
                          {"HitEffects", "[1, 2]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + ": " + c.text);
        RootWith(c.asset, c.text);
        SceneManager fresh{frameLoop};
        const Status status = WeaponTemplates::Register(fresh);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.ErrorMessage().find(std::string("weapons/") + c.asset), std::string::npos)
            << status.ErrorMessage();
        EXPECT_FALSE(fresh.HasTemplate(WeaponTemplates::DefaultGunModel));
    }
}
