/*
 * Loads a card's fixed data from JSON and works out prices, level limits, feature values and power
 * from it. Load reads the asset, FromJson checks it, and the result is handed out as a shared,
 * read-only object. Many getters also consult the remote settings on each call, so their answers
 * can change while the config does not. CardRules depends on the level alone.
 */
#include "game/armory/cards/CardConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/json/JsonSerializer.h"
#include "engine/resources/Resources.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/records/ArmoryData.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;
using Brevanta::CardSystem::CardSystemRemoteSettings;

int SaturatedInt(std::int64_t value) {
    // Out-of-range results stop at the int limits instead of wrapping, so a huge price does not
    // turn negative.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncation toward zero of a single-precision value, held within int (a plain cast of a float
// beyond int is undefined).
std::int64_t TruncatedToward0(float value) {
    // NaN would pass through the clamp, and converting it to an integer is undefined, so it
    // becomes 0.
    if (std::isnan(value)) return 0;
    // Slightly below 2^63, about 9.22e18, so the clamped value fits in 64 bits.
    constexpr float limit = 9.0e18f;
    return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

} // namespace

std::string UpgradeFeature::Name() const {
    return ScriptLocalization::Localize(name);
}

// UpgradePriceConfig

bool UpgradePriceConfig::shouldUpdateWithPremiumCurrency() const {
    // Both conditions are needed: with the remote switch off, even an upgrade set to gold uses the
    // ordinary values. The getters below share this test, so the two sets of numbers are not
    // mixed.
    return ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable &&
           UpgradeCurrencyType == CurrencyType::GoldBar;
}

UpgradePriceConfig::ProgressionType UpgradePriceConfig::ProgressionTypeGetter() const {
    return shouldUpdateWithPremiumCurrency() ? goldProgressionType : progressionType;
}

int UpgradePriceConfig::StartPrice() const {
    return shouldUpdateWithPremiumCurrency() ? goldStartPrice : startPrice;
}

int UpgradePriceConfig::PriceIncrement() const {
    return shouldUpdateWithPremiumCurrency() ? goldPriceIncrement : priceIncrement;
}

int UpgradePriceConfig::MaxUpgradeLevel() const {
    return shouldUpdateWithPremiumCurrency() ? goldMaxUpgradeLevel : maxUpgradeLevel;
}

int UpgradePriceConfig::MaxUpgradeLevelCardSystem() const {
    return shouldUpdateWithPremiumCurrency() ? goldMaxUpgradeLevelCardSystem : maxUpgradeLevelCardSystem;
}

int UpgradePriceConfig::PriceOfLevel(int level) const {
    // The sum is done in 64 bits and narrowed only at the end.
    const std::int64_t start = StartPrice();
    const int inc = PriceIncrement();
    switch (ProgressionTypeGetter()) {
    case ProgressionType::linear:
        // Level 1 costs the start price: with start 100 and increment 10, level 3 costs 100 + 10 *
        // 2 = 120.
        return SaturatedInt(start + static_cast<std::int64_t>(inc) * (static_cast<std::int64_t>(level) - 1));
    case ProgressionType::quadratic: {
        // Adds inc / 2 * (level² + level). With start 100 and increment 10, level 3 adds 45 + 15
        // and costs 160, and level 1 already costs 110.
        const float l = static_cast<float>(level);
        const float half = static_cast<float>(inc) * 0.5f;
        return SaturatedInt(start + TruncatedToward0(l * l * half + half * l));
    }
    }
    // Reached only by a progression value that matches neither case.
    return 0;
}

int UpgradePriceConfig::HighestLevel() const {
    // The card system has its own limit, and each of the two limits again has an ordinary and a
    // gold value.
    return CardSystemRemoteSettings::config.cardSystemAvailable ? MaxUpgradeLevelCardSystem()
                                                                : MaxUpgradeLevel();
}

// CardConfig

std::string CardConfig::Name() const {
    return ScriptLocalization::Localize(name);
}

std::string CardConfig::Description() const {
    return ScriptLocalization::Localize(description);
}

bool CardConfig::IsPurchasedWithGold() const {
    return purchaseCurrencyType == CurrencyType::GoldBar &&
           ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable;
}

int CardConfig::PurchaseCost() const {
    return IsPurchasedWithGold() ? purchaseCostGold : purchaseCost;
}

int CardConfig::GetUnlockRequiredLevel() const {
    const ArmoryRemoteSettings& armory = ArmoryRemoteSettings::config;
    // -1 means that the card has no separate level for consumable missiles, so the normal one
    // applies.
    if (armory.missilesAvailable && armory.consumableMissiles && unlockRequiredLevel_consumableMissiles != -1)
        return unlockRequiredLevel_consumableMissiles;
    return unlockRequiredLevel;
}

CardConfig::FeatureValues CardConfig::GetFeatureValue(std::size_t featureIndex, int level) const {
    // An index beyond the feature list is rejected by at() rather than read.
    const UpgradeFeature& feature = upgradeFeatures.at(featureIndex);
    const float increment = CardSystemRemoteSettings::config.cardSystemAvailable
                                ? feature.valueIncrementCardSystem
                                : feature.valueIncrement;
    FeatureValues values;
    // Level 0 gives the start value. With start 10, increment 2 and level 3 the original is 16; a
    // display offset of 100 and a factor of -1 then show 84.
    values.originalValue = feature.startValue + increment * static_cast<float>(level);
    values.displayValue =
        feature.valueDisplayOffset + feature.valueDisplayMultiplyFactor * values.originalValue;
    return values;
}

std::vector<CardConfig::FeatureValues> CardConfig::GetFeatureValuesForUpgrade(int level) const {
    std::vector<FeatureValues> values;
    values.reserve(upgradeFeatures.size());
    // The results keep the order of upgradeFeatures, so the same index fits both lists.
    for (std::size_t i = 0; i < upgradeFeatures.size(); ++i)
        values.push_back(GetFeatureValue(i, level));
    return values;
}

int CardConfig::GetPower(int level) const {
    // Level 0 gives initialPower. The level is widened before multiplying, so the product cannot
    // overflow int.
    return SaturatedInt(initialPower + static_cast<std::int64_t>(level) * perUpgradePower);
}

engine::Result<CardConfig> CardConfig::FromJson(const engine::Json& json, std::string_view assetName) {
    using R = engine::Result<CardConfig>;
    if (!json.is_object()) return R::Fail(engine::Str("card asset ", assetName, ": not a JSON object"));
    CardConfig config;
    const engine::JsonProblems problems = engine::ApplyJson(json, config);
    // Any problem found while reading fields rejects the whole card; a partly filled config is not
    // returned.
    if (!problems.empty())
        return R::Fail(engine::Str("card asset ", assetName, ":") + engine::Describe(problems));
    const auto& ids = ArmoryCardIds;
    // The ID must be one of the known record IDs, since progress is saved per card.
    if (std::find(ids.begin(), ids.end(), config.cardID) == ids.end())
        return R::Fail(
            engine::Str("card asset ", assetName, ": cardID '", config.cardID, "' has no saved record slot"));
    const int type = static_cast<int>(config.cardType);
    // Helper is the upper bound, so a kind added after it is refused until this test is extended.
    if (type < 0 || type > static_cast<int>(CardType::helper))
        return R::Fail(engine::Str("card asset ", assetName, ": cardType ", type, " is not a card kind"));
    return config;
}

engine::Result<std::shared_ptr<const CardConfig>> CardConfig::Load(std::string_view cardId) {
    using R = engine::Result<std::shared_ptr<const CardConfig>>;
    const std::string assetName = engine::Str(AssetFolder, "/", cardId);
    auto json = engine::Resources::LoadJson(assetName);
    if (!json) return R::Fail(engine::Str("card asset ", assetName, ": ", json.ErrorMessage()));
    auto config = FromJson(json.Value(), assetName);
    if (!config) return R::Fail(config.ErrorMessage());
    // A copied asset that kept its old ID would otherwise be loaded under the wrong name.
    if (config.Value().cardID != cardId)
        return R::Fail(engine::Str("card asset ", assetName, ": cardID '", config.Value().cardID,
                                   "' is not the asset's name"));
    return std::shared_ptr<const CardConfig>(std::make_shared<CardConfig>(std::move(config).Value()));
}

const char* CardTypeName(CardConfig::CardType type) {
    switch (type) {
    case CardConfig::CardType::gun:
        return "gun";
    case CardConfig::CardType::missile:
        return "missile";
    case CardConfig::CardType::drone:
        return "drone";
    case CardConfig::CardType::helper:
        return "helper";
    case CardConfig::CardType::bullet:
        break;
    }
    return "bullet";
}

std::string PowerText(int power) {
    // Widened first, because the smallest int has no positive counterpart in int.
    const std::int64_t value = power;
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in when the digits still to come are a multiple of three, except at the
        // start: 1234567 becomes "1,234,567" and 123 stays as it is.
        if (i > 0 && (n - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return value < 0 ? "-" + text : text;
}

namespace CardRules {

int RequiredCardsForUpgrade(int level) {
    // Levels below 2 cost 3 copies, level 2 costs 5, level 10 costs 45, and from 11 on the cost
    // stays at 50.
    if (level < 2) return 3;
    if (level <= 10) return 5 * level - 5;
    return 50;
}

CopiesRange RewardCopiesRange(int currentUpgradeLevel) {
    // A card still at level 0 gets a fixed range instead of one based on its next cost.
    if (currentUpgradeLevel == 0) return {4, 7};
    const float required = static_cast<float>(RequiredCardsForUpgrade(currentUpgradeLevel + 1));
    // The range is 20 to 30 percent of the next level's cost, cut to whole copies, with floors of
    // 3 and 6. At level 1 the cost is 5, so the floors give 3 to 6; at level 5 it is 25, giving 5
    // to 7; at level 10 it is 50, giving 10 to 15.
    const int low = std::max(3, static_cast<int>(required * 0.2f));
    const int high = std::max(6, static_cast<int>(required * 0.3f));
    return {low, high};
}

} // namespace CardRules
