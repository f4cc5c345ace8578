/*
 * Plays hit sounds at a random pitch for particle objects: one effect goes through the shared
 * throttle on each enable, the other switches its sound object on or off at start.
 */
#include "game/weapons/effects/BulletHitEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/core/audio/AudioManager.h"
#include "game/weapons/effects/HitEffect.h"

void BulletHitEffect::OnEnable() {
    // This also returns false when there is no AudioManager, which is why the pointer below is
    // used without a null check.
    if (!HitEffect::PassHitSoundThrottle(delay)) return;
    AudioManager* audioManager = AudioManager::Instance();
    if (engine::AudioSource* source = audioSource.Get()) {
        source->SetPitch(engine::Random::Range(pitchRandom.x, pitchRandom.y));
        source->Stop();
        if (audioManager->isAudioEnabled) source->Play();
    }
    if (playRocketHitSound) audioManager->PlayRocketHitSound();
}

void BulletOceanHitEffect::Start() {
    engine::AudioSource* source = audio.Get();
    if (source == nullptr) return;
    source->SetPitch(engine::Random::Range(pitchRandom.x, pitchRandom.y));
    const AudioManager* audioManager = AudioManager::Instance();
    source->Owner().SetActive(audioManager != nullptr && audioManager->isAudioEnabled);
}
