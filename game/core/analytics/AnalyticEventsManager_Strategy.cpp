/*
 * Builds the events about a single building, asking the building itself for its name and next
 * level through IAnalyticsBuilding, so that this code needs no knowledge of the concrete building
 * class.
 */
#include "game/core/analytics/AnalyticEventsManager.h"

#include "game/core/analytics/IAnalyticsBuilding.h"
#include "game/records/StrategyData.h"

void AnalyticEventsManager::BuildingBuildEvent(const IAnalyticsBuilding& building) {
    Send("buildingBuild", {{"buildingName", building.AnalyticsBuildingName()}});
}

void AnalyticEventsManager::BuildingUpgradeEvent(const IAnalyticsBuilding& building) {
    Send("buildingUpgrade", {{"buildingName", building.AnalyticsBuildingName()},
                             {"upgradeLevel", building.AnalyticsNextLevel()}});
}

void AnalyticEventsManager::FinishNowUsedEvent(const IAnalyticsBuilding& building) {
    Send("finishNow", {{"buildingName", building.AnalyticsBuildingName()},
                       {"upgradeLevel", building.AnalyticsNextLevel()}});
}

void AnalyticEventsManager::SpeedupUsedEvent(const IAnalyticsBuilding& building, SpeedupType speedupType,
                                             int amount) {
    // The amount is sent as text while the level stays a number: using 3 speedups gives "3" for
    // useAmount. Changing either type changes the event's format for whoever reads it.
    Send("speedupUsed", {{"speedupType", SpeedupTypeName(speedupType)},
                         {"useAmount", std::to_string(amount)},
                         {"buildingName", building.AnalyticsBuildingName()},
                         {"upgradeLevel", building.AnalyticsNextLevel()}});
}
