#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Armory {

// The pre-level booster offer. Fetched from the publisher SDK once at start; read through `config`.
class BoostersRemoteSettings {
public:
    static BoostersRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const BoostersRemoteSettings& GetConfig();

    bool boostersAvailable = false;

    static constexpr auto Fields() {
        return engine::JsonFields<BoostersRemoteSettings>(
            "BoostersRemoteSettings",
            engine::Field("boostersAvailable", &BoostersRemoteSettings::boostersAvailable));
    }
};

} // namespace Brevanta::Armory
