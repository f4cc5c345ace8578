/*
 * Runs one building from its own copy of a saved record. Initialize takes the copy from the
 * strategy document; changes to levels and flags edit it, save it, then call UpdateBuilding, which
 * derives the state and emits the signals. Timers run as routines of StrategyManager and report
 * back through UpdateTimer and a completion method, which clears the timer flag and applies the
 * build or the level. The strategy document must be loaded before Initialize runs.
 */
#include "game/strategy/Building.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataManagerFields.h"
#include "game/core/time/DateTimeManager.h"
#include "game/strategy/StrategyManager.h"

namespace {

DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "Building: no DataManager holds the strategy record");
    return *data;
}

StrategyManager& Manager() {
    StrategyManager* manager = StrategyManager::Instance();
    engine::Require(manager != nullptr, "Building: no StrategyManager runs the building timers");
    return *manager;
}

} // namespace

const BuildingConfig& Building::Config() const {
    engine::Require(buildingConfig != nullptr, "Building " + Name() + " has no building configuration");
    return *buildingConfig;
}

// EnergyFactory with Number 2 gives "energyFactory_2_data". A type whose saved field has no
// number, such as airport_data, needs numeratedBuilding off, since the defaults would give
// "airport_0_data".
std::string Building::RecordName() const {
    return Config().GetBuildingID() + "_data";
}

void Building::Initialize() {
    buildingData = DataManager::GetDataByName<BuildingData>(Data().GetStrategyData(), RecordName());
    if (Config().unlockedByDefault && !buildingData.isUnlocked) Unlock(true);
    if (Config().builtByDefault && !buildingData.isBuilt) Build(true);
    ResumeTimers();
    // UpdateBuilding emits the state signal only on a change, so starting from locked makes a
    // building in any other state announce it with firstCheck true, even if Unlock, Build or an
    // elapsed timer has already refreshed it above.
    prevBuildingState = BuildingState::locked;
    UpdateBuilding(true);
}

void Building::SaveBuildingData() {
    DataManager& data = Data();
    DataManager::SetDataByName<BuildingData>(data.GetStrategyData(), RecordName(), buildingData);
    data.ApplyStrategyDataChanges();
}

BuildingState Building::ComputeState() const {
    // A running timer comes before the flags, so a first build shows timer although isBuilt is
    // still false.
    if (buildingData.isBuildTimerWorking || buildingData.isUpgradeTimerWorking) return BuildingState::timer;
    if (!buildingData.isUnlocked) return BuildingState::locked;
    return buildingData.isBuilt ? BuildingState::upgrade : BuildingState::readyToBuild;
}

void Building::UpdateBuilding(bool firstCheck) {
    buildingState = ComputeState();
    if (buildingState != prevBuildingState) OnBuildingStateUpdated.Emit(firstCheck);
    prevBuildingState = buildingState;
    OnBuildingUpdated.Emit(firstCheck);
}

// Levels and flags

void Building::Unlock(bool force) {
    buildingData.isUnlocked = true;
    SaveBuildingData();
    UpdateBuilding(force);
}

void Building::Build(bool force) {
    buildingData.isBuilt = true;
    SaveBuildingData();
    UpdateBuilding(force);
    RelayLevelChange();
    if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
        analytics->BuildingBuildEvent(*this);
}

void Building::Upgrade() {
    buildingData.currentLevel += 1;
    SaveBuildingData();
    UpdateBuilding(false);
    RelayLevelChange();
    if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
        analytics->BuildingUpgradeEvent(*this);
}

// Level 0 stays 0, yet the save and the signals still follow.
void Building::ReduceLevel() {
    buildingData.currentLevel = std::max(0, buildingData.currentLevel - 1);
    SaveBuildingData();
    UpdateBuilding(false);
    RelayLevelChange();
}

void Building::SetMaxLevel() {
    buildingData.isUnlocked = true;
    buildingData.isBuilt = true;
    // An empty upgrade list leaves level 0 rather than an index that names no level.
    buildingData.currentLevel = std::max(0, static_cast<int>(Config().buildingUpgrades.size()) - 1);
    SaveBuildingData();
    UpdateBuilding(false);
    RelayLevelChange();
}

