/*
 * Drives the armory screens on a built scene and checks what they show: the card popup, the armory
 * page and the try-gun widget. A test sets its remote switches, calls BuildAndInit, acts through
 * the manager, a widget or a simulated click, and then reads texts and active flags. Saved records
 * are often edited directly, so a tile or the popup is refreshed by hand before the next check.
 * Step advances frames where an animation or a per-frame update has to run first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/armory/screens/ArmoryPopupUpgradeFeature.h"
#include "game/armory/screens/TryGunMenuController.h"
#include "game/armory/skins/WeaponSkinGridView.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/records/ArmoryData.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;

namespace {

class ArmoryScreensTest : public ArmoryTest {
protected:
    // The three accessors dereference the manager or search the scene, so they work only after
    // Build has run.
    ArmoryCardPopup& Popup() { return *manager->armoryCardPopup.Get(); }
    ArmoryPageUI& Page() { return *manager->armoryPageUI.Get(); }
    TryGunMenuController& Widget() {
        // Inactive objects are included because the widget hides itself with try mode off and
        // during a trial, and tests must still reach it then.
        return *sceneManager.FindObjectOfType<TryGunMenuController>(engine::IncludeInactive::Yes);
    }
    bool TapTile(const std::string& id) {
        // Goes through simulated input instead of calling the popup directly, so the result tells
        // whether the click landed on the tile's button.
        return input.ClickWidget(*Card(id).GetComponent<engine::Button>());
    }
    static bool Active(const engine::Handle<engine::SceneObject>& object) { return object->ActiveSelf(); }
};

} // namespace

TEST_F(ArmoryScreensTest, ATappedTileOpensThePopupWithItsTextsStatsAndButtonArea) {
    BuildAndInit();
    menu->OpenPage(MenuPage::ArmoryPage, true);
    // The page gets two frames to open before its tile is clicked.
    Step(2);
    ASSERT_TRUE(TapTile("doublegun"));
    ArmoryCardPopup& popup = Popup();
    ASSERT_TRUE(manager->IsArmoryCardPopupOpen());
    EXPECT_EQ(popup.ShownCard(), &Card("doublegun"));
    EXPECT_EQ(popup.titleText->GetText(), "Double Gun");
    EXPECT_EQ(popup.descriptionText->GetText(), "Two barrels firing side by side for twice the firepower.");
    EXPECT_EQ(popup.currentUpgradeLevelText->GetText(), "Level 1");
    EXPECT_EQ(popup.powerText->GetText(), "900");
    EXPECT_EQ(popup.iconImg->GetColor(), popup.lockedCardIconColor); // locked
    EXPECT_FALSE(Active(popup.equipButton));
    EXPECT_FALSE(Active(popup.equippedButton));
    EXPECT_EQ(popup.cardUpgradeButton->ShownVersion(), CardUpgradeButton::Version::Locked);
    // An ASSERT, because the next line indexes the first row and would read past an empty list.
    ASSERT_EQ(popup.FeatureRows().size(), 2u);
    // The reference points into the popup's own rows, which closing the popup empties, so it must
    // not be used after a close.
    const ArmoryPopupUpgradeFeature& rate = *popup.FeatureRows()[0].Get();
    EXPECT_EQ(rate.upgradeFeatureNameText->GetText(), "Fire Rate");
    EXPECT_EQ(rate.upgradeCurrentValueText->GetText(), "7");
    // The next value is the stat one level up, here 0.35 above the current 7.
    EXPECT_EQ(rate.upgradeNextValueText->GetText(), "7.35");
    EXPECT_TRUE(Active(rate.nextUpgradeValueContainer));

    // A second open is ignored while it is open.
    manager->OpenCardPopup(Card("ciws"));
    EXPECT_EQ(popup.ShownCard(), &Card("doublegun"));

    // Owned: the equip button equips it, and the popup follows the card.
    Record("doublegun").isUnlocked = Record("doublegun").isPurchased = true;
    // The record was changed behind the tile's back, so first the tile and then the open popup are
    // refreshed by hand.
    Card("doublegun").UpdateCard();
    popup.UpdateContent();
    EXPECT_TRUE(Active(popup.equipButton));
    Step(30); // the panel has grown
    ASSERT_TRUE(input.ClickWidget(*popup.equipButton->GetComponent<engine::Button>()));
    EXPECT_TRUE(Record("doublegun").isEquipped);
    // No refresh is called here: the click alone must swap the equip button for the equipped mark
    // and restore the white icon.
    EXPECT_FALSE(Active(popup.equipButton));
    EXPECT_TRUE(Active(popup.equippedButton));
    EXPECT_EQ(popup.iconImg->GetColor(), engine::Color::White());
}

TEST_F(ArmoryScreensTest, ClosingThePopupEndsItAtOnceForOthersAndAnimatesItOut) {
    BuildAndInit();
    manager->OpenCardPopup(Card("ciws"));
    Step(30);
    manager->CloseCardPopup();
    // Open state and visibility part ways here: the manager reports closed at once, while the
    // popup object stays active until the closing animation is over.
    EXPECT_FALSE(manager->IsArmoryCardPopupOpen());
    EXPECT_TRUE(Popup().Owner().ActiveSelf()); // closing
    EXPECT_TRUE(Popup().FeatureRows().empty());
    Step(30);
    EXPECT_FALSE(Popup().Owner().ActiveSelf());
    manager->OpenCardPopup(Card("doublegun"));
    // Shows that a finished close leaves the popup ready for another card.
    EXPECT_EQ(Popup().ShownCard(), &Card("doublegun"));
}

TEST_F(ArmoryScreensTest, AMissileCardsPopupHidesTheSkinsEvenWithSkinsOn) {
    // Both switches are on, so what hides the grid is the card's kind and not a disabled feature.
    ArmoryRemoteSettings::config.cardSkinsAvailable = true;
    ArmoryRemoteSettings::config.missilesAvailable = true;
    BuildAndInit();
    manager->OpenCardPopup(Card("packedrocket"));
    EXPECT_FALSE(Popup().weaponSkinGridView->Owner().ActiveSelf());
    EXPECT_TRUE(Active(Popup().skinsLockContainer)); // locked
    manager->CloseCardPopup();
    // Lets the first popup animate out before the second card is opened.
    Step(30);
    manager->OpenCardPopup(Card("ciws"));
    EXPECT_TRUE(Popup().weaponSkinGridView->Owner().ActiveSelf());
}

TEST_F(ArmoryScreensTest, AtTheHighestLevelEveryStatRowShowsTheMaxMark) {
    BuildAndInit();
    // At saved level 19 the bundled ciws card has no further upgrade, so there is no next value to
    // show.
    Record("ciws").currentUpgradeLevel = 19;
    Card("ciws").UpdateCard();
    manager->OpenCardPopup(Card("ciws"));
    // Pins the row count first, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(Popup().FeatureRows().size(), 2u);
    for (const auto& row : Popup().FeatureRows()) {
        EXPECT_FALSE(Active(row->nextUpgradeValueContainer));
        EXPECT_TRUE(Active(row->maxUpgradeValueContainer));
    }
    EXPECT_EQ(Popup().cardUpgradeButton->ShownVersion(), CardUpgradeButton::Version::Max);
}

TEST_F(ArmoryScreensTest, ATrialEndingWhileThePopupShowsItsCardHidesBothEquipButtonsOnTheNextFrame) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    Card("spreadgun").TemporaryEquipCard(2);
    manager->OpenCardPopup(Card("spreadgun"));
    EXPECT_TRUE(Active(Popup().equippedButton));
    manager->TerminateCardTemporaryEquipment(Card("spreadgun"));
    // The popup is not updated within the terminate call's checks here; one frame is given for it
    // to notice that the trial is over.
    Step(1);
    // With the trial ended the card is neither owned nor equipped, so neither button applies.
    EXPECT_FALSE(Active(Popup().equipButton));
    EXPECT_FALSE(Active(Popup().equippedButton));
}

TEST_F(ArmoryScreensTest, ThePageCountsUnlockedCardsPerSectionAndReportsEachToggleOnce) {
    ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
    ArmoryRemoteSettings::config.missilesAvailable = true;
    BuildAndInit();
    // ciws, and the two gold cards unlocked at load count only once bought.
    EXPECT_EQ(Page().systemsUnlockedAmount->GetText(), "1/12");
    EXPECT_EQ(Page().missilesUnlockedAmount->GetText(), "1/3");
    // The drone counter is filled in although its section is hidden, as the container check below
    // shows.
    EXPECT_EQ(Page().dronesUnlockedAmount->GetText(), "0/3");
    EXPECT_TRUE(Page().missilesContainer->ActiveSelf());
    EXPECT_FALSE(Page().dronesContainer->ActiveSelf());
    EXPECT_TRUE(Page().goldsBlock->Owner().ActiveSelf());

    std::vector<bool> toggles;
    // The subscription is held in a local so that it lasts through the three reports below.
    engine::Subscription toggled = Page().OnPageToggled.Subscribe([&](bool on) { toggles.push_back(on); });
    // The enclosing menu page reports each focus change (the home scene test plays it through the menu).
    Page().PageToggled(true);
    Page().PageToggled(true);
    Page().PageToggled(false);
    // Three reports, true, true, false, give two events: the repeated true changes nothing and is
    // dropped.
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    // The value 3 names no currency with a counter on the page, and the lookup throws instead of
    // returning some default position.
    EXPECT_THROW((void)Page().GetCurrencyContainerPosition(static_cast<CurrencyType>(3)), std::out_of_range);
}

TEST_F(ArmoryScreensTest, WithPremiumPurchaseOffThePageHidesItsGoldCounter) {
    // No switch is set, so the gold counter follows the default configuration restored by the
    // fixture.
    BuildAndInit();
    EXPECT_FALSE(Page().goldsBlock->Owner().ActiveSelf());
    EXPECT_TRUE(Page().coinsBlock->Owner().ActiveSelf());
}

TEST_F(ArmoryScreensTest, TheTryGunWidgetIsGoneWithTryModeOff) {
    BuildAndInit();
    EXPECT_FALSE(Widget().Owner().ActiveSelf());
    EXPECT_EQ(Widget().OfferedCard(), nullptr);
}

TEST_F(ArmoryScreensTest, TheTryGunWidgetOffersALockedTryAccessibleCardAndHidesWhileATrialRuns) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    Step(1);
    TryGunMenuController& widget = Widget();
    ASSERT_TRUE(widget.Owner().ActiveSelf());
    // An ASSERT, because the following lines dereference the offered card.
    ASSERT_NE(widget.OfferedCard(), nullptr);
    EXPECT_TRUE(widget.OfferedCard()->cardConfig->rvTryAccessible);
    ASSERT_NE(widget.PreviewCopy(), nullptr);
    // The preview is a copy of a tile; it must not open the popup itself and keeps a link back to
    // the original tile.
    EXPECT_FALSE(widget.PreviewCopy()->CanOpenArmoryPopup);
    EXPECT_TRUE(widget.PreviewCopy()->shineContainer->ActiveSelf());
    EXPECT_EQ(widget.PreviewCopy()->originalCardController.Get(), widget.OfferedCard());

    // The id is copied into a string before the click, since the widget's offer may change once
    // the trial starts.
    const std::string offered = widget.OfferedCard()->CardId();
    widget.OnTryGunWithRVButtonClicked();
    Step(2);
    ASSERT_EQ(Trials().size(), 1u);
    EXPECT_EQ(Trials()[0].TemporaryEquippedCardId(), offered);
    EXPECT_FALSE(widget.Owner().ActiveSelf());
    manager->TerminateCardTemporaryEquipment(Card(offered));
    // The widget returns as soon as the trial is terminated, with no frame in between.
    EXPECT_TRUE(widget.Owner().ActiveSelf());

    // No try-accessible card left to buy: asking for one is an error.
    for (const auto& card : manager->GetAllCards())
        if (card->cardConfig->rvTryAccessible) card->cardData().isPurchased = true;
    // With all try-accessible cards marked as purchased there is no candidate to pick, and the
    // call throws rather than showing an empty offer.
    EXPECT_THROW(widget.PreviewRandomTryAccessibleCard(), GameLogicException);
}
