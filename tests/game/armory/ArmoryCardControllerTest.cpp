/*
 * Drives single armory cards inside a fully built armory and checks how they unlock, sell,
 * upgrade, draw themselves, run videos and trials, and count rewards and kills. A test sets the
 * remote switches that start-up depends on, calls BuildAndInit, then acts on a controller from
 * Card(id) and reads the saved state through Record(id). The two are separate views: writing a
 * record changes the data at once, but the tile shows it only after UpdateVisuals or a card method
 * that redraws. Videos and count-downs need frames, so Step follows them before anything is
 * checked.
 */
#include "game/armory/cards/ArmoryCardController.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/core/time/DateTimeManager.h"
#include "game/records/ArmoryData.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;
using CardType = CardConfig::CardType;

namespace {

class ArmoryCardControllerTest : public ArmoryTest {
protected:
    // A read-only copy of a tile, as the equipped row, the try-gun widget and the reveal make them.
    ArmoryCardController& CopyOf(ArmoryCardController& source) {
        // The copy gets its config, loads its data, draws itself and is linked to its source last.
        // Without the ShowPreviewVersion link it has no trial to follow, and
        // HandleVisualsIfTryEquipped only logs a warning.
        engine::SceneObject& object = sceneManager.Instantiate(ArmoryCardController::TemplateName);
        ArmoryCardController& copy = *object.GetComponent<ArmoryCardController>();
        copy.cardConfig = source.cardConfig;
        copy.LoadCardData();
        copy.UpdateVisuals();
        copy.ShowPreviewVersion(source);
        return copy;
    }
    std::string LevelText(ArmoryCardController& card) { return card.currentUpgradeLevelText->GetText(); }
    bool LevelShown(ArmoryCardController& card) { return card.currentUpgradeLevelText->Owner().ActiveSelf(); }
};

} // namespace

// Unlock paths

TEST_F(ArmoryCardControllerTest, ALevelRiseUnlocksTheCardsItReachesButNeverShopOnlyOnes) {
    BuildAndInit();
    int updates = 0;
    // The local subscription keeps the handler connected for the whole test; the handler counts
    // into a local, so both must live equally long.
    engine::Subscription update = Card("doublegun").OnCardUpdate.Subscribe([&] { ++updates; });
    data->IncreaseTotalLevelNumber(); // 0 -> 1
    EXPECT_FALSE(Record("doublegun").isUnlocked);
    data->IncreaseTotalLevelNumber(); // 2: the second gun's level
    EXPECT_TRUE(Record("doublegun").isUnlocked);
    EXPECT_FALSE(Record("doublegun").isPurchased);
    // Two level rises give one update: the first rise leaves the card locked and reports nothing.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(Card("doublegun").newMessageContainer->ActiveSelf());
    EXPECT_EQ(manager->GetUnlockedCardsAmount(), 1);
    EXPECT_TRUE(manager->IsSecondGunUnlocked());

    // Writing 29 straight into the data spares 27 calls after level 2; the next increase is the
    // one that checks the cards.
    data->GameData().totalLevelNumber = 29;
    data->IncreaseTotalLevelNumber(); // 30 reaches bigContinuousLaser's level, but only the shop unlocks it
    EXPECT_FALSE(Record("bigContinuousLaser").isUnlocked);
    EXPECT_TRUE(Record("droneLauncher").isUnlocked);
    // Leaving the page hides the new-card badges.
    manager->armoryPageUI->PageToggled(true);
    // The badge goes away on closing the page, so the page has to be opened first for this to be a
    // real leave.
    manager->armoryPageUI->PageToggled(false);
    EXPECT_FALSE(Card("doublegun").newMessageContainer->ActiveSelf());
}

TEST_F(ArmoryCardControllerTest, WithTheBaseSystemTheBaseLevelUnlocksAndTheLockedNoticeNamesTheBase) {
    BaseRemoteSettings::config.baseSystemAvailable = true;
    BuildAndInit();
    EXPECT_EQ(Card("doublegun").cardUpgradeButton->unlockRequirementText->GetText(), "Base 2");
    data->IncreaseTotalLevelNumber();
    data->IncreaseTotalLevelNumber();
    EXPECT_FALSE(Record("doublegun").isUnlocked); // mission levels do not count now
    // One rise is enough for a card that asks for Base 2, while two mission rises before it did
    // nothing. burstgun stays locked after the same rise.
    data->IncreaseBaseLevel();
    EXPECT_TRUE(Record("doublegun").isUnlocked);
    EXPECT_FALSE(Record("burstgun").isUnlocked);
}

