#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/armory/ArmoryRecords.h"

// The card ids of the armory, in the order of their saved records. A card reaches its record
// through the field name "<cardID>_data"; an id missing here has no record.
inline constexpr std::array<std::string_view, 30> ArmoryCardIds = {
    "ciws",           "doublegun",         "burstgun",
    "gunshot",        "oneshotgun",        "spreadgun",
    "continuousLaser", "doubleContinousLaser", "doubleShotGun",
    "droneLauncher",  "oneRrocketLauncher", "doubleRrocketLauncher",
    "ciwsExplosiveBullets", "ciwsHomingBullets", "ciwsThermiteBullets",
    "napalmThrower",  "bigContinuousLaser", "singlerocket",
    "packedrocket",   "irondome",          "redbullet",
    "bluebullet",     "purplebullet",      "greenbullet",
    "drone1",         "drone2",            "drone3",
    "helper1",        "helper2",           "helper3"};

// The armory block of the saved game (GameData::armoryData): one record per card, saved under
// "<cardID>_data" keys ahead of the other fields, then the missile stock and the running trials.
struct ArmoryData {
    std::array<CardData, ArmoryCardIds.size()> cards;  // by position in ArmoryCardIds
    int BulletSpeedLevel = 0;                           // kept; the armory does not use it
    int missilesAmount = -1;                            // consumable missile stock; -1 until first set
    bool missileTutorialCompleted = false;              // the first missile purchase happened
    std::vector<TemporaryEquippedArmoryCardInfo> TemporaryEquippedArmoryCardInfos;  // in start order

    bool operator==(const ArmoryData&) const = default;

    // The record of a card by its id, or nullptr for an id without a slot.
    CardData* FindCardData(std::string_view cardId);
    const CardData* FindCardData(std::string_view cardId) const;

    static constexpr auto Fields() {
        return engine::JsonFields<ArmoryData>(
            "ArmoryData", engine::CustomKeys<ArmoryData, CardData>{&WriteCards, &ReadCards, &FindCardByFieldName},
            engine::Field("BulletSpeedLevel", &ArmoryData::BulletSpeedLevel),
            engine::Field("missilesAmount", &ArmoryData::missilesAmount),
            engine::Field("missileTutorialCompleted", &ArmoryData::missileTutorialCompleted),
            engine::Field("TemporaryEquippedArmoryCardInfos", &ArmoryData::TemporaryEquippedArmoryCardInfos));
    }

private:
    static void WriteCards(const ArmoryData& armory, engine::Json& object);
    static void ReadCards(ArmoryData& armory, const engine::Json& object, engine::JsonReader& reader);
    static CardData* FindCardByFieldName(ArmoryData& armory, std::string_view fieldName);
};
