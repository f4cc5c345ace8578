/*
 * Drives the armory manager through start-up with fresh and saved games, equipping, free trials,
 * shop recommendations, the unlock reveal, the missile stock and the queries other features make.
 * Init settles the starter gun, the default missiles and old trials, so a test that needs a
 * special save, config or early listener prepares it before Init, and the others call
 * BuildAndInit. Timed trials move on with deviceClock and Step, battle-limited ones with
 * numberOfBattlesPlayed and flow.ComeHome. Results are read from the records, the trial list and
 * the events, and from the stored JSON where saving matters.
 */
#include "game/armory/ArmoryManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/json/JsonSerializer.h"
#include "engine/routine/Task.h"
#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/armory/screens/ArmoryCardUnlockedView.h"
#include "game/core/save/PrefsKeys.h"
#include "game/core/time/DateTimeManager.h"
#include "game/records/ArmoryData.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;
using CardType = CardConfig::CardType;

namespace {

// Adds short cuts that put the armory into a state directly, without running the flows that would
// normally lead there.
class ArmoryManagerTest : public ArmoryTest {
protected:
    // Marks a card as bought by its flags alone, so no purchase event is sent and nothing is
    // equipped on the way.
    void Own(const std::string& id) {
        Record(id).isUnlocked = true;
        Record(id).isPurchased = true;
    }
    // The saved game as the next start reads it.
    void SaveArmory(const std::function<void(ArmoryData&)>& change) {
        // Edits the live data and then writes it out, so memory and the stored save agree. It has
        // to run before Init, which is what reacts to the saved state.
        change(data->GameData().armoryData);
        data->SaveGameData();
    }
    // Trials keep their start time as a float, so the clock's seconds are narrowed to the same
    // type here.
    float Now() const { return static_cast<float>(DateTimeManager::GetNowInSeconds()); }
};

} // namespace

// Start-up

TEST_F(ArmoryManagerTest, AFreshGameEquipsTheStarterGunGetsTheDefaultMissilesAndShowsOnlyTheActiveSets) {
    // Build and Init are split so that the listener is in place before Init hands out the first
    // missiles.
    Build();
    std::vector<std::pair<int, int>> stock;
    engine::Subscription missiles = manager->OnMissilesAmountUpdated.Subscribe(
        [&](int before, int after) { stock.emplace_back(before, after); });
    Init();

    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"ciws"}));
    EXPECT_TRUE(Record("ciws").isUnlocked && Record("ciws").isPurchased);
    // A fresh save holds -1, not 0, so start-up can tell a game that never had missiles from one
    // that used them up. The single change is from -1 to the default 3.
    EXPECT_EQ(stock, (std::vector<std::pair<int, int>>{{-1, 3}}));
    EXPECT_EQ(data->GameData().armoryData.missilesAmount, 3);
    // The starter comes equipped by itself, so no equip event is sent.
    EXPECT_TRUE(EventNames().empty());

    // Only the first gun and missile sets are on the page, in the manager's order.
    EXPECT_TRUE(Card("doublegun").Owner().ActiveSelf());
    EXPECT_FALSE(Card("gunshot").Owner().ActiveSelf());
    EXPECT_FALSE(Card("ciwsHomingBullets").Owner().ActiveSelf());
    std::vector<std::string> order;
    for (const auto& card : manager->GetAllCards())
        order.push_back(card->CardId());
    // Guns, missiles, drones, helpers and bullets follow each other, so the groups start at 0, 12,
    // 15, 18 and 21. The assert also keeps the indexing below within range.
    ASSERT_EQ(order.size(), 12u + 3u + 3u + 3u + 4u);
    EXPECT_EQ(order[0], "ciws");
    EXPECT_EQ(order[12], "singlerocket");
    EXPECT_EQ(order[15], "drone1");
    EXPECT_EQ(order[18], "helper1");
    EXPECT_EQ(order[21], "redbullet");
    // Kinds that are switched off stay uninitialised and cannot open the popup.
    EXPECT_FALSE(Card("drone1").IsInitialized());
    EXPECT_FALSE(Card("drone1").CanOpenArmoryPopup);
    EXPECT_TRUE(Card("doublegun").CanOpenArmoryPopup);
}