TEST_F(ArmoryCardControllerTest, TheStrategyBuildingUnlocksTheCardItNamesAtItsLevel) {
    BuildAndInit();
    const auto armoryBuilding = static_cast<StrategyBuildingType>(9);
    // Both the building and its level must fit. The right building at level 1 is too low, another
    // building at level 5 does not count, and the right one at level 2 unlocks.
    Card("burstgun").OnBuildingUpgraded(armoryBuilding, 1);
    EXPECT_FALSE(Record("burstgun").isUnlocked);
    Card("burstgun").OnBuildingUpgraded(static_cast<StrategyBuildingType>(3), 5);
    EXPECT_FALSE(Record("burstgun").isUnlocked);
    Card("burstgun").OnBuildingUpgraded(armoryBuilding, 2);
    EXPECT_TRUE(Record("burstgun").isUnlocked);
    // Even a level far above 2 leaves this card locked, because only the shop unlocks it.
    Card("bigContinuousLaser").OnBuildingUpgraded(armoryBuilding, 10);
    EXPECT_FALSE(Record("bigContinuousLaser").isUnlocked);
}

TEST_F(ArmoryCardControllerTest, TheFirstDroneOfAnEmptyGroupComesEquippedAndALaterOneOnlyUnlocked) {
    // Has to be on before start-up, since cards of a switched-off kind are left uninitialised.
    ArmoryRemoteSettings::config.dronesAvailable = true;
    BuildAndInit();
    Card("drone1").UnlockCard();
    EXPECT_TRUE(Record("drone1").isPurchased && Record("drone1").isEquipped);
    EXPECT_TRUE(EventNames().empty()); // equipped without an event
    // drone1 now fills the group, so the same call stops at unlocking and leaves buying and
    // equipping to the player.
    Card("drone2").UnlockCard();
    EXPECT_TRUE(Record("drone2").isUnlocked);
    EXPECT_FALSE(Record("drone2").isPurchased || Record("drone2").isEquipped);
}

TEST_F(ArmoryCardControllerTest, TheFirstMissileIsAStarterOnlyWhileMissilesAreOn) {
    BuildAndInit();
    // With missiles off, start-up skips the card, and both its own data and the saved record stay
    // equal to a default CardData.
    EXPECT_FALSE(Card("singlerocket").IsInitialized());
    EXPECT_EQ(Card("singlerocket").cardData(), CardData{});
    EXPECT_EQ(Record("singlerocket"), CardData{});

    ResetSwitches();
    ArmoryRemoteSettings::config.missilesAvailable = true;
    // Initialising the card by hand applies the new switch without building the armory again.
    Card("singlerocket").Initialize();
    EXPECT_TRUE(Record("singlerocket").isEquipped && Record("singlerocket").isPurchased);
    EXPECT_TRUE(manager->isMissleEquipped());
}

TEST_F(ArmoryCardControllerTest,
       AGoldPricedCardIsUnlockedAtLoadWhilePremiumPurchaseIsOnAndInColourOnceBought) {
    ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
    BuildAndInit();
    ArmoryCardController& card = Card("ciwsExplosiveBullets");
    EXPECT_TRUE(Record("ciwsExplosiveBullets").isUnlocked);
    // Unlocked is not enough for colour here: the progress stays 0 (grey) until the purchase makes
    // it 1.
    EXPECT_FLOAT_EQ(card.GrayscaleProgress(), 0.0f);
    card.Purchase();
    EXPECT_FLOAT_EQ(card.GrayscaleProgress(), 1.0f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GunPurchase"}));
}

// Purchase, upgrade, equip

TEST_F(ArmoryCardControllerTest, BuyingTheSecondGunWhileTheFirstIsEquippedMovesTheEquippedMark) {
    BuildAndInit();
    // Setting the flag directly skips the unlock flow, so only Purchase is under test.
    Record("doublegun").isUnlocked = true;
    Card("doublegun").Purchase();
    // Purchase equips this gun by itself because the first gun was on. That equip sends no
    // GunEquip event, which is why two purchases leave just two GunPurchase names below.
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"doublegun"}));
    EXPECT_TRUE(Card("doublegun").equippedContainer->ActiveSelf());
    EXPECT_FALSE(Card("ciws").equippedContainer->ActiveSelf());
    // Another gun is only bought.
    Record("spreadgun").isUnlocked = true;
    Card("spreadgun").Purchase();
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"doublegun"}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GunPurchase", "GunPurchase"}));
}

