/*
 * Checks the card rules without a scene: upgrade prices, level limits, copy counts, stats, unlock
 * levels and power. Most tests fill a config by hand and flip the static remote switches to see
 * which of its parallel values is chosen. The last two load the bundled card assets and feed in
 * broken ones, checking that errors say what is wrong and where. Price expectations are exact,
 * including float truncation and clamping at the int limits.
 */
#include "game/armory/cards/CardConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/json/JsonSerializer.h"
#include "game/armory/scene/ArmoryScene.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/records/ArmoryData.h"

using Brevanta::Armory::ArmoryRemoteSettings;
using Brevanta::CardSystem::CardSystemRemoteSettings;
using Progression = UpgradePriceConfig::ProgressionType;

namespace {

// Resets the switches both before and after a test, since they are static and shared with other
// tests in the same program.
class CardRulesTest : public ::testing::Test {
protected:
    CardRulesTest() { Reset(); }
    ~CardRulesTest() override { Reset(); }
    static void Reset() {
        ArmoryRemoteSettings::config = {};
        CardSystemRemoteSettings::config = {};
    }
};

// The arguments are positional, the coin curve first and then the gold curve. The upgrade currency
// and the level limits keep their defaults.
UpgradePriceConfig Prices(Progression coin, int start, int inc, Progression gold, int goldStart,
                          int goldInc) {
    UpgradePriceConfig prices;
    prices.progressionType = coin;
    prices.startPrice = start;
    prices.priceIncrement = inc;
    prices.goldProgressionType = gold;
    prices.goldStartPrice = goldStart;
    prices.goldPriceIncrement = goldInc;
    return prices;
}

// The quadratic bracket as the price rule computes it: single precision, truncated toward zero.
int QuadraticInFloat(int start, int inc, int level) {
    const float l = static_cast<float>(level);
    // Multiplying by half the increment gives inc × L × (L + 1) / 2 in two float products. For inc
    // 50 and level 3 that is 225 + 75 = 300.
    const float half = static_cast<float>(inc) * 0.5f;
    // The start price is added as an integer after truncation, so it takes no part in the float
    // rounding. Keep this order of operations, as another one could round differently.
    return start + static_cast<int>(l * l * half + half * l);
}

} // namespace

TEST_F(CardRulesTest, PricesFollowTheLinearAndQuadraticCurvesOfTheChosenCurrency) {
    UpgradePriceConfig prices = Prices(Progression::linear, 100, 50, Progression::quadratic, 100, 50);
    struct Case {
        int level;
        int linear;
        int quadratic;
    };
    // Linear is 100 + 50 × (L − 1), so level 0 falls below the start price at 50. Quadratic is 100
    // + 25 × L × (L + 1): level 10 gives 100 + 2750 = 2850.
    constexpr Case cases[] = {{1, 100, 150}, {2, 150, 250}, {3, 200, 400}, {0, 50, 100}, {10, 550, 2850}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        prices.UpgradeCurrencyType = CurrencyType::Coin;
        EXPECT_EQ(prices.PriceOfLevel(c.level), c.linear);
        // Gold upgrades read the gold curve only while premium-currency purchase is on.
        prices.UpgradeCurrencyType = CurrencyType::GoldBar;
        ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = false;
        // With the switch off a gold upgrade falls back to the coin curve, so the linear price is
        // expected again.
        EXPECT_EQ(prices.PriceOfLevel(c.level), c.linear);
        ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
        EXPECT_EQ(prices.PriceOfLevel(c.level), c.quadratic);
        ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = false;
    }
    prices.progressionType = static_cast<Progression>(7);
    prices.UpgradeCurrencyType = CurrencyType::Coin;
    // A progression value that names no curve prices at 0 instead of failing.
    EXPECT_EQ(prices.PriceOfLevel(3), 0);
}

