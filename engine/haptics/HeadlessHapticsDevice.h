#pragma once

#include <vector>

#include "engine/haptics/IHapticsDevice.h"

namespace engine {

// Stands in for the motor when there is no phone: keeps every request in order so tests and
// the runner can read back what was felt.
class HeadlessHapticsDevice final : public IHapticsDevice {
public:
    void Play(const HapticPlay& play) override { played.push_back(play); }

    const std::vector<HapticPlay>& Played() const { return played; }
    // Presets in the order played; custom pulses are left out.
    std::vector<HapticPreset> PlayedPresets() const;
    int Count(HapticPreset preset) const;
    void Clear() { played.clear(); }

private:
    std::vector<HapticPlay> played;
};

} // namespace engine
