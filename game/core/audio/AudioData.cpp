/*
 * Connects one sound record to an audio source on the audio manager's object and carries out its
 * plays, stops, volume changes and fades. Init has to run first, since the other calls reach the
 * source and the manager through the handles it stores and do nothing without them. Volume and
 * pitch changes are factors on the record's configured values, and fades run as routines on the
 * manager.
 */
#include "game/core/audio/AudioData.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Require.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"
#include "game/core/audio/AudioManager.h"

namespace {

// Unscaled time keeps a fade running at its normal speed when game time is slowed or paused.
float RealTime() {
    const engine::FrameLoop* loop = engine::FrameLoop::TryCurrent();
    return loop != nullptr ? loop->UnscaledTime() : 0.0f;
}

// Takes the source by handle and the values by copy so that it never reaches back into the
// record, which may be copied or moved while the fade runs.
engine::Routine FadeInRoutine(engine::Handle<engine::AudioSource> source, float fadeInDur, float targetVol) {
    const float startTime = RealTime();
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Progress is worked out from the elapsed time, not summed per frame: 0.5 s into a 2 s
        // fade to 0.8 gives 0.25, so a volume of 0.2. The last step may overshoot, say 1.05, and
        // the clamp below then lands it exactly on the target.
        progress = (RealTime() - startTime) / fadeInDur;
        // Looked up anew at each step, because the source may be destroyed while the routine waits
        // for the end of the frame.
        engine::AudioSource* s = source.Get();
        if (s == nullptr) co_return;
        s->SetVolume(std::clamp(progress, 0.0f, 1.0f) * targetVol);
        co_await engine::EndOfFrame();
    }
}

} // namespace

// Copies the record's values to a newly added source, so settings must be in place before this
// runs. Call it once per record, since each call adds another source.
void AudioData::Init() {
    AudioManager* manager = AudioManager::Instance();
    engine::Require(manager != nullptr, "AudioData::Init: no AudioManager to load the sound on");
    _audioManager = engine::Handle<AudioManager>(manager);
    engine::AudioSource& source = manager->Owner().AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    if (audioClip) source.SetClip(*audioClip);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(loop);
    audioSource = engine::Handle<engine::AudioSource>(&source);
}

engine::AudioSource* AudioData::Source() const {
    return audioSource.Get();
}

// Also false before Init and after the manager is gone, which makes the play methods return
// quietly.
bool AudioData::SoundEffectsOn() const {
    const AudioManager* manager = _audioManager.Get();
    return manager != nullptr && manager->isAudioEnabled;
}

void AudioData::Play(float fadeInDur) {
    engine::AudioSource* source = Source();
    if (source == nullptr || !SoundEffectsOn()) return;
    source->Play();
    if (fadeInDur != 0.0f) DoFadeIn(fadeInDur, volume);
}

void AudioData::PlayOneShot(float fadeInDur) {
    engine::AudioSource* source = Source();
    // The clip is taken from the source, not from the record, and is dereferenced below, so a
    // source without one must leave here.
    if (source == nullptr || !SoundEffectsOn() || source->Clip() == nullptr) return;
    source->PlayOneShot(*source->Clip());
    if (fadeInDur != 0.0f) DoFadeIn(fadeInDur, volume);
}

// Ignores the sound-effects switch, so a sound can still be stopped after the switch was turned
// off.
void AudioData::Stop() {
    if (engine::AudioSource* source = Source()) source->Stop();
}

void AudioData::SetVol(float v, float fadeInDur) {
    engine::AudioSource* source = Source();
    if (source == nullptr) return;
    if (fadeInDur != 0.0f) {
        DoFadeIn(fadeInDur, volume * v);
        return;
    }
    // Scales the configured volume, not the present one, so repeated calls do not add up: with
    // volume 0.5, a v of 0.4 gives 0.2 however often it is called.
    source->SetVolume(volume * v);
}

void AudioData::SetPitch(float p) {
    if (engine::AudioSource* source = Source()) source->SetPitch(pitch * p);
}

void AudioData::DoFadeIn(float fadeInDur, float targetVol) {
    AudioManager* manager = _audioManager.Get();
    engine::AudioSource* source = Source();
    if (manager == nullptr || source == nullptr) return;
    // Two routines on one source would both write its volume each frame.
    if (!fadeRoutine.IsEmpty()) manager->StopRoutine(fadeRoutine);
    // A negative or NaN duration would never reach the end of the fade.
    if (!(fadeInDur > 0.0f)) {
        source->SetVolume(targetVol);
        return;
    }
    fadeRoutine = manager->StartRoutine(FadeInRoutine(audioSource, fadeInDur, targetVol));
}