TEST_F(ArmoryManagerTest, ALaterStartKeepsAnEmptyMissileStock) {
    // Zero is a real, used-up stock; start-up must not refill it to 3 as it does for a fresh game.
    SaveArmory([](ArmoryData& armory) { armory.missilesAmount = 0; });
    Build();
    Init();
    EXPECT_EQ(data->GameData().armoryData.missilesAmount, 0);
}

TEST_F(ArmoryManagerTest, WithoutAStarterTheFirstGunOfTheActiveSetIsEquippedWithOneGunEquipEvent) {
    Build();
    // The override must come between Build and Init. It gives the first gun unlock requirements,
    // so it no longer counts as a starter and Init has to fall back on equipping the first gun of
    // the set.
    Override("ciws", [](CardConfig& c) {
        c.unlockRequiredLevel = 3;
        c.unlockRequiredBase = 1;
    });
    Init();
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"ciws"}));
    // Unlike a starter, which comes equipped silently, the fallback goes through an equip that is
    // reported.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GunEquip"}));
    EXPECT_EQ(sdk.AnalyticsEvents().back().properties->front().name, "cardName");
}

// Equipping and power

TEST_F(ArmoryManagerTest, EquippingKeepsOneCardPerGroupAndSendsTheGroupsEquipEvent) {
    BuildAndInit();
    Own("doublegun");
    manager->EquipNewCard(Card("doublegun"));
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"doublegun"}));
    EXPECT_FALSE(Record("ciws").isEquipped);
    // TakeEventNames hands out the names since it was last called, while the SDK's own list still
    // ends with this event, so its properties can be read next.
    ASSERT_EQ(TakeEventNames(), (std::vector<std::string>{"GunEquip"}));
    // The event carries the card's display title, not its id.
    EXPECT_EQ(std::get<std::string>(sdk.AnalyticsEvents().back().properties->front().value), "Double Gun");
    // Compares addresses: the manager must return the very card and config in use, not equal
    // copies.
    EXPECT_EQ(manager->GetEquippedSystemCard(), &Card("doublegun"));
    EXPECT_EQ(&manager->GetEquippedSystemConfig(), Card("doublegun").cardConfig.get());
}

TEST_F(ArmoryManagerTest, PowerIsReportedAfterEquipsOnlyWithDuelsAndAfterUpgradesWheneverSomeoneListens) {
    BuildAndInit();
    Own("doublegun");
    // Taken while ciws is on, as the starting point against which the first reported change is
    // measured.
    const int ciwsPower = Card("ciws").CalculatePower();
    EXPECT_EQ(manager->TotalPower(), ciwsPower);

    std::vector<std::pair<int, int>> reports;
    engine::Subscription power =
        manager->OnPowerChanged.Subscribe([&](int total, int delta) { reports.emplace_back(total, delta); });
    manager->EquipNewCard(Card("doublegun")); // duels off: no report
    EXPECT_TRUE(reports.empty());

    Card("doublegun").UpgradeLevel(); // an upgrade of the equipped card always reports
    const int doublePower = Card("doublegun").CalculatePower();
    ASSERT_EQ(reports.size(), 1u);
    // The change covers everything since the last report: the equip and the upgrade.
    EXPECT_EQ(reports[0], std::make_pair(doublePower, doublePower - ciwsPower));

    // From here an equip reports by itself. The change is counted from the last reported total, so
    // going back to ciws gives ciwsPower - doublePower, a step down if the upgraded gun was
    // stronger.
    LevelRemoteSettings::config.duelBattlesAvailable = true;
    manager->EquipNewCard(Card("ciws"));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], std::make_pair(ciwsPower, ciwsPower - doublePower));

    Card("doublegun").UpgradeLevel(); // not equipped: nothing
    EXPECT_EQ(reports.size(), 2u);
    power.Reset();
    manager->EquipNewCard(Card("doublegun")); // no listener: nothing stored
    // The last total is still ciwsPower, so the pending change is measured from it. The gun's
    // power is calculated afresh because the upgrade just above, made while it was not equipped,
    // put it past doublePower.
    EXPECT_EQ(manager->PowerDelta(), Card("doublegun").CalculatePower() - ciwsPower);
}

// Free trials

