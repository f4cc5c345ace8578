#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"
#include "game/core/time/TimeLeftData.h"
#include "game/records/StrategyData.h"

class Building;

// The strategy layer's hub in the strategy page: owns the list of buildings, runs their
// timers and relays their upgrades. It loads the strategy record when it is created, before
// any strategy resource is read.
//
// FIXME: factories, offline earnings and the HUD come with the rest of the strategy layer.
class StrategyManager : public MonoManager<StrategyManager> {
public:
    std::vector<engine::Handle<Building>> buildings; // authored; parents before the buildings they unlock

    // Relayed from every building's first build and level change.
    engine::Signal<Building&> OnBuildingUpgraded;

    // Starts the layer: the debug views as debug mode says, then every building in list order.
    void Initialize();
    // Debug: every building at its last level, in list order.
    void MaxEverything();
    void BuildingUpgraded(Building& building);
    Building* GetBuildingByTypeAndNumber(StrategyBuildingType type, int number) const;

    // Timers on the local wall clock: the reading of (start, duration) is passed to onUpdate
    // at once and then once a second; onComplete runs once no time is left. When no time is
    // left at the start, onComplete runs inside this call and the handle is empty.
    engine::RoutineHandle StartBuildingTimer(std::string timerStartTime, int duration,
                                             std::function<void(const TimeLeftData&)> onUpdate,
                                             std::function<void()> onComplete);
    // An empty handle is ignored.
    void StopTimer(engine::RoutineHandle& handle);

protected:
    void Awake() override;

private:
    engine::Routine TimerRoutine(std::string timerStartTime, int duration,
                                 std::function<void(const TimeLeftData&)> onUpdate,
                                 std::function<void()> onComplete);
};
