#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Shop {

// Coin packs, the fortune wheel and the daily rewards. Fetched from the publisher SDK once at start; read
// through `config`.
class ShopRemoteSettings {
public:
    static ShopRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const ShopRemoteSettings& GetConfig();

    bool coinsInAppsAvailable = false;
    bool fortuneWheelAvailable = false;
    bool dailyRewardsAvailable = false;

    static constexpr auto Fields() {
        return engine::JsonFields<ShopRemoteSettings>(
            "ShopRemoteSettings",
            engine::Field("coinsInAppsAvailable", &ShopRemoteSettings::coinsInAppsAvailable),
            engine::Field("fortuneWheelAvailable", &ShopRemoteSettings::fortuneWheelAvailable),
            engine::Field("dailyRewardsAvailable", &ShopRemoteSettings::dailyRewardsAvailable));
    }
};

} // namespace Brevanta::Shop