TEST_F(ArmoryManagerTest, ATrialChainInOneGroupReturnsToTheCardEquippedBeforeTheFirstTrial) {
    ArmoryRemoteSettings::config.dronesAvailable = true;
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    Card("drone1").UnlockCard(); // the first drone of an empty group comes equipped
    ASSERT_EQ(EquippedIn(CardType::drone), (std::vector<std::string>{"drone1"}));

    const float now = Now();
    manager->TemporaryEquipCard({"drone2", now, 600.0f});
    // The second trial takes the slot while the first stays in the list.
    manager->TemporaryEquipCard({"drone3", now, 300.0f});
    EXPECT_EQ(EquippedIn(CardType::drone), (std::vector<std::string>{"drone3"}));
    ASSERT_EQ(Trials().size(), 2u);
    EXPECT_EQ(Trials()[0].PreviouslyEquippedArmoryCardId(), "drone1");
    // The second trial inherits drone1 from the first instead of noting drone2, which was on when
    // it began. Otherwise ending it would bring back a card that is itself only on trial.
    EXPECT_EQ(Trials()[1].PreviouslyEquippedArmoryCardId(), "drone1");
    EXPECT_EQ(TakeEventNames(), (std::vector<std::string>{"DroneEquipTrial", "DroneEquipTrial"}));
    // True although drone3 is the one equipped: the query tells whether a trial of the card is
    // listed, not whether the card is on.
    EXPECT_TRUE(manager->IsCardTemporaryEquipped(Card("drone2")));

    // B ends: the card before A comes back; then A ends while that card is on: nothing changes.
    manager->HandleTemporaryEquippedCardOnRelease(Trials()[1], -1);
    EXPECT_EQ(EquippedIn(CardType::drone), (std::vector<std::string>{"drone1"}));
    EXPECT_EQ(TakeEventNames(), (std::vector<std::string>{"DroneEquip"}));
    manager->HandleTemporaryEquippedCardOnRelease(Trials()[0], -1);
    EXPECT_EQ(EquippedIn(CardType::drone), (std::vector<std::string>{"drone1"}));
    EXPECT_TRUE(Trials().empty());
    EXPECT_TRUE(TakeEventNames().empty());

    // With an empty group the chain ends with the group empty.
    Card("drone1").UnEquip();
    manager->TemporaryEquipCard({"drone2", now, 600.0f});
    manager->TemporaryEquipCard({"drone3", now, 600.0f});
    // Neither trial has an earlier card to return to. The trial of drone2 is not ended here, yet
    // drone2 is not put back on either.
    manager->TerminateCardTemporaryEquipment(Card("drone3"));
    EXPECT_TRUE(EquippedIn(CardType::drone).empty());
}

TEST_F(ArmoryManagerTest, TryingTheCardOnTrialAgainOnlyRestartsATimedTrialAndKeepsABattleCount) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    manager->TemporaryEquipCard({"doubleContinousLaser", 100.0f, 600.0f});
    // A second try moves the start from 100 to 900 but keeps the first length: 600, not 60. The
    // list still holds one entry for the card.
    manager->TemporaryEquipCard({"doubleContinousLaser", 900.0f, 60.0f});
    ASSERT_EQ(Trials().size(), 1u);
    EXPECT_EQ(Trials()[0].StartTime, 900.0f);
    EXPECT_EQ(Trials()[0].Duration, 600.0f);

    manager->TemporaryEquipCard({"spreadgun", 2});
    // A battle limit is left as it was, so it stays 2 and does not become 5.
    manager->TemporaryEquipCard({"spreadgun", 5});
    ASSERT_EQ(Trials().size(), 2u);
    EXPECT_EQ(Trials()[1].EndNumberOfBattles, 2);
    // The second gun trial of the chain also returns to the gun before the first one.
    EXPECT_EQ(Trials()[1].PreviouslyEquippedArmoryCardId(), "ciws");
}

