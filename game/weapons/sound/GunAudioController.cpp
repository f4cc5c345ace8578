/*
 * Switches a cannon between its start, middle and end sounds and plays single shots over them.
 * Each cannon method plays its own part and stops the other two, so the calls can come in any
 * order. The shot methods leave the cannon's parts alone.
 */
#include "game/weapons/sound/GunAudioController.h"

#include "engine/audio/AudioSource.h"
#include "game/weapons/sound/WeaponFeedback.h"

// With sound off this returns before the stops too, so a part that is already playing goes on
// until PlayCannonEndSound.
void GunAudioController::PlayCannonStartSound() {
    if (!WeaponFeedback::IsSoundOn()) return;
    WeaponFeedback::Play(cannonStartSound.Get());
    WeaponFeedback::Stop(cannonMidSound.Get());
    WeaponFeedback::Stop(cannonEndSound.Get());
}

void GunAudioController::PlayCannonMidSound() {
    if (!WeaponFeedback::IsSoundOn()) return;
    WeaponFeedback::Play(cannonMidSound.Get());
    WeaponFeedback::Stop(cannonStartSound.Get());
    WeaponFeedback::Stop(cannonEndSound.Get());
}

void GunAudioController::PlayCannonEndSound() {
    // With sound switched off during the firing there is no end part, and nothing goes on.
    if (WeaponFeedback::IsSoundOn()) WeaponFeedback::Play(cannonEndSound.Get());
    // Outside the sound test on purpose: a loop begun while sound was on must stop even if it has
    // since been switched off.
    WeaponFeedback::Stop(cannonMidSound.Get());
    WeaponFeedback::Stop(cannonStartSound.Get());
}

void GunAudioController::PlayShotgunSound() {
    if (WeaponFeedback::IsSoundOn()) WeaponFeedback::PlayOneShot(shotgunSound.Get());
}

void GunAudioController::PlaySingleShotSound() {
    if (WeaponFeedback::IsSoundOn()) WeaponFeedback::PlayOneShot(singleShotSound.Get());
}
