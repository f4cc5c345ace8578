/*
 * Drives the button area of an armory card in a built scene and checks which version it shows,
 * which of its buttons take a tap, and what a tap does to the coins, the gold and the saved
 * record. The tests edit records, switches and currency directly, then redraw the card and read
 * the area, click it, or call its handlers. A fake home screen can hold currency flights, which
 * separates what happens at the tap, during the count and at the landing. The table test changes
 * switches between redraws; the others that need a switch set it before BuildAndInit.
 */
#include "game/armory/cards/CardUpgradeButton.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/records/ArmoryData.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;
using Version = CardUpgradeButton::Version;

namespace {

// Keeps the flight so the test decides when it lands.
class HeldFlights final : public IArmoryHomeScreen {
public:
    // The start callback runs before the flight is moved into the list, since the flight must not
    // be read after the move. Either callback may be empty, so both are tested before being
    // called.
    void FlyCurrencyIcons(CurrencyFlight flight) override {
        if (flight.onStart) flight.onStart();
        held.push_back(std::move(flight));
    }
    void Land() {
        for (CurrencyFlight& flight : held)
            if (flight.onComplete) flight.onComplete();
        // Emptied after the callbacks, so a second landing does not complete the same flight
        // twice.
        held.clear();
    }
    std::vector<CurrencyFlight> held;
};

class CardUpgradeButtonTest : public ArmoryTest {
protected:
    CardUpgradeButton& Area(const std::string& id) { return *Card(id).cardUpgradeButton.Get(); }
    // Asks about the whole hierarchy, so a button that is active itself but sits in an inactive
    // container counts as hidden.
    static bool Shown(const engine::Handle<engine::Button>& button) {
        return button->Owner().ActiveInHierarchy();
    }
    // Stricter than Shown: with 399 coins for a price of 400 the purchase button is shown but does
    // not take a tap.
    static bool Takes(const engine::Handle<engine::Button>& button) {
        return button->Owner().ActiveInHierarchy() && button->IsInteractable();
    }
    // The tests write to records directly, so the card has to be redrawn before its area is read
    // or clicked.
    void Redraw(const std::string& id) { Card(id).UpdateCard(); }
};

} // namespace

