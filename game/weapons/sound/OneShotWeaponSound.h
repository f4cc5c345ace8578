#pragma once

#include "engine/events/Signal.h"
#include "game/weapons/sound/WeaponSound.h"

namespace engine {
class AudioSource;
}

// A shot's sound: each shot plays the source's clip once on top of what is playing, while sound
// effects are on.
class OneShotWeaponSound : public WeaponSound {
public:
    // Authored
    engine::Handle<engine::AudioSource> oneShotSound;

    void InitWeaponSound(Weapon& weapon) override;
    void SetGlobalVolume(float volume) override;
    void PlayOneShot();

private:
    engine::Subscription openFire;
};