TEST_F(ArmoryManagerTest, ATimedTrialCountsDownEndsWhenItsTimeIsOverAndTheEarlierCardComesBack) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    std::vector<std::string> ticks;
    engine::Subscription tick =
        Card("oneRrocketLauncher").OnCountdownTimerTick.Subscribe([&](const std::string& text) {
            ticks.push_back(text);
        });
    int removed = 0;
    engine::Subscription end = manager->OnTemporaryCardRemoved.Subscribe([&] { ++removed; });

    Card("oneRrocketLauncher").TemporaryEquipCard(Now(), 300.0f);
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"oneRrocketLauncher"}));
    // Three frames pass while the clock stands still, so the same second is shown throughout and
    // only one text is sent.
    Step(3);
    ASSERT_EQ(ticks.size(), 1u); // the text is written once per shown second
    EXPECT_EQ(ticks[0], "00:05:00");
    // 300 - 61 = 239 seconds, which is 00:03:59. A jump of many seconds still sends a single text,
    // for the second now shown.
    deviceClock.AdvanceSeconds(61);
    Step(2);
    EXPECT_EQ(ticks.back(), "00:03:59");
    EXPECT_EQ(ticks.size(), 2u);

    // 61 + 240 = 301 seconds have passed, one more than the trial lasts, so a single frame is
    // enough to end it.
    deviceClock.AdvanceSeconds(240);
    Step(1);
    EXPECT_TRUE(Trials().empty());
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"ciws"}));
    // The ended trial is saved.
    auto saved = engine::FromJsonText<GameData>(*prefs.GetString(std::string(PrefsKeys::GAME_DATA)));
    ASSERT_TRUE(saved.Ok());
    EXPECT_TRUE(saved.Value().armoryData.TemporaryEquippedArmoryCardInfos.empty());
}

TEST_F(ArmoryManagerTest, ACardBoughtDuringItsTimedTrialStaysEquippedAndItsTrialEnds) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    Card("oneRrocketLauncher").TemporaryEquipCard(Now(), 300.0f);
    Record("oneRrocketLauncher").isUnlocked = true;
    Card("oneRrocketLauncher").Purchase();
    EXPECT_TRUE(Trials().empty());
    // Buying ends the trial first (the earlier gun comes back); equipping the bought card is the
    // purchase flow's next step.
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"ciws"}));
    manager->EquipNewCard(Card("oneRrocketLauncher"));
    // Further frames make sure that nothing left over from the ended trial takes the bought gun
    // off again.
    Step(2);
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"oneRrocketLauncher"}));
}

TEST_F(ArmoryManagerTest, AGunTrialLimitedToBattlesEndsWhenTheBattlesArePlayed) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    std::vector<int> left;
    engine::Subscription tick =
        Card("spreadgun").OnBattleCountdownTick.Subscribe([&](int battles) { left.push_back(battles); });
    // A single whole number starts a trial limited to battles; a start time and a length, as
    // above, start a timed one.
    Card("spreadgun").TemporaryEquipCard(2);
    ASSERT_EQ(Trials().size(), 1u);
    EXPECT_EQ(Trials()[0].EndNumberOfBattles, 2);
    for (int battle = 0; battle < 2; ++battle) {
        // The battle set-up counts a battle for the equipped gun card.
        manager->GetEquippedSystemCard()->cardData().numberOfBattlesPlayed += 1;
        // Coming home is when the manager looks at the battles played, so raising the count alone
        // ends nothing.
        flow.ComeHome();
    }
    // The first value is the full limit and each return home sends one less. At 0 the trial ends
    // and the starter gun comes back.
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(Trials().empty());
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"ciws"}));
}

// Kept on purpose: the battle counts battles only for the gun and missile cards, so a battle-limited
// trial of any other kind ends only through a purchase or when try mode is found off.
TEST_F(ArmoryManagerTest, ABattleLimitedDroneHelperOrBulletTrialEndsOnlyThroughAPurchase) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    ArmoryRemoteSettings::config.dronesAvailable = true;
    ArmoryRemoteSettings::config.helpersAvailable = true;
    ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt = 0;
    BuildAndInit();
    // One card of each kind that the battle does not count for.
    for (const char* id : {"drone2", "helper1", "purplebullet"}) {
        SCOPED_TRACE(id);
        ArmoryCardController& card = Card(id);
        card.TemporaryEquipCard(2);
        ASSERT_TRUE(manager->IsCardTemporaryEquipped(card));
        for (int battle = 0; battle < 6; ++battle) {
            // Counts for the equipped gun, not for the card on trial. Six battles, three times the
            // limit of 2, therefore leave the trial running.
            manager->GetEquippedSystemCard()->cardData().numberOfBattlesPlayed += 1;
            flow.ComeHome();
        }
        EXPECT_TRUE(manager->IsCardTemporaryEquipped(card));
        EXPECT_TRUE(card.cardData().isEquipped);
        card.cardData().isUnlocked = true;
        // Only a card that can be tried by video is bought through Purchase here; for the others
        // the test ends the trial directly.
        if (card.cardConfig->rvTryAccessible)
            card.Purchase();
        else
            manager->TerminateCardTemporaryEquipment(card); // a card the shop sells ends it the same way
        EXPECT_FALSE(manager->IsCardTemporaryEquipped(card));
    }
    EXPECT_TRUE(Trials().empty());
}

