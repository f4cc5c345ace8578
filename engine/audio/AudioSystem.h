#pragma once

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioPlayLog.h"

namespace engine {

// The engine's audio service: the clip library, the play log and the listener's global volume
// and pause. One is current at a time (the newest alive); whoever boots the engine makes it.
// Audio sources work without one, they just record nothing.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current(); // throws when none exists
    static AudioSystem* TryCurrent();

    AudioClipLibrary& Clips() { return clips; }
    const AudioClipLibrary& Clips() const { return clips; }
    AudioPlayLog& PlayLog() { return playLog; }
    const AudioPlayLog& PlayLog() const { return playLog; }

    // Listener
    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float volume); // clamped to [0, 1]
    // While paused no source advances and delayed plays wait.
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

private:
    AudioClipLibrary clips;
    AudioPlayLog playLog;
    float listenerVolume = 1.0f;
    bool paused = false;
    AudioSystem* previous = nullptr;
};

} // namespace engine