TEST_F(CardUpgradeButtonTest, EachCardStateShowsItsVersion) {
    struct Case {
        const char* name;
        const char* card;
        // Runs on a default-constructed record, so a case sets only what differs from a new card.
        std::function<void(CardData&)> record;
        std::function<void()> switches;
        int coins;
        int gold;
        Version version;
        bool takesTap; // the version's own button
    };
    const auto unlocked = [](CardData& d) { d.isUnlocked = true; };
    const auto owned = [](CardData& d) {
        d.isUnlocked = true;
        d.isPurchased = true;
    };
    const auto none = [] {};
    // Prices are tried at their edges: the doublegun costs 400, so 400 coins take the tap and 399
    // do not, and its first upgrade does the same at 190 and 189. The gold card still takes the
    // tap at 119 gold, because there the answer to too little money is a popup, not a disabled
    // button.
    const Case cases[] = {
        {"locked", "doublegun", [](CardData&) {}, none, 0, 0, Version::Locked, false},
        {"shop only", "bigContinuousLaser", [](CardData&) {}, none, 0, 0, Version::InApp, true},
        {"video unlock", "continuousLaser", [](CardData&) {},
         [] { ArmoryRemoteSettings::config.rvUnlockModeAvailable = true; }, 0, 0, Version::RvUnlock, true},
        {"video unlock off", "continuousLaser", [](CardData&) {}, none, 0, 0, Version::Locked, false},
        {"purchase affordable", "doublegun", unlocked, none, 400, 0, Version::Purchase, true},
        {"purchase too dear", "doublegun", unlocked, none, 399, 0, Version::Purchase, false},
        {"purchase too dear from the map", "doublegun", unlocked,
         [] { ArmoryRemoteSettings::config.cardUpgradeFromMap = true; }, 0, 0, Version::Purchase, false},
        {"gold purchase too dear", "ciwsExplosiveBullets", unlocked,
         [] { ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true; }, 0, 119,
         Version::Purchase, true},
        {"coin purchase too dear with premium on", "doublegun", unlocked,
         [] {
             // With both switches on, the coin button stays visible but disabled, where the map
             // switch alone would put the video button in its place. The 1000 gold do not help
             // with a price in coins.
             ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
             ArmoryRemoteSettings::config.cardUpgradeFromMap = true;
         },
         399, 1000, Version::Purchase, false},
        {"upgrade affordable", "doublegun", owned, none, 190, 0, Version::Upgrade, true},
        {"upgrade too dear", "doublegun", owned, none, 189, 0, Version::Upgrade, false},
        {"upgrade too dear from the map", "doublegun", owned,
         [] { ArmoryRemoteSettings::config.cardUpgradeFromMap = true; }, 0, 0, Version::RvUpgrade, true},
        {"copies missing", "doublegun", owned,
         [] { CardSystemRemoteSettings::config.cardSystemAvailable = true; }, 10000, 0, Version::MissingCards,
         true},
        {"copies enough", "doublegun",
         [](CardData& d) {
             d.isUnlocked = d.isPurchased = true;
             // Exactly the needed count, the same 3 that the case before shows as "0/3", so
             // reaching the need is enough.
             d.collectedCardsAmount = 3;
         },
         [] { CardSystemRemoteSettings::config.cardSystemAvailable = true; }, 10000, 0, Version::Upgrade,
         true},
        {"copies ignored with the card system off", "doublegun", owned, none, 10000, 0, Version::Upgrade,
         true},
        {"max level", "doublegun",
         [](CardData& d) {
             d.isUnlocked = d.isPurchased = true;
             // At this level nothing is left to buy, so even 10000 coins bring no upgrade button.
             d.currentUpgradeLevel = 19;
         },
         none, 10000, 0, Version::Max, false},
    };
    // The scene is built once for the whole table, so each case has to replace what the one before
    // it left in the switches, the record, the coins and the gold.
    BuildAndInit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the case's own switches, or it would wipe them. The redraw comes after
        // all the inputs, so that it sees the complete case.
        ResetSwitches();
        c.switches();
        Record(c.card) = CardData{};
        c.record(Record(c.card));
        SetCoins(c.coins);
        SetGold(c.gold);
        Redraw(c.card);
        CardUpgradeButton& area = Area(c.card);
        EXPECT_EQ(area.ShownVersion(), c.version) << CardUpgradeButton::VersionName(area.ShownVersion());
        switch (c.version) {
        case Version::Purchase:
            EXPECT_TRUE(area.purchaseContainer->ActiveSelf());
            // The video button replaces the coin button only with the map switch on, premium
            // purchase off and fewer coins than the price of 400. The gold case also has 0 coins
            // but goes to the else branch, because its premium switch is on.
            if (ArmoryRemoteSettings::config.cardUpgradeFromMap &&
                !ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable && c.coins < 400) {
                EXPECT_FALSE(Shown(area.purchaseButton));
                EXPECT_TRUE(Shown(area.rvPurchaseButton));
            } else {
                EXPECT_TRUE(Shown(area.purchaseButton));
                EXPECT_FALSE(Shown(area.rvPurchaseButton));
                EXPECT_EQ(Takes(area.purchaseButton), c.takesTap);
            }
            break;
        case Version::Upgrade:
            EXPECT_TRUE(area.coinVersionContainer->ActiveSelf());
            EXPECT_EQ(Takes(area.coinUpgradeButton), c.takesTap);
            EXPECT_EQ(area.coinTexts[0]->GetText(), "190"); // quadratic 150, 40: level 1
            break;
        case Version::MissingCards:
            EXPECT_EQ(area.cardsAmountText->GetText(), "0/3");
            EXPECT_EQ(Takes(area.missingCardButton), c.takesTap);
            break;
        case Version::Locked:
            EXPECT_TRUE(area.disabledContainer->ActiveSelf());
            // The config counts missions from zero and the label from one, so a stored 4 reads
            // "Mission5", without a space.
            EXPECT_EQ(area.unlockRequirementText->GetText(),
                      std::string("Mission") +
                          std::to_string(Card(c.card).cardConfig->unlockRequiredLevel + 1));
            break;
        case Version::RvUnlock:
            EXPECT_EQ(area.rvUnlockProgressText->GetText(), "0/3");
            // The same card shows this container when the video unlock switch is off, so the two
            // versions must exclude each other.
            EXPECT_FALSE(area.disabledContainer->ActiveSelf());
            break;
        // The shop, video upgrade and max cases end here: their version is compared above, and
        // takesTap is not read for them.
        default:
            break;
        }
    }
}

