#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Skills {

// The skills feature. Fetched from the publisher SDK once at start; read through `config`.
class SkillsRemoteSettings {
public:
    static SkillsRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const SkillsRemoteSettings& GetConfig();

    bool skillsAvailable = false;

    static constexpr auto Fields() {
        return engine::JsonFields<SkillsRemoteSettings>(
            "SkillsRemoteSettings", engine::Field("skillsAvailable", &SkillsRemoteSettings::skillsAvailable));
    }
};

} // namespace Brevanta::Skills
