#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::BattleGameplay {

// Level lists, boss levels and the duel and attack modes. Fetched from the publisher SDK once at start; read
// through `config`.
class LevelRemoteSettings {
public:
    static LevelRemoteSettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const LevelRemoteSettings& GetConfig();

    bool bossLevelsAvailable = false;
    bool newLevels1Available = false;
    bool newBossLevelsAvailable = false;
    bool newEnvironmentsAvailable = false;
    bool levelEndMultiplyerSliderAvailable = false;
    bool duelBattlesAvailable = false;
    bool pvpModeAvailable = false;
    int pvpDuelOrder = 0;

    static constexpr auto Fields() {
        return engine::JsonFields<LevelRemoteSettings>(
            "LevelRemoteSettings",
            engine::Field("bossLevelsAvailable", &LevelRemoteSettings::bossLevelsAvailable),
            engine::Field("newLevels1Available", &LevelRemoteSettings::newLevels1Available),
            engine::Field("newBossLevelsAvailable", &LevelRemoteSettings::newBossLevelsAvailable),
            engine::Field("newEnvironmentsAvailable", &LevelRemoteSettings::newEnvironmentsAvailable),
            engine::Field("levelEndMultiplyerSliderAvailable",
                          &LevelRemoteSettings::levelEndMultiplyerSliderAvailable),
            engine::Field("duelBattlesAvailable", &LevelRemoteSettings::duelBattlesAvailable),
            engine::Field("pvpModeAvailable", &LevelRemoteSettings::pvpModeAvailable),
            engine::Field("pvpDuelOrder", &LevelRemoteSettings::pvpDuelOrder));
    }
};

} // namespace Brevanta::BattleGameplay