TEST_F(ArmoryCardControllerTest, EveryUpgradeTakesTheNewLevelsCopiesAlsoWithTheCardSystemOff) {
    BuildAndInit();
    ArmoryCardController& ciws = Card("ciws");
    ciws.UpgradeLevel();
    ciws.UpgradeLevel();
    ciws.UpgradeLevel();
    EXPECT_EQ(Record("ciws").currentUpgradeLevel, 3);
    // The three upgrades take 3, 5 and 10 copies from a count of 0, giving -3, -8 and -18;
    // UpgradeLevel does not stop at zero.
    EXPECT_EQ(Record("ciws").collectedCardsAmount, -(3 + 5 + 10));
    // The stored level counts from 0 and the label from 1, so 3 is shown as 4.
    EXPECT_EQ(LevelText(ciws), "LVL 4");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"cardUpgrade", "cardUpgrade", "cardUpgrade"}));
    const auto& properties = *sdk.AnalyticsEvents().back().properties;
    // Stops the test here if the count is wrong, before properties[1] is read.
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[1].name, "upgradeLevel");
    EXPECT_EQ(std::get<int>(properties[1].value), 3);
    // The price grows by 60 with each stored level: 100 + 60 * 3 = 280.
    EXPECT_EQ(ciws.GetCurrentUpgradeCost(), 100 + 60 * 3);
    EXPECT_EQ(ciws.GetNextUpgradeRequiredCardsAmount(), 15);
}

TEST_F(ArmoryCardControllerTest, TheTileDrawsItsColourLevelFrameAndLockCover) {
    ArmoryRemoteSettings::config.rvUnlockModeAvailable = true;
    BuildAndInit();
    ArmoryCardController& laser = Card("continuousLaser");
    EXPECT_FLOAT_EQ(laser.GrayscaleProgress(), 0.0f);
    EXPECT_FALSE(LevelShown(laser));
    // The lock cover is drawn only for cards that can be unlocked by videos, and it names the
    // mission that unlocks the card without them.
    ASSERT_TRUE(laser.disableContainerOnlyForRvTry->ActiveSelf());
    EXPECT_EQ(laser.disableContainerTextOnlyForRvTry->GetText(), "Reach Mission 8");
    EXPECT_FALSE(Card("burstgun").disableContainerOnlyForRvTry->ActiveSelf()); // no video unlock

    Record("continuousLaser").isUnlocked = true;
    // The record was changed behind the tile's back, so it must be redrawn before colour, label
    // and cover follow.
    laser.UpdateVisuals();
    EXPECT_FLOAT_EQ(laser.GrayscaleProgress(), 1.0f);
    EXPECT_TRUE(LevelShown(laser));
    EXPECT_EQ(LevelText(laser), "LVL 1");
    EXPECT_FALSE(laser.disableContainerOnlyForRvTry->ActiveSelf());
    EXPECT_EQ(laser.cardBackgroundImage->Sprite(), "card_bg_default");

    struct Case {
        int level;
        const char* card;
        const char* equipped;
    };
    // The rows sit on the borders. Level 8 is still default and 9 is the first gold one; at 19 the
    // background turns platinum while the equipped frame stays gold.
    constexpr Case frames[] = {{8, "card_bg_default", "card_equipped_default"},
                               {9, "card_bg_gold", "card_equipped_gold"},
                               {19, "card_bg_platinum", "card_equipped_gold"}}; // 19 is its highest level
    for (const Case& c : frames) {
        SCOPED_TRACE(c.level);
        Record("continuousLaser").currentUpgradeLevel = c.level;
        laser.UpdateVisuals();
        EXPECT_EQ(laser.cardBackgroundImage->Sprite(), c.card);
        EXPECT_EQ(laser.equippedBackgroundImage->Sprite(), c.equipped);
    }
    // Relies on the last row of the table having left the level at 19.
    EXPECT_TRUE(laser.IsMaxLevel);
    EXPECT_EQ(Card("ciws").titlesTexts[0]->GetText(), "CIWS");
    EXPECT_EQ(Card("ciws").iconsImg[0]->Sprite(), "card_ciws");
}

// Videos and trials

TEST_F(ArmoryCardControllerTest,
       UnlockVideosCountAndTheLastOneUnlocksBuysAndEquipsTheCardAndStartsTheReveal) {
    ArmoryRemoteSettings::config.rvUnlockModeAvailable = true;
    BuildAndInit();
    ArmoryCardController& laser = Card("continuousLaser");
    int granted = 0;
    engine::Subscription grant = laser.OnRvUnlockGranted.Subscribe([&] { ++granted; });
    // The first two videos only raise the watched count to 1 and 2; the third, below, reaches the
    // needed 3.
    for (int video = 1; video <= 2; ++video) {
        laser.ShowRVForUnlock();
        Step(2);
        EXPECT_EQ(Record("continuousLaser").watchedRVAmount, video);
        EXPECT_FALSE(Record("continuousLaser").isUnlocked);
    }
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"recommend continuousLaser DON'T WAIT!",
                                                    "recommend continuousLaser DON'T WAIT!"}));
    EXPECT_EQ(laser.cardUpgradeButton->rvUnlockProgressText->GetText(), "2/3");

    laser.ShowRVForUnlock();
    Step(2);
    EXPECT_TRUE(Record("continuousLaser").isUnlocked && Record("continuousLaser").isPurchased);
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"continuousLaser"}));
    EXPECT_TRUE(manager->cardUnlockAnimationInProcess);
    EXPECT_EQ(granted, 3);
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(laser.cardUpgradeButton->rvUnlockContainer->ActiveSelf());

    // No video: nothing changes.
    sdk.SetRewardedVideoAvailable(false);
    Card("ciwsThermiteBullets").ShowRVForUnlock();
    Step(2);
    EXPECT_EQ(Record("ciwsThermiteBullets").watchedRVAmount, 0);
    // Still the three placements from before, so no ad was requested for the second card.
    EXPECT_EQ(AdPlacements().size(), 3u);
}

