/*
 * Drives a car along its path with the path's own up direction, so it leans with the road. Its
 * death hands the speed to the debris and starts a timed removal.
 */
#include "game/battle/enemies/kinds/CarController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/crash/CarDebrisController.h"
#include "game/core/utilities/Utilities.h"

void CarController::Awake() {
    EnemyKindController::Awake();
    ReserveRoutines(1);
}

void CarController::OnStartAircraft() {
    SetSplineFollowSpeed(speed);
}

void CarController::OnMovementUpdate(const engine::SplineSample& sample) {
    Face(sample.forward, sample.up);
    if (engine::Transform* tilt = xRotTransform.Get()) tilt->SetLocalEulerAngles({0.0f, sample.tilt, 0.0f});
}

void CarController::OnAircraftBulletDestroy(float speedAtDeath) {
    if (CarDebrisController* debris = _debrisController.Get()) debris->SetVelocity(speedAtDeath);
    // The callback needs just the object, so it holds a handle to that and does nothing if the
    // object went earlier.
    const engine::Handle<engine::SceneObject> wreck(&Owner());
    // The car goes without notifying its receivers.
    Utilities::Invoke(
        *this,
        [wreck] {
            if (engine::SceneObject* object = wreck.Get()) object->Destroy();
        },
        WreckSeconds);
}
