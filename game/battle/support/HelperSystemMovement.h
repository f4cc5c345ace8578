#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/weapons/core/WeaponLogicSettings.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"

class AircraftController;

// The helper turret's aim: it draws a random alive unit of the current wave, turns every barrel
// onto it (leading it by its speed) smoothly, more firmly over the first 2 s, and fires the
// model's weapons, pausing while a barrel points within 20 degrees of the player's turret. When
// the target dies it stops firing and chooses again a second later; with no unit to choose it
// retries every second.
//
//   no target (retry after 1 s) -> target chosen (aiming, firing unless looking at the player)
//   -> target dead (firing stopped, a new choice after 1 s)
class HelperSystemMovement : public engine::Component {
public:
    static constexpr float RetrySeconds = 1.0f;
    static constexpr float SettleSeconds = 2.0f;      // from a new target to the full blend
    static constexpr float LookAtPlayerAngle = 20.0f; // degrees
    static constexpr float LeadDistance = 250.0f;     // distance at which the whole lead applies
    static constexpr float MinimumLead = 1.0f;        // a smaller lead is none

    // Authored
    WeaponLogicSettings easySettings;
    WeaponLogicSettings hardSettings;
    WeaponLogicSettings currentSettings; // kept as authored for the middle difficulty
    GunHardness gunHardness = GunHardness::middle;

    static constexpr auto Fields() {
        using M = HelperSystemMovement;
        return engine::JsonFields<M>("HelperSystemMovement", engine::Field("easySettings", &M::easySettings),
                                     engine::Field("hardSettings", &M::hardSettings),
                                     engine::Field("currentSettings", &M::currentSettings),
                                     engine::Field("gunHardness", &M::gunHardness));
    }

    // Keeps the model and its rotation bodies.
    void Init(WeaponXYRotationWrapper& wrapper);
    // Settings by difficulty, then the first choice of a target.
    void StartAILogic();
    void StopAILogic();
    void StopMovement() { StopAILogic(); }
    void FindNewTarget();

    // Firing: every weapon of the model; refused while a barrel looks at the player or without
    // a target.
    void StartShooting();
    void StopShooting();
    void PlayerEnteredViewport() { StopShooting(); }
    void PlayerExitViewport() { StartShooting(); }
    // The target died.
    void OnAircraftBulletDestroy(float speed);

    // State
    AircraftController* CurrentTarget() const;
    bool IsTargetAvailable() const { return isTargetAvailable; }
    bool IsShooting() const { return isShooting; }
    bool IsLookingAtPlayer() const { return _isLookingAtPlayer; }
    bool IsAiming() const { return MovementRoutineC.IsRunning(); }
    engine::Vector3 TargetShootingPosition() const { return targetShootingPosition; }

    // The aim point for a target: its position led along its horizontal forward by half its
    // spline speed (none below 1), scaled by its distance over LeadDistance.
    engine::Vector3 AimPoint(const AircraftController& target) const;
    // One aiming step (the routine's body).
    void AimStep();

protected:
    void Awake() override;

private:
    engine::Routine MovementRoutine();
    engine::Routine RetryRoutine();
    void RetryLater();

    engine::Handle<WeaponXYRotationWrapper> _weaponXYRotationWrapper;
    engine::Handle<engine::Transform> currentTargetTransform;
    engine::Handle<AircraftController> currentTargetAircraftController;
    engine::Subscription targetDeath;
    float targetFoundTime = 0.0f;
    bool isTargetAvailable = false;
    bool isShooting = false;
    bool _isLookingAtPlayer = false;
    bool _prevIsLookingAtPlayer = false;
    engine::Vector3 targetShootingPosition;
    engine::Vector3 currentShootingPosition;
    engine::RoutineHandle MovementRoutineC;
    engine::RoutineHandle retryRoutine;
};
