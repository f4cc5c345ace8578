/*
 * Runs a helicopter from creation to wreck: the start switches on the sound, the rotors and the
 * path speed, each path sample then sets its facing, and death hands the body to a free fall. The
 * rotors outlive the death and are switched off only by the landing callback.
 */
#include "game/battle/enemies/kinds/HelicopterController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/enemies/kinds/RotatingBladesContainer.h"

void HelicopterController::OnInitAircraft() {
    for (const engine::Handle<FreeFallingRigidbody>& part : detachableRigidbodies)
        if (FreeFallingRigidbody* body = part.Get()) body->Deactivate();
}

void HelicopterController::OnStartAircraft() {
    if (SoundEffectsOn())
        if (engine::AudioSource* sound = farFlySound.Get()) sound->Play();
    for (const engine::Handle<RotatingBladesContainer>& blades : rotatingBladesContainers)
        if (RotatingBladesContainer* rotor = blades.Get()) rotor->StartRoutine();
    SetSplineFollowSpeed(planeSpeed);
}

void HelicopterController::OnMovementUpdate(const engine::SplineSample& sample) {
    if (lookAtPlayerAlways) {
        Face(TurretPosition() - GetTransform().Position(), sample.up);
        return;
    }
    // This mode faces square to the path's right and up axes and returns before the tilt, so
    // xRotTransform is left untouched.
    if (!newTiltLogic) {
        Face(engine::Vector3::Cross(sample.Right(), sample.up), sample.up);
        return;
    }
    Face(sample.forward, sample.up);
    engine::Transform* tilt = xRotTransform.Get();
    if (tilt == nullptr) return;
    // With a tilt of 10, world mode sets only the world x angle to 10 and keeps y and z, while
    // local mode also zeroes the local y and z.
    if (worldTilt) {
        const engine::Vector3 world = tilt->EulerAngles();
        tilt->SetEulerAngles({sample.tilt, world.y, world.z});
    } else {
        tilt->SetLocalEulerAngles({sample.tilt, 0.0f, 0.0f});
    }
}

void HelicopterController::OnAircraftBulletDestroy(float speedAtDeath) {
    if (FreeFallingRigidbody* body = mainFreeFallingRigidbody.Get()) {
        body->DoFreeFall(speedAtDeath, GetTransform().Forward());
        // The callback holds a handle instead of a bare pointer, so a landing after this
        // controller is gone does nothing.
        const engine::Handle<HelicopterController> self(this);
        wreckLanded = body->OnTerrainHit([self] {
            if (HelicopterController* helicopter = self.Get()) helicopter->WreckHitTerrain();
        });
    }
    if (engine::AudioSource* sound = farFlySound.Get()) sound->Stop();
}

void HelicopterController::WreckHitTerrain() {
    for (const engine::Handle<RotatingBladesContainer>& blades : rotatingBladesContainers)
        if (RotatingBladesContainer* rotor = blades.Get()) {
            rotor->StopRoutine();
            rotor->Owner().SetActive(false);
        }
}