TEST_F(CardUpgradeButtonTest, TheFreeTrialOfferNamesItsBattlesOrItsWholeMinutes) {
    ArmoryRemoteSettings::config.rvTryModeAvailable = true;
    BuildAndInit();
    EXPECT_TRUE(Area("spreadgun").rvTryContainer->ActiveSelf());
    EXPECT_EQ(Area("spreadgun").rvTryText->GetText(), "2 battle free");
    EXPECT_EQ(Area("doubleContinousLaser").rvTryText->GetText(), "10 min free");
    // Seconds are cut down to whole minutes: 90 / 60 gives 1 and 59 / 60 gives 0, so a trial under
    // a minute reads "0 min free".
    for (const auto& [seconds, text] : {std::pair{90, "1 min free"}, std::pair{59, "0 min free"}}) {
        // The init capture copies the value, because a C++17 lambda cannot capture a structured
        // binding by name.
        Override("doubleContinousLaser", [s = seconds](CardConfig& c) { c.secondsToTry = s; });
        Area("doubleContinousLaser").UpdateRvTryInfo();
        EXPECT_EQ(Area("doubleContinousLaser").rvTryText->GetText(), text);
    }
    EXPECT_FALSE(Area("doublegun").rvTryContainer->ActiveSelf()); // not try-accessible
    Card("spreadgun").TemporaryEquipCard(2);
    Area("spreadgun").UpdateRvTryInfo();
    EXPECT_FALSE(Area("spreadgun").rvTryContainer->ActiveSelf()); // on trial
    // No refresh is called after this, unlike after the start of the trial: ending it has to bring
    // the offer back by itself.
    manager->TerminateCardTemporaryEquipment(Card("spreadgun"));
    EXPECT_TRUE(Area("spreadgun").rvTryContainer->ActiveSelf()); // back when the trial ends
}

TEST_F(CardUpgradeButtonTest, APurchaseSpendsThePriceBuysAndEquipsTheCardThenCountsThePriceDown) {
    BuildAndInit();
    HeldFlights flights;
    ArmoryServices::SetHomeScreen(&flights);
    Record("doublegun").isUnlocked = true;
    Record("spreadgun").isUnlocked = true;
    // The price is 900, so 100 coins must remain, which is too few for the other gun's 400 further
    // down.
    SetCoins(1000);
    Redraw("spreadgun");
    // Clicks through the input system instead of calling the handler, so it also proves that the
    // button can be hit and takes taps.
    ASSERT_TRUE(input.ClickWidget(*Area("spreadgun").purchaseButton.Get()));
    EXPECT_EQ(data->GetCoinsAmount(), 100);
    EXPECT_TRUE(Record("spreadgun").isPurchased);
    EXPECT_EQ(EquippedIn(CardConfig::CardType::gun), (std::vector<std::string>{"spreadgun"}));
    // The whole list is compared in order: the purchase is reported before the equip, and an extra
    // event would fail as well.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"GunPurchase", "GunEquip"}));
    // Stops the test on a mismatch, because the next lines index the held flight.
    ASSERT_EQ(flights.held.size(), 1u);
    EXPECT_EQ(flights.held[0].copies, 150);
    EXPECT_FLOAT_EQ(flights.held[0].time, 0.65f);
    EXPECT_GE(flights.held[0].startSize.x, 100.0f);
    EXPECT_LE(flights.held[0].startSize.x, 150.0f);
    // The flight has not landed yet, so the coins, the record and the version change at the tap
    // and do not wait for the icons.
    EXPECT_EQ(Area("spreadgun").ShownVersion(), Version::Upgrade);
    Step(60); // 0.5 s delay and 0.2 s of counting
    EXPECT_EQ(Area("spreadgun").purchaseCoinTexts[0]->GetText(), "0");
    flights.Land();

    // The second gun with too few coins: its button takes no tap and nothing is spent.
    Redraw("doublegun");
    EXPECT_FALSE(input.ClickWidget(*Area("doublegun").purchaseButton.Get()));
    EXPECT_EQ(data->GetCoinsAmount(), 100);
}

TEST_F(CardUpgradeButtonTest, AGoldCardThatCannotBePaidOpensTheNotEnoughPopupAndSpendsNothing) {
    ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
    BuildAndInit();
    SetGold(100);
    // Calls the handler directly, so its own check has to stop the purchase: 100 gold against a
    // price of 120.
    Area("ciwsExplosiveBullets").OnPurchaseButtonClicked();
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"not enough gold"}));
    EXPECT_FALSE(Record("ciwsExplosiveBullets").isPurchased);
    EXPECT_EQ(data->GetGoldsAmount(), 100);
    // Exactly the price is enough and leaves 0.
    SetGold(120);
    Area("ciwsExplosiveBullets").OnPurchaseButtonClicked();
    EXPECT_TRUE(Record("ciwsExplosiveBullets").isPurchased);
    EXPECT_EQ(data->GetGoldsAmount(), 0);
}