TEST_F(CardRulesTest, QuadraticPricesAreComputedInSinglePrecisionAndTruncatedTowardZero) {
    // Increments whose half-step products no float holds exactly: the price is the float one,
    // not the exact integer inc × L × (L + 1) / 2.
    int checked = 0;
    // Searches for levels where float and exact results differ and stops after six such cases; the
    // step of 37 spreads the samples.
    for (int inc : {3, 7, 101, 333, 999})
        for (int level = 1000; level < 6000 && checked < 6; level += 37) {
            // Computed in 64 bits, because 999 × 5000 × 5001 / 2 is already far beyond int.
            const std::int64_t exact = static_cast<std::int64_t>(inc) * level * (level + 1) / 2;
            const std::int64_t inFloat = QuadraticInFloat(0, inc, level);
            // Equal results could not tell the two methods apart, and prices beyond int belong to
            // the saturation test, so both are skipped.
            if (exact == inFloat || exact > std::numeric_limits<int>::max()) continue;
            SCOPED_TRACE(testing::Message() << "inc " << inc << " level " << level);
            const UpgradePriceConfig prices =
                Prices(Progression::quadratic, 20, inc, Progression::linear, 0, 0);
            EXPECT_EQ(prices.PriceOfLevel(level), 20 + inFloat);
            ++checked;
        }
    // Guards against a search that finds no differing level, which would let the test pass without
    // comparing anything.
    EXPECT_GT(checked, 0);
    // A negative bracket truncates toward zero too: −2.5 × ... gives the float's integer part.
    const UpgradePriceConfig negative = Prices(Progression::quadratic, 1000, -3, Progression::linear, 0, 0);
    // Here the bracket is −1.5 × 4 − 1.5 × 2 = −9, so the price is 991.
    EXPECT_EQ(negative.PriceOfLevel(2), 1000 + QuadraticInFloat(0, -3, 2));
}

TEST_F(CardRulesTest, PricesBeyondIntSaturateInsteadOfOverflowing) {
    const UpgradePriceConfig quadratic =
        Prices(Progression::quadratic, 0, 1000000, Progression::linear, 0, 0);
    // The bracket is about 5 × 10^15, far above the int range, and must stop at the maximum rather
    // than wrap to a negative price.
    EXPECT_EQ(quadratic.PriceOfLevel(100000), std::numeric_limits<int>::max());
    const UpgradePriceConfig linear =
        Prices(Progression::linear, 2000000000, 2000000000, Progression::linear, 0, 0);
    // Level 3 would be 2,000,000,000 + 2 × 2,000,000,000 = 6,000,000,000, more than an int holds.
    EXPECT_EQ(linear.PriceOfLevel(3), std::numeric_limits<int>::max());
    const UpgradePriceConfig falling = Prices(Progression::linear, 0, -2000000000, Progression::linear, 0, 0);
    // The lower end is clamped as well: three steps of −2,000,000,000 come to −6,000,000,000.
    EXPECT_EQ(falling.PriceOfLevel(4), std::numeric_limits<int>::min());
}

TEST_F(CardRulesTest, TheHighestLevelFollowsTheCardSystemAndTheGoldSwitchAndMinusOneHasNoLimit) {
    // Four different limits make the chosen one visible. The card-system switch picks between the
    // plain and the CardSystem fields, and the gold fields are used only for a gold upgrade with
    // premium purchase on.
    UpgradePriceConfig prices;
    prices.maxUpgradeLevel = 19;
    prices.maxUpgradeLevelCardSystem = 14;
    prices.goldMaxUpgradeLevel = 9;
    prices.goldMaxUpgradeLevelCardSystem = -1;
    prices.UpgradeCurrencyType = CurrencyType::GoldBar;
    // The currency is gold, but with premium purchase off the coin limit of 19 applies.
    EXPECT_EQ(prices.HighestLevel(), 19);
    CardSystemRemoteSettings::config.cardSystemAvailable = true;
    EXPECT_EQ(prices.HighestLevel(), 14);
    ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
    // −1 comes back unchanged and means no limit, so code that compares levels with this result
    // must test for it first.
    EXPECT_EQ(prices.HighestLevel(), -1);
    CardSystemRemoteSettings::config.cardSystemAvailable = false;
    EXPECT_EQ(prices.HighestLevel(), 9);
}

