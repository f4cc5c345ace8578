/*
 * Maps a card id to its saved record and lists the armory's fields for the JSON code. FindCardData
 * searches ArmoryCardIds for the id, and the position it finds goes to CardAt, which takes the
 * member pointer at that position from CardRecords and applies it to this object. The id list and
 * CardRecords must therefore keep the same order, while Fields pairs each record with its key in
 * the saved text. A new card needs an entry in the id list, a field, a line in Fields and a line
 * in CardRecords.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/records/ArmoryRecords.h"

// The card ids of the armory, in the order of their saved records. A card reaches its record
// through the field name "<cardID>_data"; an id missing here has no record.
inline constexpr std::array<std::string_view, 30> ArmoryCardIds = {
    "ciws",
    "doublegun",
    "burstgun",
    "gunshot",
    "oneshotgun",
    "spreadgun",
    "continuousLaser",
    "doubleContinousLaser",
    "doubleShotGun",
    "droneLauncher",
    "oneRrocketLauncher",
    "doubleRrocketLauncher",
    "ciwsExplosiveBullets",
    "ciwsHomingBullets",
    "ciwsThermiteBullets",
    "napalmThrower",
    "bigContinuousLaser",
    "singlerocket",
    "packedrocket",
    "irondome",
    "redbullet",
    "bluebullet",
    "purplebullet",
    "greenbullet",
    "drone1",
    "drone2",
    "drone3",
    "helper1",
    "helper2",
    "helper3",
};

// The armory block of the saved game (GameData::armoryData): one record per card, each the
// field "<cardID>_data", then the missile stock and the running trials. The card records are
// plain fields, so the saved game writes them straight into its text and FieldByName finds them.
struct ArmoryData {
    // The spelling of these names matters beyond this struct: the key in Fields repeats it, and
    // the part before "_data" is the card id. "doubleContinousLaser" and "oneRrocketLauncher" are
    // spelled the same way in the id, the field and the key, so changing one of them alone breaks
    // the link between them.
    CardData ciws_data;
    CardData doublegun_data;
    CardData burstgun_data;
    CardData gunshot_data;
    CardData oneshotgun_data;
    CardData spreadgun_data;
    CardData continuousLaser_data;
    CardData doubleContinousLaser_data;
    CardData doubleShotGun_data;
    CardData droneLauncher_data;
    CardData oneRrocketLauncher_data;
    CardData doubleRrocketLauncher_data;
    CardData ciwsExplosiveBullets_data;
    CardData ciwsHomingBullets_data;
    CardData ciwsThermiteBullets_data;
    CardData napalmThrower_data;
    CardData bigContinuousLaser_data;
    CardData singlerocket_data;
    CardData packedrocket_data;
    CardData irondome_data;
    CardData redbullet_data;
    CardData bluebullet_data;
    CardData purplebullet_data;
    CardData greenbullet_data;
    CardData drone1_data;
    CardData drone2_data;
    CardData drone3_data;
    CardData helper1_data;
    CardData helper2_data;
    CardData helper3_data;
    int BulletSpeedLevel = 0;              // kept; the armory does not use it
    int missilesAmount = -1;               // consumable missile stock; -1 until first set
    bool missileTutorialCompleted = false; // the first missile purchase happened
    std::vector<TemporaryEquippedArmoryCardInfo> TemporaryEquippedArmoryCardInfos; // in start order

    // Compares every member, including the trials element by element, so two armories with the
    // same trials in a different order are unequal.
    bool operator==(const ArmoryData&) const = default;

    // The card records in the order of ArmoryCardIds.
    static constexpr std::array<CardData ArmoryData::*, ArmoryCardIds.size()> CardRecords();
    // `slot` must be below ArmoryCardIds.size(); the index is not checked here, and FindCardData
    // tests it before calling. The subscript binds tighter than ->*, so the member pointer is
    // picked first and then applied to this object. The table is a temporary, but the returned
    // reference points into the ArmoryData and stays valid as long as that object lives.
    CardData& CardAt(std::size_t slot) { return this->*CardRecords()[slot]; }
    const CardData& CardAt(std::size_t slot) const { return this->*CardRecords()[slot]; }

    // The record of a card by its id, or nullptr for an id without a slot.
    CardData* FindCardData(std::string_view cardId);
    // Same lookup for a read-only armory. The match is exact and case-sensitive: "irondome" is
    // found at position 19 and gives irondome_data, while "Irondome" gives nullptr, so callers
    // must test the result.
    const CardData* FindCardData(std::string_view cardId) const;

    // The key strings are the saved format. Renaming one means that text saved under the old key
    // no longer reaches the field, which then keeps its default. The compiler does not compare
    // these strings with ArmoryCardIds, so a new card's key has to be matched to its id by hand.
    static constexpr auto Fields() {
        return engine::JsonFields<ArmoryData>(
            "ArmoryData", engine::Field("ciws_data", &ArmoryData::ciws_data),
            engine::Field("doublegun_data", &ArmoryData::doublegun_data),
            engine::Field("burstgun_data", &ArmoryData::burstgun_data),
            engine::Field("gunshot_data", &ArmoryData::gunshot_data),
            engine::Field("oneshotgun_data", &ArmoryData::oneshotgun_data),
            engine::Field("spreadgun_data", &ArmoryData::spreadgun_data),
            engine::Field("continuousLaser_data", &ArmoryData::continuousLaser_data),
            engine::Field("doubleContinousLaser_data", &ArmoryData::doubleContinousLaser_data),
            engine::Field("doubleShotGun_data", &ArmoryData::doubleShotGun_data),
            engine::Field("droneLauncher_data", &ArmoryData::droneLauncher_data),
            engine::Field("oneRrocketLauncher_data", &ArmoryData::oneRrocketLauncher_data),
            engine::Field("doubleRrocketLauncher_data", &ArmoryData::doubleRrocketLauncher_data),
            engine::Field("ciwsExplosiveBullets_data", &ArmoryData::ciwsExplosiveBullets_data),
            engine::Field("ciwsHomingBullets_data", &ArmoryData::ciwsHomingBullets_data),
            engine::Field("ciwsThermiteBullets_data", &ArmoryData::ciwsThermiteBullets_data),
            engine::Field("napalmThrower_data", &ArmoryData::napalmThrower_data),
            engine::Field("bigContinuousLaser_data", &ArmoryData::bigContinuousLaser_data),
            engine::Field("singlerocket_data", &ArmoryData::singlerocket_data),
            engine::Field("packedrocket_data", &ArmoryData::packedrocket_data),
            engine::Field("irondome_data", &ArmoryData::irondome_data),
            engine::Field("redbullet_data", &ArmoryData::redbullet_data),
            engine::Field("bluebullet_data", &ArmoryData::bluebullet_data),
            engine::Field("purplebullet_data", &ArmoryData::purplebullet_data),
            engine::Field("greenbullet_data", &ArmoryData::greenbullet_data),
            engine::Field("drone1_data", &ArmoryData::drone1_data),
            engine::Field("drone2_data", &ArmoryData::drone2_data),
            engine::Field("drone3_data", &ArmoryData::drone3_data),
            engine::Field("helper1_data", &ArmoryData::helper1_data),
            engine::Field("helper2_data", &ArmoryData::helper2_data),
            engine::Field("helper3_data", &ArmoryData::helper3_data),
            engine::Field("BulletSpeedLevel", &ArmoryData::BulletSpeedLevel),
            engine::Field("missilesAmount", &ArmoryData::missilesAmount),
            engine::Field("missileTutorialCompleted", &ArmoryData::missileTutorialCompleted),
            engine::Field("TemporaryEquippedArmoryCardInfos", &ArmoryData::TemporaryEquippedArmoryCardInfos));
    }
};

// Defined after the struct but still in the header; constexpr makes it implicitly inline, so
// several source files may include it.
constexpr std::array<CardData ArmoryData::*, ArmoryCardIds.size()> ArmoryData::CardRecords() {
    // Entry i must be the record of ArmoryCardIds[i]: "burstgun" is at position 2, and so is
    // &ArmoryData::burstgun_data. Two swapped lines would still compile and hand out another
    // card's record. The array size comes from the id list, so an extra line here fails to
    // compile, but a missing one leaves a null member pointer at the end, which CardAt must not
    // apply.
    return {
        &ArmoryData::ciws_data,
        &ArmoryData::doublegun_data,
        &ArmoryData::burstgun_data,
        &ArmoryData::gunshot_data,
        &ArmoryData::oneshotgun_data,
        &ArmoryData::spreadgun_data,
        &ArmoryData::continuousLaser_data,
        &ArmoryData::doubleContinousLaser_data,
        &ArmoryData::doubleShotGun_data,
        &ArmoryData::droneLauncher_data,
        &ArmoryData::oneRrocketLauncher_data,
        &ArmoryData::doubleRrocketLauncher_data,
        &ArmoryData::ciwsExplosiveBullets_data,
        &ArmoryData::ciwsHomingBullets_data,
        &ArmoryData::ciwsThermiteBullets_data,
        &ArmoryData::napalmThrower_data,
        &ArmoryData::bigContinuousLaser_data,
        &ArmoryData::singlerocket_data,
        &ArmoryData::packedrocket_data,
        &ArmoryData::irondome_data,
        &ArmoryData::redbullet_data,
        &ArmoryData::bluebullet_data,
        &ArmoryData::purplebullet_data,
        &ArmoryData::greenbullet_data,
        &ArmoryData::drone1_data,
        &ArmoryData::drone2_data,
        &ArmoryData::drone3_data,
        &ArmoryData::helper1_data,
        &ArmoryData::helper2_data,
        &ArmoryData::helper3_data,
    };
}
