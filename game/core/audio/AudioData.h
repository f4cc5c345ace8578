#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}
class AudioManager;

// One configured sound of the audio manager. Init gives it an audio source on the manager's
// object; every play goes through the manager's sound-effects switch.
class AudioData {
public:
    bool loop = false;
    float pitch = 1.0f;  // base pitch
    float volume = 1.0f; // configured volume
    std::optional<engine::AudioClip> audioClip;
    engine::Handle<engine::AudioSource> audioSource; // made by Init
    engine::Handle<AudioManager> _audioManager;      // set by Init

    // Loading
    void Init();

    // Playing; both do nothing without a source or while sound effects are off.
    void Play(float fadeInDur);        // from the beginning
    void PlayOneShot(float fadeInDur); // the clip once, over whatever plays
    void Stop();

    // Settings
    void SetVol(float v, float fadeInDur); // volume × v, faded in when fadeInDur is not 0
    void SetPitch(float p);                // pitch × p
    // Stops this sound's running fade and fades the source from 0 to targetVol over fadeInDur
    // seconds of real time, stepped at the end of each frame on the manager's object.
    void DoFadeIn(float fadeInDur, float targetVol);

    engine::AudioSource* Source() const;
    bool IsFading() const { return fadeRoutine.IsRunning(); }

private:
    bool SoundEffectsOn() const;

    engine::RoutineHandle fadeRoutine;
};
