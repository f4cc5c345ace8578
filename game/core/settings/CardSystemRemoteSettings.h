#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::CardSystem {

// Card upgrades by collected cards. Fetched from the publisher SDK once at start; read through `config`.
class CardSystemRemoteSettings {
public:
    static CardSystemRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const CardSystemRemoteSettings& GetConfig();

    bool cardSystemAvailable = false;
    float rewardedCardsAmountMultiplier = 1.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<CardSystemRemoteSettings>(
            "CardSystemRemoteSettings",
            engine::Field("cardSystemAvailable", &CardSystemRemoteSettings::cardSystemAvailable),
            engine::Field("rewardedCardsAmountMultiplier",
                          &CardSystemRemoteSettings::rewardedCardsAmountMultiplier));
    }
};

} // namespace Brevanta::CardSystem
