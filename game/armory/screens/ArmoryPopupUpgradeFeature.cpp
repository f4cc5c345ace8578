/*
 * Fills one stat row of the card popup from a card's config and its saved upgrade level.
 * UpdateState reads everything afresh and keeps nothing, so the row shows an upgrade only after it
 * is called again.
 */
#include "game/armory/screens/ArmoryPopupUpgradeFeature.h"

#include <array>
#include <charconv>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/core/localization/ScriptLocalization.h"

namespace {

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

} // namespace

std::string ArmoryPopupUpgradeFeature::GeneralText(float value) {
    std::array<char, 32> buffer{};
    // to_chars writes no terminating zero, so the string is built from the range it filled; 32
    // characters hold the shortest form of any float.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

void ArmoryPopupUpgradeFeature::UpdateState(const ArmoryCardController& card, int featureIndex) {
    const CardConfig& config = *card.cardConfig;
    const auto index = static_cast<std::size_t>(featureIndex);
    const int level = card.cardData().currentUpgradeLevel;
    // A negative index becomes a huge unsigned one, so at() throws instead of reading outside the
    // list.
    SetText(upgradeFeatureNameText, config.upgradeFeatures.at(index).Name());
    SetText(upgradeCurrentValueText, GeneralText(config.GetFeatureValue(index, level).displayValue));
    const bool max = card.ComputeIsMaxLevel();
    // There is no level + 1 to ask for at the highest level; the old text stays, hidden with its
    // container.
    if (!max)
        SetText(upgradeNextValueText, GeneralText(config.GetFeatureValue(index, level + 1).displayValue));
    SetActive(nextUpgradeValueContainer, !max);
    SetActive(maxUpgradeValueContainer, max);
}
