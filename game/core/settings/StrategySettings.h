#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/settings/RemoteSettingsFields.h"

namespace Brevanta::Strategy {

// Which onboarding a new player meets first.
enum class OnboardingType { DefenceFirst = 0, IslandFirst = 1 };

// The strategy base layer and its onboarding. Fetched from the publisher SDK once at start; read through
// `config`.
class StrategySettings {
public:
    static StrategySettings config;
    // Stores the SDK's record of this group: the remote values over the defaults below.
    static void Init();
    static const StrategySettings& GetConfig();

    bool isStrategyModeAvailable = false;
    OnboardingType onboardingType = OnboardingType::DefenceFirst;
    bool isLongStoryline = false;
    bool enemyAttackModeActive = false;
    bool interstitialsActive = false;

    static constexpr auto Fields() {
        return engine::JsonFields<StrategySettings>(
            "StrategySettings",
            engine::Field("isStrategyModeAvailable", &StrategySettings::isStrategyModeAvailable),
            engine::Field("onboardingType", &StrategySettings::onboardingType,
                          EnumField<OnboardingType, 2>{{"DefenceFirst", "IslandFirst"}}),
            engine::Field("isLongStoryline", &StrategySettings::isLongStoryline),
            engine::Field("enemyAttackModeActive", &StrategySettings::enemyAttackModeActive),
            engine::Field("interstitialsActive", &StrategySettings::interstitialsActive));
    }
};

} // namespace Brevanta::Strategy
