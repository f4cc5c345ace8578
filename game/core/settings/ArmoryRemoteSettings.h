/*
 * Holds the armory's remote switches in one static object and maps each member to its JSON key.
 * Init fills that object through the SDK, using the mapping in Fields, and readers then take the
 * values from it. Until Init has run, the member initialisers below apply, which leave every bool
 * switch off.
 */
#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Armory {

// Which armory features and card kinds exist. Fetched from the publisher SDK once at start; read through
// `config`.
class ArmoryRemoteSettings {
public:
    static ArmoryRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    // Gives read-only access to the same object as `config`, not a copy, so a later Init shows
    // through a held reference.
    static const ArmoryRemoteSettings& GetConfig();

    bool consumableMissiles = false;
    bool missilesAvailable = false;
    bool dronesAvailable = false;
    bool helpersAvailable = false;
    // A plain int without EnumField's range check, so code that reads it must cope with unexpected
    // numbers.
    int armoryWeaponsShowUpTypeInt = 1;
    bool cardUpgradeFromMap = false;
    bool rvUnlockModeAvailable = false;
    bool rvTryModeAvailable = false;
    bool cardSkinsAvailable = false;
    bool premiumCurrencyPurchaseAvailable = false;

    // A new setting needs an entry here as well as a member, with the key spelled as in the remote
    // configuration.
    static constexpr auto Fields() {
        return engine::JsonFields<ArmoryRemoteSettings>(
            "ArmoryRemoteSettings",
            engine::Field("consumableMissiles", &ArmoryRemoteSettings::consumableMissiles),
            engine::Field("missilesAvailable", &ArmoryRemoteSettings::missilesAvailable),
            engine::Field("dronesAvailable", &ArmoryRemoteSettings::dronesAvailable),
            engine::Field("helpersAvailable", &ArmoryRemoteSettings::helpersAvailable),
            engine::Field("armoryWeaponsShowUpTypeInt", &ArmoryRemoteSettings::armoryWeaponsShowUpTypeInt),
            engine::Field("cardUpgradeFromMap", &ArmoryRemoteSettings::cardUpgradeFromMap),
            engine::Field("rvUnlockModeAvailable", &ArmoryRemoteSettings::rvUnlockModeAvailable),
            engine::Field("rvTryModeAvailable", &ArmoryRemoteSettings::rvTryModeAvailable),
            engine::Field("cardSkinsAvailable", &ArmoryRemoteSettings::cardSkinsAvailable),
            engine::Field("premiumCurrencyPurchaseAvailable",
                          &ArmoryRemoteSettings::premiumCurrencyPurchaseAvailable));
    }
};

} // namespace Brevanta::Armory