TEST_F(ArmoryManagerTest, WithTryModeOffEverySavedTrialEndsAtStartEvenOnesThatFollowEachOther) {
    ArmoryRemoteSettings::config.dronesAvailable = true;
    // The save is in the middle of trials: spreadgun and drone2 are on, and ciws and drone1 are
    // the owned cards to return to.
    SaveArmory([](ArmoryData& armory) {
        armory.ciws_data = {true, true, true};
        armory.drone1_data = {false, true, true};
        armory.spreadgun_data.isEquipped = true;
        armory.ciws_data.isEquipped = false;
        armory.drone2_data.isEquipped = true;
        armory.missilesAmount = 3;
        // Three entries stand in a row, the last two alike. When one is removed the next moves
        // into its place, so a walk that steps on after each removal would leave one behind.
        armory.TemporaryEquippedArmoryCardInfos = {{"spreadgun", "ciws", 3},
                                                   {"drone2", "drone1", 100.0f, 60.0f},
                                                   {"drone2", "drone1", 100.0f, 60.0f}};
    });
    Build();
    Init();
    EXPECT_TRUE(Trials().empty());
    EXPECT_EQ(EquippedIn(CardType::gun), (std::vector<std::string>{"ciws"}));
    EXPECT_EQ(EquippedIn(CardType::drone), (std::vector<std::string>{"drone1"}));
}

TEST_F(ArmoryManagerTest, ABattleLimitedDroneTrialEndsWhenTryModeIsFoundOffAtTheNextStart) {
    ArmoryRemoteSettings::config.dronesAvailable = true;
    SaveArmory([](ArmoryData& armory) {
        armory.drone2_data.isEquipped = true;
        // This entry names no earlier card, so ending the trial leaves the group empty instead of
        // equipping something else.
        armory.TemporaryEquippedArmoryCardInfos = {{"drone2", 2}};
    });
    Build();
    Init();
    EXPECT_TRUE(Trials().empty());
    EXPECT_TRUE(EquippedIn(CardType::drone).empty());
}

TEST_F(ArmoryManagerTest, ASavedTrialNamingNoCardIsDroppedWithAWarningAndTheRestOfTheSaveStays) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    const TemporaryEquippedArmoryCardInfo kept("doubleContinousLaser", "ciws", 4.0e7f, 600.0f);
    SaveArmory([&](ArmoryData& armory) {
        // The values set here differ from a fresh game's, so a save that was reset rather than
        // repaired would show up in the comparison.
        armory.ciws_data = {false, true, true, 0, 0, 3};
        armory.doubleContinousLaser_data.isEquipped = true;
        armory.missilesAmount = 7;
        // "laser" has no card; "gunshot" is a card of another gun set, not of the armory's cards.
        armory.TemporaryEquippedArmoryCardInfos = {{"laser", 3}, kept, {"gunshot", "", 5}};
    });
    // The expected state is copied before start-up and differs only in its trial list. Comparing
    // the whole structure then shows that nothing else in the save was touched.
    ArmoryData before = data->GameData().armoryData;
    before.TemporaryEquippedArmoryCardInfos = {kept};
    deviceClock.Set(engine::DateTime::Of(2024, 1, 2)); // the kept trial still runs

    Build();
    Init();
    EXPECT_EQ(data->GameData().armoryData, before);
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "'laser' names no card of the armory"));
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "'gunshot' names no card of the armory"));
    // The shortened list must also reach the stored save, or the next start would read the bad
    // entries again.
    auto saved = engine::FromJsonText<GameData>(*prefs.GetString(std::string(PrefsKeys::GAME_DATA)));
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Value().armoryData, before);
}

