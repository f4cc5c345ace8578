/*
 * Gathers the sound switch, the haptic pulse and null-tolerant audio source calls for the weapon
 * components. Callers test IsSoundOn themselves before playing, which lets them stop a source or
 * set its volume while sound is off.
 */
#include "game/weapons/sound/WeaponFeedback.h"

#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/HapticManager.h"

namespace WeaponFeedback {

bool IsSoundOn() {
    const AudioManager* audio = AudioManager::Instance();
    return audio != nullptr && audio->isAudioEnabled;
}

HapticManager* FindHapticManager() {
    return HapticManager::Instance();
}

void ShootPulse(HapticManager* haptics) {
    if (haptics != nullptr) haptics->DoShootHaptic();
}

void Play(engine::AudioSource* source) {
    if (source != nullptr) source->Play();
}

void PlayOneShot(engine::AudioSource* source) {
    if (source == nullptr) return;
    // A source without a clip is skipped, since the call needs a clip to refer to.
    if (const engine::AudioClip* clip = source->Clip()) source->PlayOneShot(*clip);
}

void Stop(engine::AudioSource* source) {
    if (source != nullptr) source->Stop();
}

void SetVolume(engine::AudioSource* source, float volume) {
    if (source != nullptr) source->SetVolume(volume);
}

} // namespace WeaponFeedback
