/*
 * Init overwrites one static record that GetConfig hands out by reference, so a reference kept
 * from before shows the new values.
 */
#include "game/core/settings/SkillsRemoteSettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Skills {

SkillsRemoteSettings SkillsRemoteSettings::config;

void SkillsRemoteSettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<SkillsRemoteSettings>();
}

const SkillsRemoteSettings& SkillsRemoteSettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Skills
