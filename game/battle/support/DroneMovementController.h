#pragma once

#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SplineComputer;
}

// Flies its object along an authored path at a constant speed, over and over: from the path's
// end it goes on at its start. Stepped once per rendered frame, at the end of the frame.
class DroneMovementController : public engine::Component {
public:
    // Authored
    float speed = 30.0f; // world units per second along the path

    static constexpr auto Fields() {
        return engine::JsonFields<DroneMovementController>(
            "DroneMovementController", engine::Field("speed", &DroneMovementController::speed));
    }

    // Authored scene reference
    engine::Handle<engine::SplineComputer> splineComputer;

    // Measures the path (world units); 0 without one.
    void ComputeLength();
    float SplineLength() const { return splineLength; }
    // Starts from the path's start (restarting a running flight).
    void StartMovement();
    void StopMovement();
    bool IsMoving() const { return MovementRoutineC.IsRunning(); }
    // Fraction of the path flown in the current lap, 0..1.
    double Progress() const { return progress; }

private:
    engine::Routine MovementRoutine();

    float splineLength = 0.0f;
    double progress = 0.0;
    engine::RoutineHandle MovementRoutineC;
};
