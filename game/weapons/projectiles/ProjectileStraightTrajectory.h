#pragma once

#include "game/weapons/projectiles/ProjectileTrajectory.h"

// Flies straight along its forward direction; a reflective one bounces up off hard surfaces.
class ProjectileStraightTrajectory : public ProjectileTrajectory {
public:
    bool isSurfaceReflective = false;

    static constexpr auto Fields() {
        return engine::JsonFields<ProjectileStraightTrajectory>(
            "ProjectileStraightTrajectory",
            engine::Field("isSurfaceReflective", &ProjectileStraightTrajectory::isSurfaceReflective));
    }

    void OnHitSurface(bool& hasTrajectoryPlan) override;
    void EvaluateTrajectory(engine::Rigidbody* rigidbody) override;
    void ApplyAuthored(const engine::Json& json, const char* assetName) override;
};
