#pragma once

// The configuration asset of one armory card (assets/armory/cards/<cardID>.json) and the rules
// computed from it alone: the unlock level, the stats per level, the upgrade prices, the highest
// level and the power. Read-only at run time; the armory hands it out as a shared asset.
//
// Every rule reads the remote switches when it is asked, so a rule answers for the switches of
// the moment (premium-currency purchase, the card system, missiles and consumable missiles).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonFields.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/core/GameTypes.h"
#include "game/records/ArmoryRecords.h"

// The strategy layer's kinds of building; a card names the one that may unlock it.
enum class StrategyBuildingType : int;

// One upgradable stat of a card.
struct UpgradeFeature {
    std::string name; // localization term of the label
    std::string icon; // sprite
    float startValue = 0.0f;
    float valueIncrement = 0.0f;           // per level while the card system is off
    float valueIncrementCardSystem = 0.0f; // per level while the card system is on
    float valueDisplayMultiplyFactor = 1.0f;
    float valueDisplayOffset = 0.0f;

    // The translated label.
    std::string Name() const;

    static constexpr auto Fields() {
        return engine::JsonFields<UpgradeFeature>(
            "UpgradeFeature", engine::Field("name", &UpgradeFeature::name),
            engine::Field("icon", &UpgradeFeature::icon),
            engine::Field("startValue", &UpgradeFeature::startValue),
            engine::Field("valueIncrement", &UpgradeFeature::valueIncrement),
            engine::Field("valueIncrementCardSystem", &UpgradeFeature::valueIncrementCardSystem),
            engine::Field("valueDisplayMultiplyFactor", &UpgradeFeature::valueDisplayMultiplyFactor),
            engine::Field("valueDisplayOffset", &UpgradeFeature::valueDisplayOffset));
    }
};

// The price curve of a card's upgrades, in coins and in gold bars. The getters answer the gold
// values while upgrades are paid in gold bars (shouldUpdateWithPremiumCurrency), else the coin
// values; every price and level rule reads them.
struct UpgradePriceConfig {
    enum class ProgressionType { linear = 0, quadratic = 1 };

    CurrencyType UpgradeCurrencyType = CurrencyType::Coin;
    ProgressionType progressionType = ProgressionType::linear;
    int startPrice = 0;
    int priceIncrement = 0;
    int maxUpgradeLevel = 0;           // card system off; -1 = no limit
    int maxUpgradeLevelCardSystem = 0; // card system on; -1 = no limit
    ProgressionType goldProgressionType = ProgressionType::linear;
    int goldStartPrice = 0;
    int goldPriceIncrement = 0;
    int goldMaxUpgradeLevel = 0;
    int goldMaxUpgradeLevelCardSystem = 0;

    // Premium-currency purchase is on and upgrades are priced in gold bars.
    bool shouldUpdateWithPremiumCurrency() const;
    ProgressionType ProgressionTypeGetter() const;
    int StartPrice() const;
    int PriceIncrement() const;
    int MaxUpgradeLevel() const;
    int MaxUpgradeLevelCardSystem() const;

    // What reaching `level` costs: linear start + inc × (level − 1); quadratic start + the
    // bracket level² × inc/2 + inc/2 × level computed in single precision and truncated toward
    // zero; 0 for another curve. A price beyond int saturates at the int limits.
    int PriceOfLevel(int level) const;
    // The highest level under the card-system switch; -1 for no limit.
    int HighestLevel() const;

    static constexpr auto Fields() {
        return engine::JsonFields<UpgradePriceConfig>(
            "UpgradePriceConfig",
            engine::Field("UpgradeCurrencyType", &UpgradePriceConfig::UpgradeCurrencyType),
            engine::Field("progressionType", &UpgradePriceConfig::progressionType),
            engine::Field("startPrice", &UpgradePriceConfig::startPrice),
            engine::Field("priceIncrement", &UpgradePriceConfig::priceIncrement),
            engine::Field("maxUpgradeLevel", &UpgradePriceConfig::maxUpgradeLevel),
            engine::Field("maxUpgradeLevelCardSystem", &UpgradePriceConfig::maxUpgradeLevelCardSystem),
            engine::Field("goldProgressionType", &UpgradePriceConfig::goldProgressionType),
            engine::Field("goldStartPrice", &UpgradePriceConfig::goldStartPrice),
            engine::Field("goldPriceIncrement", &UpgradePriceConfig::goldPriceIncrement),
            engine::Field("goldMaxUpgradeLevel", &UpgradePriceConfig::goldMaxUpgradeLevel),
            engine::Field("goldMaxUpgradeLevelCardSystem",
                          &UpgradePriceConfig::goldMaxUpgradeLevelCardSystem));
    }
};

class CardConfig {
public:
    enum class CardType { gun = 0, missile = 1, bullet = 2, drone = 3, helper = 4 };

    // One stat at one level: the value the game uses and the value the popup shows.
    struct FeatureValues {
        float originalValue = 0.0f;
        float displayValue = 0.0f;
        bool operator==(const FeatureValues&) const = default;
    };

    static constexpr const char* AssetFolder = "armory/cards";

