#pragma once

#include <optional>
#include <vector>

#include "engine/haptics/HapticPreset.h"

namespace engine {

// One request sent to the vibration motor: a preset (with the pattern it stands for) or a
// custom pulse (no preset, one step).
struct HapticPlay {
    std::optional<HapticPreset> preset;
    std::vector<HapticPulse> pattern;

    friend bool operator==(const HapticPlay&, const HapticPlay&) = default;
};

// The phone's vibration motor. A device with native presets plays `play.preset`; any other
// device plays `play.pattern`.
class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    virtual void Play(const HapticPlay& play) = 0;
};

// Used while no device is registered, so callers never test for one.
class NullHapticsDevice final : public IHapticsDevice {
public:
    void Play(const HapticPlay&) override {}
};

} // namespace engine
