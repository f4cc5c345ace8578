/*
 * Until Init assigns the SDK's record, readers get the in-class defaults, such as strategy mode
 * off and DefenceFirst onboarding.
 */
#include "game/core/settings/StrategySettings.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/services/GameServices.h"

namespace Brevanta::Strategy {

StrategySettings StrategySettings::config;

void StrategySettings::Init() {
    config = GameServices::Sdk().GetItemOrDefault<StrategySettings>();
}

const StrategySettings& StrategySettings::GetConfig() {
    return config;
}

} // namespace Brevanta::Strategy
