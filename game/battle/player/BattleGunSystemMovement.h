#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/base/AuthoredJson.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"

// Turns the turret's barrels from touch drags. The drag is measured from where the touch began,
// so a finger held away from its start keeps the turret turning, faster the farther it is, until
// it lifts or comes back. Pitch stays strictly within verticalControlLimits (degrees from straight
// down); the onboarding battle also limits the yaw.
class BattleGunSystemMovement : public engine::Component {
public:
    // Authored
    float defaultTouchSensitivity = 0.02f; // degrees per frame per pixel of drag at the target frame rate
    float zoomedInTouchSensitivity = 0.01f;
    float onboardingHorizontalControlLimit = 60.0f;       // degrees of yaw from the start
    engine::Vector2 verticalControlLimits{20.0f, 175.0f}; // pitch bounds, degrees from straight down

    static constexpr auto Fields() {
        using M = BattleGunSystemMovement;
        return engine::JsonFields<M>(
            "BattleGunSystemMovement", engine::Field("defaultTouchSensitivity", &M::defaultTouchSensitivity),
            engine::Field("zoomedInTouchSensitivity", &M::zoomedInTouchSensitivity),
            engine::Field("onboardingHorizontalControlLimit", &M::onboardingHorizontalControlLimit),
            engine::Field("verticalControlLimits", &M::verticalControlLimits));
    }

    // Run time
    engine::Handle<WeaponXYRotationWrapper> weaponXYRotationWrapper;
    std::vector<RotationBodyWeapon> rotationBodyWeapons;
    float touchSensitivity = 0.02f;
    engine::Vector3 touchStartPos;
    engine::Vector3 currentDrag;

    // Takes the gun model's rotation bodies and puts them straight.
    void InitMovement(WeaponXYRotationWrapper& model);
    // (Re)starts the aiming routine; StopMovement clears the drag and stops it.
    void StartMovement();
    void StopMovement();
    bool IsAiming() const { return aimingRoutine.IsRunning(); }

    // Touch
    void PointerDown(engine::Vector2 position);
    void PointerDrag(engine::Vector2 position);
    void PointerUp();

    // One frame of aiming with a yaw limit (a negative limit: none).
    void AimStep(float yawLimit);

private:
    engine::Routine AimingRoutine();

    engine::RoutineHandle aimingRoutine;
};
