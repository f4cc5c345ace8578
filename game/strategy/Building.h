#pragma once

#include <memory>
#include <string>

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/analytics/IAnalyticsBuilding.h"
#include "game/core/time/TimeLeftData.h"
#include "game/records/StrategyData.h"
#include "game/strategy/BuildingConfig.h"

// Computed from the saved record, never saved.
enum class BuildingState { locked = 0, readyToBuild = 1, timer = 2, upgrade = 3 };

// One strategy building: its configuration, its own copy of its saved record (found in the
// strategy document by the field "<id>_data" and written back there on every save), its state
// and its build and upgrade timers, which run on the local wall clock through the strategy
// manager.
//
// FIXME: the level visuals, clouds, info block, clicks, sub-items, factory income and the
// unlock chain come with the rest of the strategy layer.
class Building : public engine::Component, public IAnalyticsBuilding {
public:
    std::shared_ptr<const BuildingConfig> buildingConfig; // authored
    BuildingData buildingData;                            // bound by Initialize
    BuildingState buildingState = BuildingState::locked;
    TimeLeftData currentTimerData; // the last timer reading

    // Events
    engine::Signal<Building&> OnBuildingUpgraded;       // first build done, or the level changed
    engine::Signal<bool> OnBuildingUpdated;             // after each refresh (firstCheck)
    engine::Signal<const TimeLeftData&> OnTimerUpdated; // each timer reading, and when cleared
    engine::Signal<bool> OnBuildingStateUpdated;        // the computed state changed

    // Set-up: binds the saved record, applies the default unlock and build, resumes a saved
    // timer and refreshes. The strategy manager calls it once, in list order.
    void Initialize();

    // Levels and flags; each saves the record.
    void Unlock(bool force);
    void Build(bool force);
    void Upgrade();     // +1 level, no upper check
    void ReduceLevel(); // -1 level, not below 0
    void SetMaxLevel(); // unlocked, built, the last configured level

    // Timers
    void StartFirstBuildProcess();
    void StartUpgradeProcess();
    void ForceFinishBuildTimer();
    void ForceFinishUpgradeTimer();
    bool IsTimerWorking() const;
    bool HasRunningTimer() const { return currentTimer.IsRunning(); }

    // Writes the record back into the strategy document and saves the document.
    void SaveBuildingData();
    void UpdateBuilding(bool firstCheck);

    int GetUpgradeDurationSeconds() const;

    // Analytics
    std::string AnalyticsBuildingName() const override {
        return buildingConfig ? buildingConfig->GetBuildingName() : std::string();
    }
    int AnalyticsNextLevel() const override { return buildingData.currentLevel + 1; }

private:
    std::string RecordName() const;
    const BuildingConfig& Config() const;
    BuildingState ComputeState() const;
    void RelayLevelChange();
    void StartTimer(int duration, void (Building::*completion)());
    void UpdateTimer(const TimeLeftData& reading);
    void BuildTimerFinished();
    void UpgradeTimerFinished();
    void ResetTimerData();
    void ResumeTimers();

    BuildingState prevBuildingState = BuildingState::locked;
    engine::RoutineHandle currentTimer;
};