TEST_F(ArmoryManagerTest, TheShopRecommendsTheLastTriedCardAndTrialsEndedAtHomeLeaveTheList) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    // Offered by registration, not through a trial, so the trials below do not push it out.
    manager->RegisterPurchaseAvailableCardForOffers(Card("doublegun"));
    Card("spreadgun").TemporaryEquipCard(2);
    // Each trial enters its card in the list by itself. This one takes the place of spreadgun,
    // leaving two cards rather than three.
    Card("oneRrocketLauncher").TemporaryEquipCard(Now(), 300.0f);
    std::vector<std::string> ids;
    for (const auto& card : manager->GetRecommendationAvailableCards())
        ids.push_back(card->CardId());
    // A try-accessible card replaces the try-accessible ones before it.
    EXPECT_EQ(ids, (std::vector<std::string>{"doublegun", "oneRrocketLauncher"}));

    // The same trial end has a different effect by place: during a battle the card stays
    // recommended, at home it leaves the list.
    flow.battling = true;
    manager->TerminateCardTemporaryEquipment(Card("oneRrocketLauncher"));
    EXPECT_EQ(manager->GetRecommendationAvailableCards().size(), 2u); // kept during a battle
    flow.battling = false;
    // Registering a card twice adds no second entry; otherwise one would remain after the trial
    // ends and the final count would be 2.
    manager->RegisterPurchaseAvailableCardForOffers(Card("oneRrocketLauncher")); // already there
    Card("oneRrocketLauncher").TemporaryEquipCard(Now(), 300.0f);
    manager->TerminateCardTemporaryEquipment(Card("oneRrocketLauncher"));
    // Only doublegun is left, since it was never on trial.
    EXPECT_EQ(manager->GetRecommendationAvailableCards().size(), 1u);
}

TEST_F(ArmoryManagerTest, EndingATrialThatIsNotRunningIsAnError) {
    BuildAndInit();
    // The release handler needs a trial that is in the list and throws for one that is not. Ending
    // by card looks for a trial first, so it may be called for any card.
    EXPECT_THROW(manager->HandleTemporaryEquippedCardOnRelease({"spreadgun", 2}, -1), GameLogicException);
    EXPECT_NO_THROW(manager->TerminateCardTemporaryEquipment(Card("spreadgun"))); // nothing to end
}

// Unlock reveal

TEST_F(ArmoryManagerTest, TheRevealShowsTheQueuedCardsThenTheSkinsAndEndsWhenBothQueuesAreEmpty) {
    BuildAndInit();
    ArmoryCardUnlockedView& view = *manager->armoryCardUnlockedView.Get();
    EXPECT_FALSE(view.Owner().ActiveSelf()); // it hides itself on its first frame
    Card("doublegun").UnlockCard();
    Card("spreadgun").UnlockCard();
    // Skins wait in a queue of their own: the amount below stays 2 although three reveals will
    // follow.
    manager->RegisterUnlockedSkin(Card("burstgun"), {"guid-1", "skin_burstgun_tiger"});
    EXPECT_TRUE(manager->wasCardUnlocked());
    EXPECT_EQ(manager->GetUnlockedCardsAmount(), 2);

    // The sequence runs up to its first wait at once, so the page, the flag and the first card can
    // be checked before any Step.
    auto done = engine::ObserveTask(manager->ShowUnlockedCardsSequence());
    EXPECT_TRUE(manager->cardUnlockAnimationInProcess);
    EXPECT_EQ(menu->currentActivePage, MenuPage::ArmoryPage);
    ASSERT_TRUE(view.Owner().ActiveSelf());
    ASSERT_NE(view.ShownCopy(), nullptr);
    EXPECT_EQ(view.ShownCopy()->CardId(), "doublegun");
    EXPECT_FALSE(view.ShownCopy()->IsOriginal() && view.ShownCopy() == &Card("doublegun"));

    Step(3);
    view.OnContinueBtnClick();
    // A click only ends the current reveal; the sequence goes on to the next card a frame later.
    Step(1);
    EXPECT_EQ(view.ShownCopy()->CardId(), "spreadgun");
    view.OnContinueBtnClick();
    Step(1);
    EXPECT_TRUE(view.IsSkinUnlockedView());
    EXPECT_EQ(view.ShownCopy()->CardId(), "burstgun");
    // Both queues have been taken from by now, but the task still waits for the click on the last
    // reveal.
    EXPECT_FALSE(done->done);
    view.OnContinueBtnClick(); // a skin reveal ends by opening its card's popup
    EXPECT_TRUE(manager->IsArmoryCardPopupOpen());
    Step(2);
    EXPECT_TRUE(done->done);
    EXPECT_FALSE(manager->cardUnlockAnimationInProcess);
    // The sequence is already over, but the view may take more frames to hide, so it gets time
    // before the check.
    Step(30);
    EXPECT_FALSE(view.Owner().ActiveSelf());
    EXPECT_EQ(manager->GetUnlockedCardsAmount(), 0);

    manager->OnBattleStarted();
    EXPECT_FALSE(manager->wasCardUnlocked());
}

