/*
 * Declares a trajectory that carries its fall velocity from one step to the next, so the steps of
 * a flight depend on each other.
 */
#pragma once

#include "engine/core/Math.h"
#include "game/weapons/projectiles/ProjectileTrajectory.h"

// Flies along its forward direction while falling: a negative gravityFactor pulls it down.
class ProjectileGravityTrajectory : public ProjectileTrajectory {
public:
    // Acceleration along world up, scaled by dt into velocity and by dt again into distance; at 0
    // the flight stays straight.
    float gravityFactor = 0.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<ProjectileGravityTrajectory>(
            "ProjectileGravityTrajectory",
            engine::Field("gravityFactor", &ProjectileGravityTrajectory::gravityFactor));
    }

    void TrajectoryStarted() override;
    void EvaluateTrajectory(engine::Rigidbody* rigidbody) override;
    void ApplyAuthored(const engine::Json& json, const char* assetName) override;

private:
    engine::Vector3 _downSpeed;
};