TEST_F(CardRulesTest, CopiesPerLevelAndRewardCopiesFollowTheTables) {
    struct Case {
        int level;
        int copies;
    };
    // Levels 0 and 1 both need 3 copies. From level 2 the need is 5 × (L − 1), so level 10 needs
    // 45, and it stays at 50 from level 11 on.
    constexpr Case copies[] = {{0, 3}, {1, 3}, {2, 5}, {3, 10}, {10, 45}, {11, 50}, {20, 50}, {100, 50}};
    for (const Case& c : copies) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CardRules::RequiredCardsForUpgrade(c.level), c.copies);
    }
    struct Range {
        int currentLevel;
        int low;
        int high;
    };
    // R = 5 (level 1 → 2), 25 (5 → 6), 45 (9 → 10), 50 (10 → 11).
    constexpr Range ranges[] = {{0, 4, 7}, {1, 3, 6}, {5, 5, 7}, {9, 9, 13}, {10, 10, 15}, {40, 10, 15}};
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.currentLevel);
        const CardRules::CopiesRange range = CardRules::RewardCopiesRange(r.currentLevel);
        EXPECT_EQ(range.low, r.low);
        EXPECT_EQ(range.high, r.high);
    }
}

TEST_F(CardRulesTest, StatsUnlockLevelPurchaseCostAndPowerOfAConfig) {
    CardConfig config;
    // The numbers are the base value, the step per level, the card-system step, the display factor
    // and the display offset, as the checks below use them.
    config.upgradeFeatures.push_back({"Stats/Fire Rate", "", 8.0f, 0.4f, 0.6f, 2.0f, 1.0f});
    config.upgradeFeatures.push_back({"Stats/Damage", "", 10.0f, 2.0f, 3.0f, 1.0f, 0.0f});
    const auto level3 = config.GetFeatureValuesForUpgrade(3);
    ASSERT_EQ(level3.size(), 2u);
    EXPECT_FLOAT_EQ(level3[0].originalValue, 8.0f + 0.4f * 3.0f);
    // The shown value is offset + factor × original: 1 + 2 × 9.2 = 19.4 at level 3.
    EXPECT_FLOAT_EQ(level3[0].displayValue, 1.0f + 2.0f * (8.0f + 0.4f * 3.0f));
    EXPECT_FLOAT_EQ(level3[1].originalValue, 16.0f);
    CardSystemRemoteSettings::config.cardSystemAvailable = true;
    // With the card system on the second step applies: 10 + 3 × 3 = 19 instead of 10 + 2 × 3 = 16.
    EXPECT_FLOAT_EQ(config.GetFeatureValuesForUpgrade(3)[1].originalValue, 19.0f);

    config.unlockRequiredLevel = 7;
    config.unlockRequiredLevel_consumableMissiles = 3;
    EXPECT_EQ(config.GetUnlockRequiredLevel(), 7);
    ArmoryRemoteSettings::config.missilesAvailable = true;
    EXPECT_EQ(config.GetUnlockRequiredLevel(), 7); // consumable missiles off
    ArmoryRemoteSettings::config.consumableMissiles = true;
    // The consumable-missile unlock level takes over once both missile switches are on.
    EXPECT_EQ(config.GetUnlockRequiredLevel(), 3);
    config.unlockRequiredLevel_consumableMissiles = -1;
    // −1 marks the special level as unset, so the ordinary level 7 applies even with both switches
    // on.
    EXPECT_EQ(config.GetUnlockRequiredLevel(), 7);

    config.purchaseCost = 400;
    config.purchaseCostGold = 20;
    config.purchaseCurrencyType = CurrencyType::GoldBar;
    // As with upgrades, a gold price counts only while premium purchase is on; until then the card
    // costs its ordinary 400.
    EXPECT_EQ(config.PurchaseCost(), 400);
    ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable = true;
    EXPECT_EQ(config.PurchaseCost(), 20);

    EXPECT_EQ(config.GetPower(0), 500);
    EXPECT_EQ(config.GetPower(4), 4500);
    EXPECT_EQ(PowerText(1234567), "1,234,567");
    EXPECT_EQ(PowerText(999), "999");
    // The sign is not counted as a digit when grouping, so the comma still falls three digits from
    // the right.
    EXPECT_EQ(PowerText(-4500), "-4,500");
}