    // Authored
    std::string cardID;
    CardType cardType = CardType::gun;
    std::string name;        // term of the display name
    std::string description; // term of the description
    std::string prefab;      // template of the equipment the battle builds
    std::string icon;        // sprite
    bool hasInformativeHelperIcon = false;
    std::string informativeHelperIcon; // sprite
    bool onlyPurchaseUnlock = false;   // unlocked through the shop only
    bool rvTryAccessible = false;      // may be tried for free after a rewarded video
    TemporaryEquipmentType temporaryEquipmentType = TemporaryEquipmentType::Timed;
    int secondsToTry = 60;
    int numberOfBattlesToTry = 2;
    bool rvUnlockable = false;
    int unlockRequiredRvAmount = 0;
    int unlockRequiredBase = 0;  // home-base level (from 0) while the base system is on
    int unlockRequiredLevel = 0; // mission level otherwise
    int unlockRequiredLevel_consumableMissiles = -1;
    StrategyBuildingType unlockRequiredBuilding{};
    int unlockRequiredBuildingLevel = 0;
    CurrencyType purchaseCurrencyType = CurrencyType::Coin;
    int purchaseCost = 0;
    int purchaseCostGold = 0;
    std::vector<UpgradeFeature> upgradeFeatures; // battle code reads them by position
    UpgradePriceConfig upgradePriceConfig;
    std::vector<CardSkinConfig> cardSkinConfigs;

    // Power
    int InitialPower() const { return initialPower; }
    void SetInitialPower(int value) { initialPower = value; }
    int PerUpgradePower() const { return perUpgradePower; }
    void SetPerUpgradePower(int value) { perUpgradePower = value; }

    // Texts
    std::string Name() const;
    std::string Description() const;

    // Rules
    // purchaseCostGold for a gold-priced card while premium-currency purchase is on, else purchaseCost.
    int PurchaseCost() const;
    // Priced in gold bars and premium-currency purchase on.
    bool IsPurchasedWithGold() const;
    // unlockRequiredLevel_consumableMissiles while missiles and consumable missiles are both on
    // and it is not -1, else unlockRequiredLevel.
    int GetUnlockRequiredLevel() const;
    // One pair per stat, in order, at `level`.
    std::vector<FeatureValues> GetFeatureValuesForUpgrade(int level) const;
    FeatureValues GetFeatureValue(std::size_t featureIndex, int level) const;
    int GetPower(int level) const;

    // Loading: the asset named "armory/cards/<cardId>". A missing file, a value of the wrong type
    // or an id that is not the file's name or names no saved card slot is an error naming the asset.
    static engine::Result<std::shared_ptr<const CardConfig>> Load(std::string_view cardId);
    static engine::Result<CardConfig> FromJson(const engine::Json& json, std::string_view assetName);

    static constexpr auto Fields() {
        return engine::JsonFields<CardConfig>(
            "CardConfig", engine::Field("cardID", &CardConfig::cardID),
            engine::Field("cardType", &CardConfig::cardType), engine::Field("name", &CardConfig::name),
            engine::Field("description", &CardConfig::description),
            engine::Field("prefab", &CardConfig::prefab), engine::Field("icon", &CardConfig::icon),
            engine::Field("hasInformativeHelperIcon", &CardConfig::hasInformativeHelperIcon),
            engine::Field("informativeHelperIcon", &CardConfig::informativeHelperIcon),
            engine::Field("onlyPurchaseUnlock", &CardConfig::onlyPurchaseUnlock),
            engine::Field("rvTryAccessible", &CardConfig::rvTryAccessible),
            engine::Field("temporaryEquipmentType", &CardConfig::temporaryEquipmentType),
            engine::Field("secondsToTry", &CardConfig::secondsToTry),
            engine::Field("numberOfBattlesToTry", &CardConfig::numberOfBattlesToTry),
            engine::Field("rvUnlockable", &CardConfig::rvUnlockable),
            engine::Field("unlockRequiredRvAmount", &CardConfig::unlockRequiredRvAmount),
            engine::Field("unlockRequiredBase", &CardConfig::unlockRequiredBase),
            engine::Field("unlockRequiredLevel", &CardConfig::unlockRequiredLevel),
            engine::Field("unlockRequiredLevel_consumableMissiles",
                          &CardConfig::unlockRequiredLevel_consumableMissiles),
            engine::Field("unlockRequiredBuilding", &CardConfig::unlockRequiredBuilding),
            engine::Field("unlockRequiredBuildingLevel", &CardConfig::unlockRequiredBuildingLevel),
            engine::Field("purchaseCurrencyType", &CardConfig::purchaseCurrencyType),
            engine::Field("purchaseCost", &CardConfig::purchaseCost),
            engine::Field("purchaseCostGold", &CardConfig::purchaseCostGold),
            engine::Field("upgradeFeatures", &CardConfig::upgradeFeatures),
            engine::Field("upgradePriceConfig", &CardConfig::upgradePriceConfig),
            engine::Field("cardSkinConfigs", &CardConfig::cardSkinConfigs),
            engine::Field("InitialPower", &CardConfig::initialPower),
            engine::Field("PerUpgradePower", &CardConfig::perUpgradePower));
    }

private:
    int initialPower = 500;
    int perUpgradePower = 1000;
};

// The name of the kind ("gun", "missile", ...); "bullet" for a value outside the five, as the
// armory treats such a card.
const char* CardTypeName(CardConfig::CardType type);

// A power in the "#,##0" form: thousands separated by commas, no decimals.
std::string PowerText(int power);

// Rules of the card system that depend on the level alone.
namespace CardRules {
// Copies needed to reach `level`: 3 below 2, 5 × level − 5 up to 10, 50 beyond.
int RequiredCardsForUpgrade(int level);
// The range [low, high) of the copies a card reward grants at `currentUpgradeLevel`: 4 to 6 at
// level 0, else from the copies R of the next level max(3, ⌊0.2 R⌋) to max(6, ⌊0.3 R⌋) (the
// products in single precision).
struct CopiesRange {
    int low = 0;
    int high = 0; // excluded
};
CopiesRange RewardCopiesRange(int currentUpgradeLevel);
} // namespace CardRules
