#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Monetization {

// When the interstitial shows relative to the battle end screen.
enum class FSOrder { WinscreenContinuegameFS = 0, FsWinscreen = 1 };

// When interstitials may show. Fetched from the publisher SDK once at start; read through `config`.
class AdRemoteSettings {
public:
    static AdRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const AdRemoteSettings& GetConfig();

    int firstFSLevel = 5;
    FSOrder fSOrder = FSOrder::WinscreenContinuegameFS;

    static constexpr auto Fields() {
        return engine::JsonFields<AdRemoteSettings>(
            "AdRemoteSettings", engine::Field("firstFSLevel", &AdRemoteSettings::firstFSLevel),
            engine::Field("fSOrder", &AdRemoteSettings::fSOrder,
                          EnumField<FSOrder, 2>{{"WinscreenContinuegameFS", "FsWinscreen"}}));
    }
};

} // namespace Brevanta::Monetization
