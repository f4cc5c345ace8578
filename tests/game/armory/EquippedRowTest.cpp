/*
 * Builds the row of equipped cards on a battle page and checks its layout, its power total and the
 * popup that sells missile packs. Each test sets its remote switches first, then calls BuildRow,
 * which creates the armory, the row and the popup in that order of dependence. After that the
 * tests change cards or coins through the manager, the save or the buttons and read the row again.
 * The fake shop page only counts how often the coin offers were opened.
 */
#include "game/armory/equipped/EquippedCardsContainer.h"

#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/armory/equipped/ConsumableMissilesCard.h"
#include "game/armory/equipped/MissilePurchasePopup.h"
#include "game/armory/scene/EquippedRowScene.h"
#include "game/core/services/IShopPage.h"
#include "game/records/ArmoryData.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;

namespace {

class FakeShopPage final : public IShopPage {
public:
    void ShowCoinInAppPurchases() override { ++coinOffers; }
    void ShowGoldInAppPurchases() override {}
    int coinOffers = 0;
};

class EquippedRowTest : public ArmoryTest {
protected:
    // The fake is a member, so it exists before this body runs and is destroyed after the
    // destructor's body has unregistered it. The registered service therefore does not outlive its
    // object.
    EquippedRowTest() { GameServices::Register<IShopPage>(shopPage); }
    ~EquippedRowTest() override { GameServices::Unregister<IShopPage>(shopPage); }

    // Switches have to be set before this call. The armory comes first, because the lookup of
    // MainCanvas below dereferences its result without a test.
    void BuildRow() {
        BuildAndInit();
        UiBuilder ui(TestScene());
        engine::SceneObject& canvas = *sceneManager.FindObjectByName("MainCanvas");
        engine::SceneObject& page = ui.FullScreen("BattlePage", &canvas).Owner();
        // The page stays inactive while the row is put together, so activating it later acts on a
        // complete row.
        page.SetActive(false);
        row = &EquippedRowScene::Build(canvas, page);
        page.SetActive(true); // the page opens
        Step(2);
    }
    float Scale() { return row->layoutTransform->LocalScale().x; }
    float Spacing() { return row->horizontalLayoutGroup->Spacing(); }
    MissilePurchasePopup& Popup() { return *MissilePurchasePopup::Instance(); }
    // Reads the saved amount, not a label, so it shows what was really granted.
    int Stock() { return data->GameData().armoryData.missilesAmount; }

    FakeShopPage shopPage;
    EquippedCardsContainer* row = nullptr;
};

} // namespace

TEST_F(EquippedRowTest, TheRowFitsItselfToTheCardCount) {
    ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt = 1;
    BuildRow();
    EXPECT_EQ(row->CardCount(), 2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Spacing(), 0.0f);
    EXPECT_FALSE(row->ammoCardContainer->ActiveSelf());
    EXPECT_FALSE(row->missileCardContainer->ActiveSelf());
    EXPECT_FALSE(row->consumableMissilesCardContainer->ActiveSelf());
    ASSERT_NE(row->SystemCardPreview(), nullptr);
    EXPECT_EQ(row->SystemCardPreview()->CardId(), "ciws");
    // The row shows a copy made for it, while the original card stays with the armory.
    EXPECT_FALSE(row->SystemCardPreview()->IsOriginal());
}

TEST_F(EquippedRowTest, AMissileWithConsumableMissilesAndADroneMakeFiveCards) {
    ArmoryRemoteSettings::config.missilesAvailable = true;
    ArmoryRemoteSettings::config.consumableMissiles = true;
    ArmoryRemoteSettings::config.dronesAvailable = true;
    BuildRow();
    // Unlocking alone is not relied on to change the row; the explicit update below rebuilds it
    // with the drone.
    Card("drone1").UnlockCard();
    row->UpdateCards();
    EXPECT_EQ(row->CardCount(), 5);
    // Two cards keep scale 1 and spacing 0; five are shrunk to 0.8 and pulled together by a
    // negative spacing.
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    EXPECT_FLOAT_EQ(Spacing(), -60.0f);
    EXPECT_TRUE(row->consumableMissilesCardContainer->ActiveSelf());
    EXPECT_TRUE(row->consumableMissilesCard->handGo->ActiveSelf()); // no purchase yet
    // A rebuild leaves one copy per slot.
    row->UpdateCards();
    Step(1);
    // Counted after a frame has passed, so the check is about the settled row. A second child
    // would mean that the rebuild added a copy without removing the old one.
    EXPECT_EQ(row->systemCardContainer->GetTransform().Children().size(), 1u);
}

