#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Base {

// Switches and numbers of the home-base building chain. Fetched from the publisher SDK once at start; read
// through `config`.
class BaseRemoteSettings {
public:
    static BaseRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const BaseRemoteSettings& GetConfig();

    bool baseSystemAvailable = false;
    int lootAmountPerLevel = 50;
    int lootSetup1MaxBase = 5;
    std::vector<int> requiredLootSetup1;
    std::vector<int> requiredLootSetup2;
    bool setup2Available = false;
    float lootBuildSpeed = 1.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<BaseRemoteSettings>(
            "BaseRemoteSettings",
            engine::Field("baseSystemAvailable", &BaseRemoteSettings::baseSystemAvailable),
            engine::Field("lootAmountPerLevel", &BaseRemoteSettings::lootAmountPerLevel),
            engine::Field("lootSetup1MaxBase", &BaseRemoteSettings::lootSetup1MaxBase),
            engine::Field("requiredLootSetup1", &BaseRemoteSettings::requiredLootSetup1, WholeListField{}),
            engine::Field("requiredLootSetup2", &BaseRemoteSettings::requiredLootSetup2, WholeListField{}),
            engine::Field("setup2Available", &BaseRemoteSettings::setup2Available),
            engine::Field("lootBuildSpeed", &BaseRemoteSettings::lootBuildSpeed));
    }
};

} // namespace Brevanta::Base
