/*
 * Ties card ids to slots of the fixed record array and to JSON keys, so a card's record can be
 * found, saved and loaded by name. The position in ArmoryCardIds is the slot in each case, and the
 * JSON side appends the suffix to the id to form the key.
 */
#include "game/armory/ArmoryData.h"

#include <string>

#include "engine/json/JsonSerializer.h"

namespace {

constexpr std::string_view CardDataSuffix = "_data";

std::string CardFieldName(std::string_view cardId) {
    std::string name;
    name.reserve(cardId.size() + CardDataSuffix.size());
    name.append(cardId).append(CardDataSuffix);
    return name;
}

// Position of the card in ArmoryCardIds, or ArmoryCardIds.size() when it has no slot.
std::size_t CardSlot(std::string_view cardId) {
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i)
        if (ArmoryCardIds[i] == cardId) return i;
    return ArmoryCardIds.size();
}

} // namespace

CardData* ArmoryData::FindCardData(std::string_view cardId) {
    const std::size_t slot = CardSlot(cardId);
    // cards has as many elements as ArmoryCardIds, so the not-found index fails this test and
    // gives nullptr.
    return slot < cards.size() ? &cards[slot] : nullptr;
}

const CardData* ArmoryData::FindCardData(std::string_view cardId) const {
    const std::size_t slot = CardSlot(cardId);
    return slot < cards.size() ? &cards[slot] : nullptr;
}

void ArmoryData::WriteCards(const ArmoryData& armory, engine::Json& object) {
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i)
        object[CardFieldName(ArmoryCardIds[i])] = engine::ToJson(armory.cards[i]);
}

void ArmoryData::ReadCards(ArmoryData& armory, const engine::Json& object, engine::JsonReader& reader) {
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i)
        reader.ReadKey(object, CardFieldName(ArmoryCardIds[i]), armory.cards[i]);
}

CardData* ArmoryData::FindCardByFieldName(ArmoryData& armory, std::string_view fieldName) {
    // This test also keeps the subtraction below from wrapping. For "ciws_data", 9 - 5 leaves the
    // 4 characters of "ciws".
    if (!fieldName.ends_with(CardDataSuffix)) return nullptr;
    return armory.FindCardData(fieldName.substr(0, fieldName.size() - CardDataSuffix.size()));
}
