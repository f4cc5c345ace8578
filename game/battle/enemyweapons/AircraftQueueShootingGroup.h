#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class AircraftMachineGunController;

// A wave's firing group: after startShootingDelay its machine guns fire one after another in
// list order, round robin, each for shootingDuration; a gun whose unit has died is skipped (one
// gun a frame). The wave starts it with its units; it runs until the wave goes.
class AircraftQueueShootingGroup : public engine::Component {
public:
    // Authored
    float startShootingDelay = 1.0f; // seconds
    float shootingDuration = 2.0f;   // seconds each gun fires in its turn

    static constexpr auto Fields() {
        using G = AircraftQueueShootingGroup;
        return engine::JsonFields<G>("AircraftQueueShootingGroup",
                                     engine::Field("startShootingDelay", &G::startShootingDelay),
                                     engine::Field("shootingDuration", &G::shootingDuration));
    }

    // Set by the builder, in firing order
    std::vector<engine::Handle<AircraftMachineGunController>> aircraftMachineGunControllers;

    // Puts every listed gun in the group, then (re)starts the group's routine.
    void InitGroups();
    void StopQueueShooting();
    bool IsRunning() const { return QueueShootingRoutineC.IsRunning(); }

protected:
    void Awake() override { ReserveRoutines(1); }

private:
    engine::Routine QueueShootingRoutine();

    engine::RoutineHandle QueueShootingRoutineC;
};