TEST_F(ArmoryManagerTest, WithNothingQueuedTheRevealEndsAtOnceAndOpensNoPage) {
    BuildAndInit();
    // Opens another page first, so that a reveal which wrongly switched to the armory would be
    // noticed.
    menu->OpenPage(MenuPage::MapPage, true);
    auto done = engine::ObserveTask(manager->ShowUnlockedCardsSequence());
    Step(1);
    EXPECT_TRUE(done->done);
    EXPECT_EQ(menu->currentActivePage, MenuPage::MapPage);
    EXPECT_FALSE(manager->cardUnlockAnimationInProcess);
}

// Missiles

TEST_F(ArmoryManagerTest, TheFirstMissilePurchaseIsFreeAndLaterOnesNeedTheCoins) {
    BuildAndInit();
    SetCoins(400);
    // The price is 0 until the missile tutorial is marked as completed, whatever the coins. The
    // free pack brings the default 3 to 8.
    EXPECT_EQ(manager->GetCostForMissilePurchase(), 0);
    EXPECT_TRUE(manager->BuyMissiles());
    EXPECT_EQ(manager->MissilesAmount(), 3 + 5);
    manager->MarkMissilesTutorialCompleted();
    EXPECT_EQ(manager->GetCostForMissilePurchase(), 300);
    // Costs 300 of the 400 coins and adds 5 more, to 13. The next try finds 100 coins against a
    // price of 300 and is refused with false.
    EXPECT_TRUE(manager->BuyMissiles());
    EXPECT_EQ(data->GetCoinsAmount(), 100);
    EXPECT_FALSE(manager->BuyMissiles()); // too few coins: nothing changes
    EXPECT_EQ(manager->MissilesAmount(), 13);
    EXPECT_EQ(data->GetCoinsAmount(), 100);

    manager->UpdateMissilesAmount(-1); // a consumable missile launched
    EXPECT_EQ(manager->MissilesAmount(), 12);
    manager->GetMissilesFromRV("consumableMissileOffer");
    // The missiles arrive once the video has finished, so frames must pass first; the stock goes
    // from 12 to 15.
    Step(2);
    EXPECT_EQ(manager->MissilesAmount(), 15);
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"consumableMissileOffer"}));
    sdk.SetRewardedVideoAvailable(false);
    manager->GetMissilesFromRV("consumableMissileOffer");
    Step(2);
    EXPECT_EQ(manager->MissilesAmount(), 15);
}

TEST_F(ArmoryManagerTest, TheMissileStockNeverGoesBelowZeroAndTheEventTellsTheRealChange) {
    BuildAndInit();
    std::vector<std::pair<int, int>> stock;
    engine::Subscription missiles = manager->OnMissilesAmountUpdated.Subscribe(
        [&](int before, int after) { stock.emplace_back(before, after); });
    manager->UpdateMissilesAmount(-2);
    manager->UpdateMissilesAmount(-2);
    manager->UpdateMissilesAmount(-1);
    EXPECT_EQ(manager->MissilesAmount(), 0);
    // The second call asks for -2 with 1 left, and the event says 1 to 0 rather than 1 to -1. With
    // nothing left the event is still sent, with both numbers 0.
    EXPECT_EQ(stock, (std::vector<std::pair<int, int>>{{3, 1}, {1, 0}, {0, 0}}));
    auto saved = engine::FromJsonText<GameData>(*prefs.GetString(std::string(PrefsKeys::GAME_DATA)));
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Value().armoryData.missilesAmount, 0);
}

