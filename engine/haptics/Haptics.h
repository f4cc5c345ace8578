#pragma once

#include <memory>

#include "engine/haptics/HapticPreset.h"
#include "engine/haptics/IHapticsDevice.h"

namespace engine {

// The haptics library: plays presets and custom pulses on the registered device, behind one
// global switch. Main thread only.
class Haptics {
public:
    // Device. An empty pointer registers the null device.
    static void SetDevice(std::shared_ptr<IHapticsDevice> device);
    static IHapticsDevice& Device();
    static bool HasDevice();

    // Global switch; on at start. While off nothing reaches the device.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Playing. Each returns true when something was sent to the device.
    static bool Play(HapticPreset preset);
    // A custom pulse: amplitude is clamped to [0, 1]; a duration that is not a positive number of
    // seconds, or an amplitude that is not a number, plays nothing.
    static bool PlayPulse(float amplitude, float durationSeconds);

    // Null device and switch on; for test fixtures and the runner's start.
    static void Reset();
};

} // namespace engine
