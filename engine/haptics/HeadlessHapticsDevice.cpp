/*
 * Reads the recorded requests back by preset, as a list or a count.
 */
#include "engine/haptics/HeadlessHapticsDevice.h"

namespace engine {

std::vector<HapticPreset> HeadlessHapticsDevice::PlayedPresets() const {
    std::vector<HapticPreset> presets;
    for (const HapticPlay& play : played)
        if (play.preset) presets.push_back(*play.preset);
    return presets;
}

int HeadlessHapticsDevice::Count(HapticPreset preset) const {
    int n = 0;
    // An empty optional never equals a preset, so custom pulses are not counted.
    for (const HapticPlay& play : played)
        if (play.preset == preset) ++n;
    return n;
}

} // namespace engine
