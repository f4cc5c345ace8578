/*
 * Starts the strategy layer and serves its buildings with lookup, level-change relay and timers.
 * Awake loads the strategy document and must come before Initialize, where the buildings copy
 * their records out of it. A timer is a routine that reads the clock again on each pass, so its
 * end follows from the saved start time and not from counted ticks.
 */
#include "game/strategy/StrategyManager.h"

#include "engine/core/Log.h"
#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"
#include "game/core/time/DateTimeManager.h"
#include "game/strategy/Building.h"
#include "game/strategy/BuildingPopupDebugView.h"
#include "game/strategy/Strategy_DebugPopup.h"

void StrategyManager::Awake() {
    if (DataManager* data = DataManager::Instance())
        data->LoadStrategyData();
    else
        engine::Log::Error("StrategyManager: no DataManager to load the strategy record from");
}

void StrategyManager::Initialize() {
    const bool debugMode = DebugTools::IsDebugModeOn();
    if (BuildingPopupDebugView* view = BuildingPopupDebugView::Instance()) view->Initialize(debugMode);
    if (Strategy_DebugPopup* popup = Strategy_DebugPopup::Instance()) popup->Initialize(debugMode);
    for (const engine::Handle<Building>& handle : buildings)
        if (Building* building = handle.Get()) building->Initialize();
}

void StrategyManager::MaxEverything() {
    for (const engine::Handle<Building>& handle : buildings)
        if (Building* building = handle.Get()) building->SetMaxLevel();
}

void StrategyManager::BuildingUpgraded(Building& building) {
    OnBuildingUpgraded.Emit(building);
}

// Returns the first match in list order. The number is ignored for a building that is not
// numbered, so asking for Airport with 5 still finds an unnumbered airport.
Building* StrategyManager::GetBuildingByTypeAndNumber(StrategyBuildingType type, int number) const {
    for (const engine::Handle<Building>& handle : buildings) {
        Building* building = handle.Get();
        if (building == nullptr || building->buildingConfig == nullptr) continue;
        const BuildingConfig& config = *building->buildingConfig;
        if (config.buildingType == type && (!config.numeratedBuilding || config.Number == number))
            return building;
    }
    return nullptr;
}

engine::RoutineHandle StrategyManager::StartBuildingTimer(std::string timerStartTime, int duration,
                                                          std::function<void(const TimeLeftData&)> onUpdate,
                                                          std::function<void()> onComplete) {
    const TimeLeftData reading = DateTimeManager::GetTimeLeft(timerStartTime, duration);
    // A timer that ran out while the game was closed finishes here at once, without a routine; the
    // caller gets its callbacks before this returns, and an empty handle.
    if (!reading.isTimeLeft) {
        if (onUpdate) onUpdate(reading);
        if (onComplete) onComplete();
        return {};
    }
    return StartRoutine(
        TimerRoutine(std::move(timerStartTime), duration, std::move(onUpdate), std::move(onComplete)));
}

void StrategyManager::StopTimer(engine::RoutineHandle& handle) {
    if (!handle.IsEmpty()) StopRoutine(handle);
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle across co_await. The last reading, with no time left, reaches onUpdate
// before onComplete runs.
engine::Routine StrategyManager::TimerRoutine(std::string timerStartTime, int duration,
                                              std::function<void(const TimeLeftData&)> onUpdate,
                                              std::function<void()> onComplete) {
    for (;;) {
        const TimeLeftData reading = DateTimeManager::GetTimeLeft(timerStartTime, duration);
        if (onUpdate) onUpdate(reading);
        if (!reading.isTimeLeft) break;
        co_await engine::WaitRealSeconds(1.0f);
    }
    if (onComplete) onComplete();
}