void Building::RelayLevelChange() {
    if (StrategyManager* manager = StrategyManager::Instance()) manager->BuildingUpgraded(*this);
    OnBuildingUpgraded.Emit(*this);
}

// Timers

bool Building::IsTimerWorking() const {
    return buildingData.isBuildTimerWorking || buildingData.isUpgradeTimerWorking;
}

// With three entries, level 2 reads the last one; level 3 lies past the list and gives 0.
int Building::GetUpgradeDurationSeconds() const {
    const auto& upgrades = Config().buildingUpgrades;
    const int level = buildingData.currentLevel;
    if (level < 0 || level >= static_cast<int>(upgrades.size())) return 0;
    return upgrades[static_cast<std::size_t>(level)].upgradeDurationSeconds;
}

void Building::StartFirstBuildProcess() {
    buildingData.isBuildTimerWorking = true;
    // StartTimer reads this string, and saving it before the timer starts lets ResumeTimers count
    // on from the same moment after a restart.
    buildingData.timerStartDateTime = DateTimeManager::GetCurrentDateTimeString();
    SaveBuildingData();
    UpdateBuilding(false);
    StartTimer(Config().unlockDurationSeconds, &Building::BuildTimerFinished);
}

void Building::StartUpgradeProcess() {
    buildingData.isUpgradeTimerWorking = true;
    buildingData.timerStartDateTime = DateTimeManager::GetCurrentDateTimeString();
    SaveBuildingData();
    UpdateBuilding(false);
    StartTimer(GetUpgradeDurationSeconds(), &Building::UpgradeTimerFinished);
}

void Building::StartTimer(int duration, void (Building::*completion)()) {
    engine::Handle<Building> self(this);
    // When the time is already up, both callbacks run inside this call, before currentTimer is
    // assigned, and the returned handle is empty. They capture a handle instead of this and do
    // nothing once it gives null.
    currentTimer = Manager().StartBuildingTimer(
        buildingData.timerStartDateTime, duration,
        [self](const TimeLeftData& reading) {
            if (Building* b = self.Get()) b->UpdateTimer(reading);
        },
        [self, completion] {
            if (Building* b = self.Get()) (b->*completion)();
        });
}

void Building::UpdateTimer(const TimeLeftData& reading) {
    currentTimerData = reading;
    OnTimerUpdated.Emit(reading);
}

void Building::BuildTimerFinished() {
    buildingData.isBuildTimerWorking = false;
    SaveBuildingData();
    ResetTimerData();
    Build(false);
}

void Building::UpgradeTimerFinished() {
    // Cleared before Upgrade refreshes, or ComputeState would still give timer.
    buildingData.isUpgradeTimerWorking = false;
    SaveBuildingData();
    ResetTimerData();
    Upgrade();
}

void Building::ResetTimerData() {
    if (StrategyManager* manager = StrategyManager::Instance()) manager->StopTimer(currentTimer);
    currentTimer = {};
    currentTimerData = TimeLeftData{};
    OnTimerUpdated.Emit(currentTimerData);
}

// Stopping the routine first keeps it from completing as well. The reset repeated in
// BuildTimerFinished finds an empty handle and only emits the cleared reading again.
void Building::ForceFinishBuildTimer() {
    ResetTimerData();
    BuildTimerFinished();
}

void Building::ForceFinishUpgradeTimer() {
    ResetTimerData();
    UpgradeTimerFinished();
}

// Counts from the saved start time, not from now, so time spent with the game closed is included.
void Building::ResumeTimers() {
    if (buildingData.isBuildTimerWorking)
        StartTimer(Config().unlockDurationSeconds, &Building::BuildTimerFinished);
    else if (buildingData.isUpgradeTimerWorking)
        StartTimer(GetUpgradeDurationSeconds(), &Building::UpgradeTimerFinished);
}
