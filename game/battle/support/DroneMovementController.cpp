/*
 * Moves the object along a spline by a fraction of its length that grows with frame time.
 * ComputeLength must run before StartMovement, because the routine works out its rate once; a
 * later change of speed or path length waits for the next start.
 */
#include "game/battle/support/DroneMovementController.h"

#include "engine/scene/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/time/FrameLoop.h"

void DroneMovementController::ComputeLength() {
    const engine::SplineComputer* spline = splineComputer.Get();
    splineLength =
        spline != nullptr && spline->PointCount() > 1 ? static_cast<float>(spline->CalculateLength()) : 0.0f;
}

void DroneMovementController::StartMovement() {
    StopRoutine(MovementRoutineC);
    MovementRoutineC = StartRoutine(MovementRoutine());
}

void DroneMovementController::StopMovement() {
    StopRoutine(MovementRoutineC);
}

engine::Routine DroneMovementController::MovementRoutine() {
    progress = 0.0;
    // A path without length holds the drone at its start.
    const double rate = splineLength > 0.0f ? static_cast<double>(speed) / splineLength : 0.0;
    for (;;) {
        if (const engine::SplineComputer* spline = splineComputer.Get();
            spline != nullptr && spline->PointCount() > 1) {
            const engine::SplineSample sample = spline->Evaluate(progress);
            GetTransform().SetPositionAndRotation(sample.position, sample.Rotation());
        }
        // At speed 30 on a path of 600 units the rate is 0.05 per second, so a lap takes 20
        // seconds.
        progress += rate * engine::Time::DeltaTime();
        // Keeps the overshoot, so 1.02 goes on at 0.02. The loop also covers a long frame that
        // passes several laps of a short path.
        while (progress > 1.0)
            progress -= 1.0;
        co_await engine::EndOfFrame();
    }
}
