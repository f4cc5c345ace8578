#pragma once

namespace engine {
class AudioSource;
}
class HapticManager;

// The two switches every weapon sound and pulse goes through.
namespace WeaponFeedback {

// Sound effects are on in the audio manager (AudioManager.isAudioEnabled); off without one.
bool IsSoundOn();
// The haptic manager a pulse source keeps from when it binds (found by a scene search, so not
// looked up per pulse); none when there is none.
HapticManager* FindHapticManager();
// One shoot pulse through the haptic manager (which applies its own switch); nothing without one.
void ShootPulse(HapticManager* haptics);

// Source operations that tolerate a missing source. Play restarts the source's clip; PlayOneShot
// plays its clip once over whatever it plays. Neither tests the sound switch.
void Play(engine::AudioSource* source);
void PlayOneShot(engine::AudioSource* source);
void Stop(engine::AudioSource* source);
void SetVolume(engine::AudioSource* source, float volume);

} // namespace WeaponFeedback
