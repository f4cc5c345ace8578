#include "game/records/ArmoryData.h"

namespace {

// Position of the card in ArmoryCardIds, or ArmoryCardIds.size() when it has no slot.
std::size_t CardSlot(std::string_view cardId) {
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i)
        if (ArmoryCardIds[i] == cardId) return i;
    return ArmoryCardIds.size();
}

} // namespace

CardData* ArmoryData::FindCardData(std::string_view cardId) {
    const std::size_t slot = CardSlot(cardId);
    return slot < ArmoryCardIds.size() ? &CardAt(slot) : nullptr;
}

const CardData* ArmoryData::FindCardData(std::string_view cardId) const {
    const std::size_t slot = CardSlot(cardId);
    return slot < ArmoryCardIds.size() ? &CardAt(slot) : nullptr;
}
