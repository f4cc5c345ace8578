#pragma once

#include <string>

#include "engine/json/JsonFields.h"

// One look of a card: its identity and the picture of the weapon in it.
// FIXME(stand-in): the skins feature replaces this with the whole skin asset (type, unlock
// requirements, materials).
struct CardSkinConfig {
    std::string GUID;
    std::string weaponSkinIcon; // sprite

    bool operator==(const CardSkinConfig&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<CardSkinConfig>(
            "CardSkinConfig", engine::Field("GUID", &CardSkinConfig::GUID),
            engine::Field("weaponSkinIcon", &CardSkinConfig::weaponSkinIcon));
    }
};
