#pragma once

#include <string>
#include <vector>

#include "game/records/StrategyData.h"

// One level of a building: what the upgrade from it takes and what a factory earns at it.
struct BuildingUpgradeConfig {
    int upgradeDurationSeconds = 0;          // of the upgrade from this level to the next
    float currencyIncrementInSeconds = 0.0f; // a factory's income per second at this level
};

// The authored configuration of one strategy building (read-only at run time). Only the
// values the layer's services read so far are here.
struct BuildingConfig {
    StrategyBuildingType buildingType = StrategyBuildingType::CommandCenter;
    StrategyCurrencyType factoryCurrency = StrategyCurrencyType::oil;
    bool numeratedBuilding = true;
    int Number = 0;
    bool unlockedByDefault = false;
    bool builtByDefault = false;
    int unlockDurationSeconds = 0;                       // of the first build
    std::vector<BuildingUpgradeConfig> buildingUpgrades; // entry L describes level L

    // The type's id ("energyFactory"), followed by "_" and Number when numbered.
    std::string GetBuildingID() const;
    // The type's display name ("Wind Farm"), followed by " " and Number when numbered.
    std::string GetBuildingName() const;
    bool IsFactory() const;
};

// The id and display name of a building type; "" outside the ten types.
std::string BuildingTypeId(StrategyBuildingType type);
std::string BuildingTypeDisplayName(StrategyBuildingType type);