TEST_F(EquippedRowTest, TheTotalIsTheRowsOwnSumWithoutTheAmmunitionAlsoWhenAChangeIsAnnounced) {
    LevelRemoteSettings::config.duelBattlesAvailable = true;
    ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt = 0; // bullet cards shown
    BuildRow();
    Record("redbullet").isUnlocked = Record("redbullet").isPurchased = true;
    manager->EquipNewCard(Card("redbullet"));
    row->UpdateCards();
    // Proves that the ammunition card really is in the row; otherwise a total without its power
    // would show nothing.
    ASSERT_NE(row->ammoCardContainer->GetTransform().Children().size(), 0u);
    const int gun = Card("ciws").CalculatePower();
    EXPECT_EQ(row->totalPowerText->GetText(), PowerText(gun));
    EXPECT_TRUE(row->totalPowerContainer->ActiveSelf());
    // Both numbers passed in are deliberately wrong for the row, which has to ignore them and show
    // its own sum again.
    row->VisualizeTotalPower(manager->TotalPower() + 12345, 12345);
    EXPECT_EQ(row->totalPowerText->GetText(), PowerText(gun));
    // No update of the row is called here: the upgrade itself has to reach the total. The power is
    // computed anew for the comparison, as the earlier value is out of date.
    Card("ciws").UpgradeLevel();
    EXPECT_EQ(row->totalPowerText->GetText(), PowerText(Card("ciws").CalculatePower()));
}

TEST_F(EquippedRowTest, TheFirstPackIsFreeWithoutCoinFlightAndTheNextCostsTheirPrice) {
    ArmoryRemoteSettings::config.missilesAvailable = true;
    ArmoryRemoteSettings::config.consumableMissiles = true;
    BuildRow();
    SetCoins(1000);
    row->consumableMissilesCard->OnBuyButtonClicked();
    Step(10);
    EXPECT_EQ(Popup().priceText->GetText(), "FREE");
    EXPECT_FALSE(Popup().coinIcon->ActiveSelf());
    EXPECT_TRUE(Popup().handGo->ActiveSelf());
    // Taken before the first pack, so both purchases are measured from the same start: one pack
    // after the free one, two after the paid one.
    const int stock = Stock();
    Popup().OnBuyButtonClicked();
    EXPECT_EQ(Stock(), stock + manager->missilesBuyAmount);
    EXPECT_EQ(data->GetCoinsAmount(), 1000);
    EXPECT_TRUE(data->GameData().armoryData.missileTutorialCompleted);
    EXPECT_FALSE(Popup().handGo->ActiveSelf());
    // The popup stays open and switches from the free offer to the real price by itself, once the
    // free pack is taken.
    EXPECT_EQ(Popup().priceText->GetText(), std::to_string(manager->missilePurchaseCost));
    EXPECT_TRUE(Popup().coinIcon->ActiveSelf());
    Popup().OnBuyButtonClicked();
    EXPECT_EQ(data->GetCoinsAmount(), 1000 - manager->missilePurchaseCost);
    EXPECT_EQ(Stock(), stock + 2 * manager->missilesBuyAmount);
    EXPECT_EQ(Popup().coinBuyTitle->GetText(), "Buy 5 Missiles");
    EXPECT_EQ(Popup().rvBuyTitle->GetText(), "Get 3 Missiles");
}

TEST_F(EquippedRowTest, AnUnaffordablePackChangesNothingAndOpensTheCoinOffers) {
    ArmoryRemoteSettings::config.missilesAvailable = true;
    ArmoryRemoteSettings::config.consumableMissiles = true;
    BuildRow();
    // Without this the first pack would be free and the missing coin would not matter.
    manager->MarkMissilesTutorialCompleted();
    // One coin short, the closest amount that must still be refused.
    SetCoins(manager->missilePurchaseCost - 1);
    Popup().OpenPopup();
    Step(10);
    EXPECT_EQ(Popup().priceText->GetColor(), Popup().notEnoughCoinsColor);
    const int stock = Stock();
    Popup().OnBuyButtonClicked();
    Step(20);
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(data->GetCoinsAmount(), manager->missilePurchaseCost - 1);
    // The refused purchase leads to exactly one opening of the coin offers, and the popup closes
    // to make way for them.
    EXPECT_EQ(shopPage.coinOffers, 1);
    EXPECT_FALSE(Popup().Owner().ActiveSelf());
}

TEST_F(EquippedRowTest, TheVideoButtonGivesTheVideoPackUnderItsPlacement) {
    ArmoryRemoteSettings::config.missilesAvailable = true;
    ArmoryRemoteSettings::config.consumableMissiles = true;
    BuildRow();
    const int stock = Stock();
    Popup().OpenPopup();
    Popup().OnRVButtonClicked();
    Step(5);
    // The video pack has its own size, separate from the amount a purchase gives.
    EXPECT_EQ(Stock(), stock + manager->missilesRVAmount);
    EXPECT_EQ(AdPlacements().back(), "consumableMissileOffer");
}
