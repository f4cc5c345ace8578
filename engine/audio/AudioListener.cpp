/*
 * Forwards the static volume and pause calls to the current AudioSystem; reads fall back to
 * defaults when there is none, while writes go through Current(), which requires one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() {
    const AudioSystem* system = AudioSystem::TryCurrent();
    return system ? system->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Current().SetListenerVolume(volume);
}

bool AudioListener::IsPaused() {
    const AudioSystem* system = AudioSystem::TryCurrent();
    return system && system->IsPaused();
}

void AudioListener::SetPaused(bool paused) {
    AudioSystem::Current().SetPaused(paused);
}

} // namespace engine