TEST_F(CardRulesTest, EveryCardAssetLoadsUnderItsSavedSlotWithTheBundledSets) {
    auto scene = ArmorySceneConfig::Load();
    // Value may be read only from a successful result, so a load failure ends the test here with
    // its message.
    ASSERT_TRUE(scene.Ok()) << scene.ErrorMessage();
    auto cards = ArmoryScene::LoadCards(scene.Value());
    ASSERT_TRUE(cards.Ok()) << cards.ErrorMessage();
    std::set<std::string> ids;
    std::set<int> kinds;
    // Each flag records that at least one bundled card uses a given feature, so the asset set
    // keeps covering those paths.
    bool gold = false, onlyShop = false, videoUnlock = false, timedTry = false, battleTry = false,
         quadratic = false, linear = false, noLimit = false;
    for (const auto& card : cards.Value()) {
        ids.insert(card->cardID);
        kinds.insert(static_cast<int>(card->cardType));
        EXPECT_FALSE(card->upgradeFeatures.empty()) << card->cardID;
        gold |= card->purchaseCurrencyType == CurrencyType::GoldBar ||
                card->upgradePriceConfig.UpgradeCurrencyType == CurrencyType::GoldBar;
        onlyShop |= card->onlyPurchaseUnlock;
        videoUnlock |= card->rvUnlockable && card->unlockRequiredRvAmount > 0;
        timedTry |= card->rvTryAccessible && card->temporaryEquipmentType == TemporaryEquipmentType::Timed;
        battleTry |=
            card->rvTryAccessible && card->temporaryEquipmentType == TemporaryEquipmentType::BattleLimited;
        quadratic |= card->upgradePriceConfig.progressionType == Progression::quadratic;
        linear |= card->upgradePriceConfig.progressionType == Progression::linear;
        noLimit |= card->upgradePriceConfig.maxUpgradeLevel == -1;
        // Only the starters are free at level 0.
        if (card->unlockRequiredLevel == 0) {
            EXPECT_EQ(card->unlockRequiredBase, 0) << card->cardID;
        }
    }
    // The equal count together with the lookup of each known id below proves that the loaded ids
    // are exactly the saved slots, with none extra and none absent.
    EXPECT_EQ(ids.size(), ArmoryCardIds.size());
    for (std::string_view id : ArmoryCardIds)
        EXPECT_TRUE(ids.count(std::string(id))) << id;
    // All five card kinds must occur among the assets.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(gold && onlyShop && videoUnlock && timedTry && battleTry && quadratic && linear && noLimit);
}

TEST_F(CardRulesTest, BrokenCardAssetsAreRefusedWithTheAssetAndTheProblemNamed) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each case breaks one thing. The second and third use a valid id so that the reported problem
    // is the kind or the cost and not the id.
    const Case cases[] = {
        {R"({"cardID": "laser"})", "'laser' has no saved record slot"},
        {R"({"cardID": "ciws", "cardType": 9})", "cardType 9 is not a card kind"},
        {R"({"cardID": "ciws", "purchaseCost": "a lot"})", "purchaseCost"},
        {R"([1, 2])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto config = CardConfig::FromJson(engine::Json::parse(c.json), "armory/cards/test");
        ASSERT_FALSE(config.Ok());
        // Searches for parts of the message, so the wording around the asset path and the problem
        // may change freely.
        EXPECT_NE(config.ErrorMessage().find("armory/cards/test"), std::string::npos)
            << config.ErrorMessage();
        EXPECT_NE(config.ErrorMessage().find(c.expected), std::string::npos) << config.ErrorMessage();
    }
    // An id without an asset must give an error result that names the path it tried, not throw.
    auto missing = CardConfig::Load("nocard");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("armory/cards/nocard"), std::string::npos);

    ArmorySceneConfig scene;
    // Both ids are real cards, but a drone does not belong in a gun set, so the load must fail and
    // name the set, the card and its kind.
    scene.newGunsSet1 = {"ciws", "drone1"};
    auto wrongKind = ArmoryScene::LoadCards(scene);
    ASSERT_FALSE(wrongKind.Ok());
    EXPECT_NE(wrongKind.ErrorMessage().find("newGunsSet1: 'drone1' is a drone card"), std::string::npos)
        << wrongKind.ErrorMessage();
}
