/*
 * Takes a pooled hit effect from hidden, to shown with its sound, to returned to the pool. The
 * sound throttle keeps its time in the AudioManager, so all effects that use it share one clock.
 */
#include "game/weapons/effects/HitEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/time/FrameLoop.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/pools/Pooler.h"

void HitEffect::OnCreated() {
    Owner().SetActive(false);
}

void HitEffect::Notify() {
    if (Pooler* pooler = Pooler::instance()) pooler->ReturnAsChild(Owner());
}

bool HitEffect::PassHitSoundThrottle(float minimumGap) {
    AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr) return false;
    const float now = engine::Time::FixedTime();
    // With a gap of 0.1 and a last sound at 5.00, a hit at 5.05 is refused without moving the
    // time, and one at 5.12 passes.
    if (now - audio->lastBulletHitEffectTime < minimumGap) return false;
    audio->lastBulletHitEffectTime = now;
    return true;
}

void HitEffect::OnHitOccured() {
    Owner().SetActive(true);
    // The flag is tested first so that an effect without sound does not use up the throttle.
    if (!hasAudioEffect || !PassHitSoundThrottle(delay)) return;
    AudioManager* audio = AudioManager::Instance();
    if (engine::AudioSource* source = audioSource.Get()) {
        source->SetPitch(engine::Random::Range(pitchRandom.x, pitchRandom.y));
        source->Stop();
        if (audio->isAudioEnabled) source->Play();
    }
    if (playRocketHitSound) audio->PlayRocketHitSound();
}

void HitEffect::InfectAircraftController(IEnemyUnit* unit) {
    // The target is stored first because kinds read it back through InfectedTarget.
    infectedTarget = MonoRef<IEnemyUnit>(unit);
    ProcessInfectedTarget();
}