TEST_F(CardUpgradeButtonTest, AnUpgradeSpendsThePriceCountsThePaidPriceDownAndThenShowsTheNextPrice) {
    BuildAndInit();
    HeldFlights flights;
    ArmoryServices::SetHomeScreen(&flights);
    SetCoins(1000);
    Redraw("ciws");
    CardUpgradeButton& area = Area("ciws");
    EXPECT_EQ(area.coinTexts[0]->GetText(), "100");
    ASSERT_TRUE(input.ClickWidget(*area.coinUpgradeButton.Get()));
    EXPECT_EQ(data->GetCoinsAmount(), 900);
    EXPECT_EQ(Record("ciws").currentUpgradeLevel, 1);
    ASSERT_EQ(flights.held.size(), 1u);
    EXPECT_FLOAT_EQ(flights.held[0].time, 0.5f);
    // The coins and the level have already changed, but the label still holds the paid price, from
    // which it counts down.
    EXPECT_EQ(area.coinTexts[1]->GetText(), "100");
    Step(15); // the count waits 0.3 s
    EXPECT_EQ(area.coinTexts[1]->GetText(), "100");
    Step(25);
    EXPECT_EQ(area.coinTexts[1]->GetText(), "0");
    flights.Land();
    // The next price appears at the landing; before that the counted label rests at 0. The prices
    // of this card run 100, 160 and 220.
    EXPECT_EQ(area.coinTexts[0]->GetText(), "160");
    EXPECT_EQ(area.coinTexts[1]->GetText(), "160");
    EXPECT_TRUE(Takes(area.coinUpgradeButton));

    // With the null home screen the flight lands at once and the next price shows straight away.
    ArmoryServices::SetHomeScreen(nullptr);
    // The second upgrade costs 160, so 900 coins become 740.
    area.OnCoinButtonClicked();
    Step(60);
    EXPECT_EQ(area.coinTexts[1]->GetText(), "220");
    EXPECT_EQ(data->GetCoinsAmount(), 740);
}

TEST_F(CardUpgradeButtonTest, VideoAndShopButtonsUseTheirPlacementsAndTheShop) {
    ArmoryRemoteSettings::config.cardUpgradeFromMap = true;
    BuildAndInit();
    Area("ciws").OnRvButtonClicked();
    // The record is read only after these frames, which give the video time to report its outcome.
    Step(2);
    EXPECT_EQ(Record("ciws").currentUpgradeLevel, 1);
    Record("doublegun").isUnlocked = true;
    Area("doublegun").OnRvPurchaseButtonClicked();
    Step(2);
    EXPECT_TRUE(Record("doublegun").isPurchased);
    EXPECT_EQ(EquippedIn(CardConfig::CardType::gun), (std::vector<std::string>{"doublegun"}));
    EXPECT_EQ(AdPlacements(), (std::vector<std::string>{"ArmoryItemUpgrade", "ArmoryItemPurchase"}));
    EXPECT_EQ(data->GetCoinsAmount(), 500); // the first save's coins, none spent

    // A skipped video earns nothing, so the level stays at the 1 reached by the first video.
    sdk.SetRewardedVideoOutcome(engine::AdOutcome::Skipped);
    Area("ciws").OnRvButtonClicked();
    Step(2);
    EXPECT_EQ(Record("ciws").currentUpgradeLevel, 1);

    Area("bigContinuousLaser").OnInAppButtonClicked();
    Area("ciws").OnNotEnoughCardsButtonClicked();
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"in-app", "chest row"}));
    // A value outside the enum has to throw instead of yielding some icon. The cast to void drops
    // the result on purpose.
    EXPECT_THROW((void)Area("ciws").GetCurrencyIconTransform(static_cast<CurrencyType>(5)),
                 std::out_of_range);
}

TEST_F(CardUpgradeButtonTest, TheCopiesBarCountsUpToTheRewardAndTurnsFullAtTheNeededCount) {
    CardSystemRemoteSettings::config.cardSystemAvailable = true;
    BuildAndInit();
    ArmoryCardController& ciws = Card("ciws");
    CardUpgradeButton& area = Area("ciws");
    ciws.CollectNewCards(4);
    ciws.DoCardsUnlockedAnimation(0);
    Step(1);
    EXPECT_EQ(ciws.rewardedCardsAmountText->GetText(), "+4");
    // The four collected copies already cover the need of three, but during the animation the area
    // keeps the old version and the old count.
    EXPECT_EQ(area.ShownVersion(), Version::MissingCards);
    EXPECT_EQ(area.cardsAmountText->GetText(), "0/3");
    Step(120); // grow, pause, then a second of counting
    // The count is not capped at the need, so four copies of three read "4/3".
    EXPECT_EQ(area.cardsAmountText->GetText(), "4/3");
    Step(40);
    EXPECT_EQ(area.cardSliderImg->GetColor(), area.fullCardsColor);
}