// Queries

TEST_F(ArmoryManagerTest, TheBattleAndTheOtherFeaturesReadTheEquippedCardsAndTheirStats) {
    BuildAndInit();
    Card("ciws").UpgradeLevel();
    const auto stats = manager->GetEquippedSystemUpgrade();
    ASSERT_EQ(stats.size(), 2u);
    // One upgrade adds 0.4 to the base value of 8.
    EXPECT_FLOAT_EQ(stats[0].originalValue, 8.0f + 0.4f);
    EXPECT_FALSE(manager->isMissleEquipped());
    EXPECT_FALSE(manager->isDroneEquipped());
    // With nothing equipped these getters throw instead of returning an empty result, so callers
    // have to ask isMissleEquipped and the like first.
    EXPECT_THROW((void)manager->GetEquippedMissileUpgrade(), GameLogicException);
    EXPECT_THROW((void)manager->GetEquippedAmmoConfig(), GameLogicException);

    EXPECT_EQ(manager->GetSecondGunConfig().cardID, "doublegun");
    EXPECT_EQ(manager->GetSecondGunUnlockLevel(), 2);
    EXPECT_FALSE(manager->IsSecondGunUnlocked());
    EXPECT_EQ(manager->GetFirstMissileCard().cardID, "singlerocket");
    EXPECT_EQ(manager->GetCardByCacheId("napalmThrower"), &Card("napalmThrower"));
    // A lookup that finds nothing gives null, unlike the getters above.
    EXPECT_EQ(manager->GetCardByCacheId("gunshot"), nullptr); // not in the active set

    const ArmoryManager::ArmoryCardInfo gun = manager->GetEquippedCardInfo(CardType::gun);
    // The base power of 500 plus 250 for the one upgrade. An empty group is no error for this
    // query; its power is 0.
    EXPECT_EQ(gun.Power(), 500 + 250);
    EXPECT_EQ(manager->GetEquippedCardInfo(CardType::missile).Power(), 0);

    std::vector<std::string> unlocked;
    for (const ArmoryCardController* card : manager->GetUnlockedNotMaxedCards())
        unlocked.push_back(card->CardId());
    EXPECT_EQ(unlocked, (std::vector<std::string>{"ciws"}));
    // The card is still unlocked; reaching the highest level alone takes it off the list.
    Record("ciws").currentUpgradeLevel = 19; // its highest level
    EXPECT_TRUE(manager->GetUnlockedNotMaxedCards().empty());
}

TEST_F(ArmoryManagerTest, CardsToUnlockByABaseLevelLeaveOutTheKindsSwitchedOff) {
    // Drones are the only kind switched on here, which is what lets drone1 into the list while
    // helper1 stays out.
    ArmoryRemoteSettings::config.dronesAvailable = true;
    BuildAndInit();
    std::vector<std::string> ids;
    for (const ArmoryCardController* card : manager->GetCardsToUnlockByBaseIndex(2))
        ids.push_back(card->CardId());
    // Base 2: burstgun and drone1 (drones on), not packedrocket (missiles off) or helper1 (off).
    EXPECT_EQ(ids, (std::vector<std::string>{"burstgun", "drone1", "purplebullet"}));
}

TEST_F(ArmoryManagerTest, ForcedUnlocksBelowALevelTouchOnlyTheGivenRecords) {
    ArmoryRemoteSettings::config.missilesAvailable = true;
    BuildAndInit();
    // A full copy, so the forced unlocks can be told apart from the live game; the last check
    // finds the live record still locked.
    GameData copy = data->GameData();
    manager->ForceUnlockCardsBelowLevelNumber(copy, 7);
    // drone1 and helper1 are unlocked as well, although their kinds are not switched on in this
    // test.
    for (const char* id : {"doublegun", "spreadgun", "burstgun", "packedrocket", "drone1", "helper1"})
        EXPECT_TRUE(copy.armoryData.FindCardData(id)->isUnlocked) << id;
    // continuousLaser needs mission 8, just above the given 7, so it stays locked.
    for (const char* id : {"continuousLaser", "bluebullet", "gunshot"})
        EXPECT_FALSE(copy.armoryData.FindCardData(id)->isUnlocked) << id;
    EXPECT_FALSE(Record("doublegun").isUnlocked);
}
