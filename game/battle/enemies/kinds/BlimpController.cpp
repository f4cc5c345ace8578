/*
 * Moves a blimp along its path at a constant speed and turns its death into a fall with a delayed
 * removal. The base class forwards the unit's events to the overrides here.
 */
#include "game/battle/enemies/kinds/BlimpController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/core/utilities/Utilities.h"

void BlimpController::Awake() {
    EnemyKindController::Awake();
    ReserveRoutines(1);
    if (engine::SceneObject* explosion = androidExplosionContainer.Get()) explosion->SetActive(true);
    if (engine::SceneObject* burn = burnVisualEffect.Get()) burn->Destroy();
}

void BlimpController::OnStartAircraft() {
    SetSplineFollowSpeed(speed);
}

// The cross product with world up is horizontal: right (1, 0, 0) gives (0, 0, 1), however steep
// the path.
void BlimpController::OnMovementUpdate(const engine::SplineSample& sample) {
    // Level with the world: a blimp never banks.
    Face(engine::Vector3::Cross(sample.Right(), engine::Vector3::Up()), engine::Vector3::Up());
    if (engine::Transform* tilt = xRotTransform.Get()) tilt->SetLocalEulerAngles({0.0f, sample.tilt, 0.0f});
}

// A death at speed 8 starts the fall at 16. The body goes along to RemoveUnit, which skips the
// notice if it has already crashed.
void BlimpController::OnAircraftBulletDestroy(float speedAtDeath) {
    if (FreeFallingRigidbody* body = mainFreeFallingRigidbody.Get())
        body->DoFreeFall(FallSpeedFactor * speedAtDeath, GetTransform().Forward());
    if (engine::SceneObject* hits = hitParticleContainer.Get()) hits->SetActive(false);
    const engine::Handle<BlimpController> self(this);
    Utilities::Invoke(
        *this,
        [self] {
            if (const BlimpController* blimp = self.Get())
                blimp->RemoveUnit(blimp->mainFreeFallingRigidbody.Get());
        },
        destroyDelay);
}
