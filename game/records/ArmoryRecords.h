#pragma once

// Saved records of the armory: one card's record with its skin progress, and one running free
// trial. They are nested in the saved game's armory block (ArmoryData).

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"

namespace Brevanta::Veltrane::Armory {

// Skin progress of one card, kept inside its CardData.
struct SkinData {
    std::string equipedSkin;                // GUID of the worn skin; empty until the default skin is set
    std::vector<std::string> unlockedSkins; // GUIDs, in unlock order
    std::vector<int> skinsWatchedRVAmounts; // videos watched per skin, in the order of the card's skin list

    bool operator==(const SkinData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<SkinData>(
            "SkinData", engine::Field("equipedSkin", &SkinData::equipedSkin),
            engine::Field("unlockedSkins", &SkinData::unlockedSkins),
            engine::Field("skinsWatchedRVAmounts", &SkinData::skinsWatchedRVAmounts));
    }
};

} // namespace Brevanta::Veltrane::Armory

// Saved record of one card, under "<cardID>_data" in the armory block.
struct CardData {
    bool isEquipped = false;
    bool isUnlocked = false;       // available to buy
    bool isPurchased = false;      // owned
    int collectedCardsAmount = 0;  // copies collected with the card system; may fall below 0
    int watchedRVAmount = 0;       // videos watched toward a video unlock
    int currentUpgradeLevel = 0;   // counted from 0; shown as the value + 1
    int numberOfBattlesPlayed = 0; // battles started with the card equipped
    int totalKillsAmount = 0;      // kills counted while skins are on
    Brevanta::Veltrane::Armory::SkinData skinData;

    bool operator==(const CardData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<CardData>(
            "CardData", engine::Field("isEquipped", &CardData::isEquipped),
            engine::Field("isUnlocked", &CardData::isUnlocked),
            engine::Field("isPurchased", &CardData::isPurchased),
            engine::Field("collectedCardsAmount", &CardData::collectedCardsAmount),
            engine::Field("watchedRVAmount", &CardData::watchedRVAmount),
            engine::Field("currentUpgradeLevel", &CardData::currentUpgradeLevel),
            engine::Field("numberOfBattlesPlayed", &CardData::numberOfBattlesPlayed),
            engine::Field("totalKillsAmount", &CardData::totalKillsAmount),
            engine::Field("skinData", &CardData::skinData));
    }
};

// How a free trial of a card ends.
enum class TemporaryEquipmentType { Timed = 0, BattleLimited = 1 };

// One running free trial. Saved in its own JSON form (the converter below), bound to the type so
// every element of ArmoryData::TemporaryEquippedArmoryCardInfos uses it.
class TemporaryEquippedArmoryCardInfo {
public:
    TemporaryEquippedArmoryCardInfo() = default;
    // Timed trials: `startTime` in seconds since 2024-01-01 00:00:00 local time, `duration` in seconds.
    TemporaryEquippedArmoryCardInfo(std::string temporaryCardId, std::string previousCardId, float startTime,
                                    float duration);
    TemporaryEquippedArmoryCardInfo(std::string temporaryCardId, float startTime, float duration);
    // Battle-limited trials end when the card's numberOfBattlesPlayed reaches `endNumberOfBattles`.
    TemporaryEquippedArmoryCardInfo(std::string temporaryCardId, std::string previousCardId,
                                    int endNumberOfBattles);
    TemporaryEquippedArmoryCardInfo(std::string temporaryCardId, int endNumberOfBattles);

    // The card on trial.
    const std::string& TemporaryEquippedCardId() const { return temporaryEquippedCardId; }
    // The card of the same group equipped before the first trial in that group; "" when none was.
    const std::string& PreviouslyEquippedArmoryCardId() const { return previouslyEquippedArmoryCardId; }
    void SetPreviousCardId(std::string cardId) { previouslyEquippedArmoryCardId = std::move(cardId); }

    // The text form: the id of the card on trial.
    const std::string& ToString() const { return temporaryEquippedCardId; }

    bool operator==(const TemporaryEquippedArmoryCardInfo&) const = default;

    float StartTime = 0.0f;     // timed trials; 0 for battle-limited ones
    float Duration = 0.0f;      // timed trials; 0 for battle-limited ones
    int EndNumberOfBattles = 0; // battle-limited trials; 0 for timed ones
    ::TemporaryEquipmentType TemporaryEquipmentType = ::TemporaryEquipmentType::Timed;

private:
    std::string temporaryEquippedCardId;
    std::string previouslyEquippedArmoryCardId;
};

// Keys "tempCardId", "prevCardId", "startTime", "duration", "endNumberOfBattles",
// "tempEquipmentType", in this order. Reading rebuilds the record by its kind: a battle-limited
// record keeps no start or duration, a timed one no end battle count, whatever the text holds.
template <> struct engine::JsonConverter<TemporaryEquippedArmoryCardInfo> {
    static Json Write(const TemporaryEquippedArmoryCardInfo& info);
    static void Read(const Json& json, TemporaryEquippedArmoryCardInfo& info, JsonReader& reader);
};
