#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene, usually on the main camera. Its volume and pause are global, as on
// the platform: they live on the current AudioSystem (Require: one exists to change them).
class AudioListener : public Component {
public:
    AudioListener() = default;

    static float Volume(); // 1 without an AudioSystem
    static void SetVolume(float volume);
    static bool IsPaused(); // false without an AudioSystem
    static void SetPaused(bool paused);
};

} // namespace engine
