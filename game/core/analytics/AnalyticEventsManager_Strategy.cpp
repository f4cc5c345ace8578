#include "game/core/analytics/AnalyticEventsManager.h"

#include "game/strategy/Building.h"
#include "game/strategy/StrategyData.h"

namespace {

std::string BuildingName(const Building& building) {
    return building.buildingConfig ? building.buildingConfig->GetBuildingName() : std::string();
}

// The level the building reaches with the event: the saved level counts from 0.
int NextLevel(const Building& building) {
    return building.buildingData.currentLevel + 1;
}

} // namespace

void AnalyticEventsManager::BuildingBuildEvent(const Building& building) {
    Send("buildingBuild", {{"buildingName", BuildingName(building)}});
}

void AnalyticEventsManager::BuildingUpgradeEvent(const Building& building) {
    Send("buildingUpgrade",
         {{"buildingName", BuildingName(building)}, {"upgradeLevel", NextLevel(building)}});
}

void AnalyticEventsManager::FinishNowUsedEvent(const Building& building) {
    Send("finishNow", {{"buildingName", BuildingName(building)}, {"upgradeLevel", NextLevel(building)}});
}

void AnalyticEventsManager::SpeedupUsedEvent(const Building& building, SpeedupType speedupType, int amount) {
    Send("speedupUsed", {{"speedupType", SpeedupTypeName(speedupType)},
                         {"useAmount", std::to_string(amount)},
                         {"buildingName", BuildingName(building)},
                         {"upgradeLevel", NextLevel(building)}});
}
