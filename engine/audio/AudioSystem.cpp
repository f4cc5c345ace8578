/*
 * Keeps the living systems as a linked list from newest to oldest, its head in a function-local
 * static. Construction pushes to the front and destruction unlinks from any position, so systems
 * may be destroyed in any order.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Math.h"
#include "engine/core/Require.h"

namespace engine {

namespace {
AudioSystem*& CurrentSystem() {
    static AudioSystem* current = nullptr;
    return current;
}
} // namespace

AudioSystem::AudioSystem() {
    previous = CurrentSystem();
    CurrentSystem() = this;
}

AudioSystem::~AudioSystem() {
    if (CurrentSystem() == this) {
        CurrentSystem() = previous;
        return;
    }
    // Not the newest: the system made after this one must skip over it, or its previous pointer
    // would dangle.
    for (AudioSystem* s = CurrentSystem(); s != nullptr; s = s->previous) {
        if (s->previous == this) {
            s->previous = previous;
            return;
        }
    }
}

AudioSystem& AudioSystem::Current() {
    AudioSystem* system = CurrentSystem();
    Require(system != nullptr, "No AudioSystem exists");
    return *system;
}

AudioSystem* AudioSystem::TryCurrent() {
    return CurrentSystem();
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume = std::isfinite(volume) ? Mathf::Clamp01(volume) : listenerVolume;
}

} // namespace engine
