/*
 * Keeps the jet's break-off parts switched off in flight, turns the propellers and sets the path
 * speed at the start, and hands the wreck to falling bodies at death. The list of detachable parts
 * is shared by both ends: parts put to sleep at creation are dropped at death or passed on to the
 * fuselage.
 */
#include "game/battle/enemies/kinds/FighterJetController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/enemies/kinds/RotatingBladesContainer.h"

void FighterJetController::OnInitAircraft() {
    for (const engine::Handle<FreeFallingRigidbody>& part : detachableRigidbodies)
        if (FreeFallingRigidbody* body = part.Get()) body->Deactivate();
}

void FighterJetController::OnStartAircraft() {
    for (const engine::Handle<RotatingBladesContainer>& blades : rotatingBladesContainers)
        if (RotatingBladesContainer* rotor = blades.Get()) rotor->StartRoutine();
    SetSplineFollowSpeed(planeSpeed);
}

void FighterJetController::OnPlayerFlyByAreaEntered() {
    if (!SoundEffectsOn()) return;
    if (engine::AudioSource* sound = planeFlySound.Get()) sound->Play();
}

void FighterJetController::OnAircraftBulletDestroy(float speedAtDeath) {
    FreeFallingRigidbody* fuselage = mainFreeFallingRigidbody.Get();
    if (fuselage != nullptr) fuselage->DoFreeFall(speedAtDeath, GetTransform().Forward());
    // A draw of 0.3 is below 0.5 and sheds the parts now, each along its own forward axis at
    // planeSpeed; 0.7 leaves them to the fuselage's impact.
    if (engine::Random::Value() < BreakUpInTheAirChance) {
        for (const engine::Handle<FreeFallingRigidbody>& part : detachableRigidbodies)
            if (FreeFallingRigidbody* body = part.Get())
                body->DoFreeFall(planeSpeed, body->GetTransform().Forward());
    } else if (fuselage != nullptr) {
        fuselage->_rbToDetachOnTerrainHit = detachableRigidbodies;
    }
}