TEST_F(ArmoryCardControllerTest, ATryFromAPreviewCopyStartsTheTimedTrialOfItsSourceCard) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    ArmoryCardController& source = Card("doubleContinousLaser");
    ArmoryCardController& copy = CopyOf(source);
    EXPECT_FALSE(copy.cardUpgradeButton->Owner().ActiveSelf());
    // The copy passes the try on: the trial is stored under the card's id and it is the source
    // that gets equipped.
    copy.TryCardWithRV();
    Step(2);
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"ArmoryItemTryForFree"}));
    ASSERT_EQ(Trials().size(), 1u);
    EXPECT_EQ(Trials()[0].TemporaryEquippedCardId(), "doubleContinousLaser");
    EXPECT_EQ(Trials()[0].Duration, 600.0f);
    EXPECT_NEAR(Trials()[0].StartTime, DateTimeManager::GetNowInSeconds(), 1.0);
    EXPECT_TRUE(source.cardData().isEquipped);
    EXPECT_FLOAT_EQ(source.GrayscaleProgress(), 1.0f); // on trial: in colour though locked

    // The copy follows the source's count-down from its next shown second.
    copy.HandleVisualsIfTryEquipped();
    // 600 seconds less 1 leaves 599, shown as 00:09:59. The copy gets its text from the source's
    // tick, so the clock has to move before it shows anything.
    deviceClock.AdvanceSeconds(1);
    Step(2);
    EXPECT_EQ(source.countDownTimerTopText->GetText(), "00:09:59");
    EXPECT_TRUE(copy.countdownTimerTopContainer->ActiveSelf());
    EXPECT_EQ(copy.countDownTimerTopText->GetText(), source.countDownTimerTopText->GetText());
    EXPECT_FALSE(copy.countDownTimerTopText->GetText().empty());
}

TEST_F(ArmoryCardControllerTest, ACopyWithoutASourceWarnsWhenAskedToFollowATrial) {
    BuildAndInit();
    // Made straight from the template instead of through CopyOf, so no source was ever linked.
    engine::SceneObject& object = sceneManager.Instantiate(ArmoryCardController::TemplateName);
    object.GetComponent<ArmoryCardController>()->HandleVisualsIfTryEquipped();
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "originalCardController is not assigned"));
}

// Rewards and kills

TEST_F(ArmoryCardControllerTest, CardRewardsAddCopiesAndGrantFourToSixAtTheFirstLevel) {
    BuildAndInit();
    ArmoryCardController& ciws = Card("ciws");
    // A set keeps each drawn value once. With fairly even odds, 200 draws make it practically
    // impossible to miss 4, 5 or 6, and a value outside the range would show up as an extra
    // element.
    std::set<int> draws;
    for (int i = 0; i < 200; ++i)
        draws.insert(ciws.GetCardsAmountToReward());
    EXPECT_EQ(draws, (std::set<int>{4, 5, 6}));
    ciws.CollectNewCards(5);
    // Holds the count from before the latest reward: 0 before the 5 copies, then 5 before the 2
    // that make 7.
    EXPECT_EQ(ciws.CollectedCardsAmountBeforeReward, 0);
    EXPECT_EQ(Record("ciws").collectedCardsAmount, 5);
    ciws.CollectNewCards(2);
    EXPECT_EQ(ciws.CollectedCardsAmountBeforeReward, 5);
    EXPECT_EQ(ciws.GetCurrentCollectedCardsAmount(), 7);
}

TEST_F(ArmoryCardControllerTest, KillsCountForSkinsOnlyWhileSkinsAreOn) {
    BuildAndInit();
    Card("ciws").EnemyDestroyed(EnemyTypes::Helicopter);
    EXPECT_EQ(Record("ciws").totalKillsAmount, 0);
    // Turned on after start-up and still obeyed, so the switch is read at each kill. The earlier
    // kill is not made up for: the total is 2, not 3.
    ArmoryRemoteSettings::config.cardSkinsAvailable = true;
    Card("ciws").EnemyDestroyed(EnemyTypes::Helicopter);
    Card("ciws").EnemyDestroyed(EnemyTypes::Blimp);
    EXPECT_EQ(Record("ciws").totalKillsAmount, 2);
}
