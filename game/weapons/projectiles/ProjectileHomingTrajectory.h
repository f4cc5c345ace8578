/*
 * Declares the homing settings and the state of one flight: the held target, the launch speed and
 * whether a target was already assigned. TrajectoryStarted must run before the steps, because it
 * resets all three.
 */
#pragma once

#include "game/weapons/core/WarriorRef.h"
#include "game/weapons/projectiles/ProjectileTrajectory.h"

// Turns towards the first in-view target of the firing weapon owner's ViewPortTargetsChecker
// (none without one), optionally speeding up while it homes.
class ProjectileHomingTrajectory : public ProjectileTrajectory {
public:
    // Share of the turn made per second: 10 with a dt of 0.02 blends 0.2 of the way to the target,
    // and the share is capped at 1 per step.
    float homingSensitivity = 10.0f;
    bool chaseOnlyOneTarget = false;
    // Matters only with chaseOnlyOneTarget, when the launch found no target.
    bool hasChanceToAssignTargetIfNotFoundYet = false;
    bool shouldByPassTarget = true; // a target more than 90 degrees off the nose is passed
    bool speedsUpWhenHoming = false;
    // Multiplies the speed at launch, not the current speed, so the gain does not compound.
    float speedUpMultiplier = 1.0f;
    // Rate of the speed blend per second; at 0 the speed does not change even with
    // speedsUpWhenHoming.
    float speedUpFactor = 0.0f;

    static constexpr auto Fields() {
        using H = ProjectileHomingTrajectory;
        return engine::JsonFields<H>(
            "ProjectileHomingTrajectory", engine::Field("homingSensitivity", &H::homingSensitivity),
            engine::Field("chaseOnlyOneTarget", &H::chaseOnlyOneTarget),
            engine::Field("hasChanceToAssignTargetIfNotFoundYet", &H::hasChanceToAssignTargetIfNotFoundYet),
            engine::Field("shouldByPassTarget", &H::shouldByPassTarget),
            engine::Field("speedsUpWhenHoming", &H::speedsUpWhenHoming),
            engine::Field("speedUpMultiplier", &H::speedUpMultiplier),
            engine::Field("speedUpFactor", &H::speedUpFactor));
    }

    void TrajectoryStarted() override;
    void EvaluateTrajectory(engine::Rigidbody* rigidbody) override;
    void ApplyAuthored(const engine::Json& json, const char* assetName) override;

    Modules::Common::Scripts::ITargetable* Target() const { return _projectileTarget.Get(); }

private:
    Modules::Common::Scripts::ITargetable* PickerTarget() const;

    TargetRef _projectileTarget;
    float _projectileStartSpeed = 0.0f;
    bool _alreadyHasAssignmentRecord = false;
};
