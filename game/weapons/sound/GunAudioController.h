#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

// The legacy GunController's sounds: a start, middle (usually looping) and end part for a
// spinning cannon, and single and shotgun shots. Nothing plays while sound effects are off, but
// the end always silences the start and the middle, so a loop never outlives its gun's firing.
class GunAudioController : public engine::Component {
public:
    // Authored
    engine::Handle<engine::AudioSource> cannonStartSound;
    engine::Handle<engine::AudioSource> cannonMidSound;
    engine::Handle<engine::AudioSource> cannonEndSound;
    engine::Handle<engine::AudioSource> singleShotSound;
    engine::Handle<engine::AudioSource> shotgunSound;

    void PlayCannonStartSound();
    void PlayCannonMidSound();
    void PlayCannonEndSound();
    // The clip once over what plays.
    void PlayShotgunSound();
    void PlaySingleShotSound();
};
