// The armory in the real home scene, booted as the runner boots the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/screens/ArmoryCardUnlockedView.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/battle/BattleManager.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/home/scenes/StartupScenes.h"
#include "game/records/GameData.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/core/SkinMaterialHandler.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/services/IEquippedAmmoSource.h"
#include "game/weapons/services/WeaponServices.h"
#include "tests/game/home/flow/FlowFixture.h"
#include "tests/support/TempDir.h"

using namespace flow_test;

namespace {

struct HomeNoticesCounter {
    // The callback keeps this object's address, so the counter must not be copied or moved while
    // subscribed.
    explicit HomeNoticesCounter(GameManager& game)
        : home(game.OnOpenHomeAfterBattle.Subscribe([this] { ++count; })) {}
    int count = 0;
    engine::Subscription home;
};

class ArmoryHomeScene : public FlowTest {
protected:
    // Follows the instance without a check, so BootAtLevel has to come first.
    ArmoryManager& Armory() { return *ArmoryManager::Instance(); }
    bool Tap(const std::string& objectName) {
        // Clicks through the input system, as a player would, instead of calling the button's
        // handler. False means that the object is missing, that it has no button, or that the
        // click was not taken.
        engine::SceneObject* object = sceneManager.FindObjectByName(objectName);
        if (object == nullptr) return false;
        engine::Button* button = object->GetComponent<engine::Button>();
        return button != nullptr && input.ClickWidget(*button);
    }
    // Gives the live record, so tests can change the card through it. The id must exist, because
    // the result of the search is used unchecked.
    CardData& Record(const std::string& id) { return *Data().GameData().armoryData.FindCardData(id); }
};

// The home scene with the real battle scene, as the game registers it.
class ArmoryInBattle : public ArmoryHomeScene {
protected:
    // Runs before the test body, so the real battle scene is registered by the time BootAtLevel is
    // called. The assets are copied to a temporary folder, which then serves as the resource root.
    // The load time comes from the home scene's values, or is three frames if those cannot be
    // loaded.
    ArmoryInBattle() {
        std::filesystem::copy(FLAK_ASSETS_DIR, assets.Path(), std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(assets.Path());
        const auto home = MainSceneAssets::Load();
        sceneManager.RegisterScene(
            BattleSceneName, [](engine::Scene& scene) { StartupScenes::BuildBattleScene(scene); },
            home ? home.Value().layout.battleScene.asyncLoadFrames : 3);
    }
    // The destructor body runs before the members are destroyed, so the resource root is reset
    // while the temporary folder still exists.
    ~ArmoryInBattle() override { engine::Resources::Reset(); }

    TempDir assets;
};

} // namespace

TEST_F(ArmoryHomeScene, TheArmoryTabOpensThePageWhoseTilesOpenTheirPopupWithRealTaps) {
    BootAtLevel(3);
    ASSERT_NE(ArmoryManager::Instance(), nullptr);
    EXPECT_TRUE(Armory().IsInitialized());
    // The ciws card is equipped without the test doing anything; the turret tests below rely on
    // having a gun card from the start.
    EXPECT_TRUE(Record("ciws").isEquipped);
    ASSERT_TRUE(Tap("ArmoryPageTab"));
    // The half second lets the page finish opening before a tile on it is tapped.
    Step(30);
    EXPECT_EQ(UI_Menu::Instance()->currentActivePage, MenuPage::ArmoryPage);
    ASSERT_TRUE(Tap("Card_ciws"));
    EXPECT_TRUE(Armory().IsArmoryCardPopupOpen());
    EXPECT_TRUE(HasLine("popup ArmoryCardPopup shown: ciws"));
    Step(30);
    ASSERT_TRUE(Tap("PopupCloseButton"));
    Step(30);
    EXPECT_FALSE(Armory().IsArmoryCardPopupOpen());
    EXPECT_TRUE(HasLine("popup ArmoryCardPopup hidden"));
}

TEST_F(ArmoryHomeScene, AWinThatReachesACardsLevelRevealsItOnTheWayHomeAndTheNextBattleStartForgetsIt) {
    // The doublegun card opens at total level 2, so starting at 1 makes this one win enough.
    BootAtLevel(1);
    HomeNoticesCounter home(Game());
    PlayIntoBattle(GameplayType::Defence);
    Game().BattleCompleted(GameplayType::Defence);
    EXPECT_TRUE(Record("doublegun").isUnlocked); // total level 2
    EXPECT_TRUE(Armory().wasCardUnlocked());
    Step(60);
    TapContinue();
    // The reveal starts some frames after the tap, as part of the way home, so the test waits for
    // its flag instead of counting frames.
    ASSERT_TRUE(StepUntil([&] { return Armory().cardUnlockAnimationInProcess; }));
    ArmoryCardUnlockedView* view = ArmoryCardUnlockedView::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(view->ShownCopy()->CardId(), "doublegun");
    EXPECT_EQ(UI_Menu::Instance()->currentActivePage, MenuPage::ArmoryPage);
    Step(200);                // the continue button shows once the title has grown
    EXPECT_EQ(home.count, 0); // home waits for the player
    ASSERT_TRUE(Tap("RevealContinueButton"));
    // Only the tap lets the chain finish. The same count was still 0 after 200 frames of waiting.
    ASSERT_TRUE(StepUntil([&] { return home.count == 1; }));
    EXPECT_FALSE(Armory().cardUnlockAnimationInProcess);

    Game().StartBattle(GameplayType::Defence);
    EXPECT_FALSE(Armory().wasCardUnlocked());
}

TEST_F(ArmoryInBattle, TheTurretMountsTheEquippedGunCardAndPassesItsFirstUpgradeValueToEveryWeapon) {
    BootAtLevel(3);
    ArmoryCardController& gun = *Armory().GetCardByCacheId("doublegun");
    // The two flags are set directly, which leaves out the level and the price the card would
    // otherwise need before it can be equipped.
    Record("doublegun").isUnlocked = Record("doublegun").isPurchased = true;
    Armory().EquipNewCard(gun);
    gun.UpgradeLevel();
    gun.UpgradeLevel();
    const float fireRate = gun.GetCurrentFeatureUpgrades().front().originalValue; // shots per second
    // The base rate is 7 and each upgrade adds 0.35, so two upgrades give 7.7 shots per second.
    EXPECT_FLOAT_EQ(fireRate, 7.0f + 0.35f * 2.0f);

    Game().StartBattle(GameplayType::Defence);
    // The battle scene loads over several frames, so there is no battle manager at first. The null
    // test has to stand before the question whether the game has started.
    ASSERT_TRUE(StepUntil(
        [&] { return BattleManager::Instance() != nullptr && BattleManager::Instance()->IsGameStarted(); }));
    WeaponXYRotationWrapper* model = BattleGunSystemManager::Instance()->SystemWeaponWrapper();
    ASSERT_NE(model, nullptr);
    // Without this check an empty list would let the loop below pass with nothing compared.
    ASSERT_FALSE(model->WrappedWeapons().empty());
    for (const auto& weapon : model->WrappedWeapons())
        EXPECT_FLOAT_EQ(weapon->ShootingInterval, 1.0f / fireRate);
    // Starting the battle counts for the equipped gun alone. The ciws card, replaced by
    // EquipNewCard, stays at 0.
    EXPECT_EQ(Record("doublegun").numberOfBattlesPlayed, 1);
    EXPECT_EQ(Record("ciws").numberOfBattlesPlayed, 0);
}

TEST_F(ArmoryInBattle, TheTurretWearsTheWornSkinOfTheEquippedGunCard) {
    // The skin switch is part of the remote text given to the boot, so it is on before the armory
    // sets itself up.
    BootAtLevel(3, R"({"ArmoryRemoteSettings": {"cardSkinsAvailable": true}})");
    ArmoryCardController& gun = *Armory().GetCardByCacheId("ciws");
    WeaponSkinHandler& skins = *gun.weaponSkinHandler.Get();
    const CardSkinConfig& desert = *skins.GetSkinByGUID("ciws-skin-desert");
    // The skin is unlocked first and worn second, both before the battle starts, since the turret
    // model is made with the battle scene.
    skins.UnlockSkin(desert);
    skins.EquipSkin(desert);

    Game().StartBattle(GameplayType::Defence);
    ASSERT_TRUE(StepUntil(
        [&] { return BattleManager::Instance() != nullptr && BattleManager::Instance()->IsGameStarted(); }));
    WeaponXYRotationWrapper* model = BattleGunSystemManager::Instance()->SystemWeaponWrapper();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(model->skinMaterialHandler.Get(), nullptr);
    // Compared with the material the skin itself names, so a renderer still on the model's own
    // material fails.
    for (const auto& renderer : model->skinMaterialHandler->meshRenderers)
        EXPECT_EQ(renderer->SharedMaterial(), desert.material);
}

TEST_F(ArmoryInBattle, TheWeaponsReadTheEquippedAmmunitionCardThroughTheTurret) {
    BootAtLevel(3, R"({"ArmoryRemoteSettings": {"armoryWeaponsShowUpTypeInt": 0}})");
    ArmoryCardController& red = *Armory().GetCardByCacheId("redbullet");
    Record("redbullet").isUnlocked = Record("redbullet").isPurchased = true;
    // Equipping happens before the battle, and the battle side is then asked through the weapon
    // services and not through the card.
    Armory().EquipNewCard(red);

    Game().StartBattle(GameplayType::Defence);
    ASSERT_TRUE(StepUntil(
        [&] { return BattleManager::Instance() != nullptr && BattleManager::Instance()->IsGameStarted(); }));
    // Asked only once the battle has started, because it is the turret that answers for the
    // equipped ammunition.
    const AmmoConfig* ammo = WeaponServices::EquippedAmmo().GetEquippedAmmoConfig();
    ASSERT_NE(ammo, nullptr);
    EXPECT_EQ(ammo->Projectile, "CannonBullet_Default");
    ASSERT_NE(ammo->muzzleFlashMaterial, nullptr);
    EXPECT_EQ(ammo->muzzleFlashMaterial->Name(), "Bullet_Red_MuzzleFlash");
    EXPECT_EQ(WeaponServices::EquippedAmmo().GetEquippedAmmoConfig(), ammo); // one copy, kept
}
