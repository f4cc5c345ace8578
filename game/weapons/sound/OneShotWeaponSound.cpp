/*
 * Plays a one-shot clip on each open-fire event of its weapon. The sound switch is read at every
 * shot, so a change applies from the next one, while volume changes ignore the switch.
 */
#include "game/weapons/sound/OneShotWeaponSound.h"

#include "engine/audio/AudioSource.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/sound/WeaponFeedback.h"

void OneShotWeaponSound::InitWeaponSound(Weapon& weapon) {
    openFire = weapon.OnOpenFire.Subscribe([this] { PlayOneShot(); });
}

void OneShotWeaponSound::SetGlobalVolume(float volume) {
    WeaponFeedback::SetVolume(oneShotSound.Get(), volume);
}

void OneShotWeaponSound::PlayOneShot() {
    if (WeaponFeedback::IsSoundOn()) WeaponFeedback::PlayOneShot(oneShotSound.Get());
}
