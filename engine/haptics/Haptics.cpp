/*
 * Keeps one device and one on/off switch for the whole process and turns play calls into
 * HapticPlay requests. The switch is tested first, then the request goes to the registered device
 * or the null one.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct HapticsState {
    std::shared_ptr<IHapticsDevice> device;
    bool enabled = true;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

NullHapticsDevice& NullDevice() {
    static NullHapticsDevice device;
    return device;
}

} // namespace

void Haptics::SetDevice(std::shared_ptr<IHapticsDevice> device) {
    State().device = std::move(device);
}

IHapticsDevice& Haptics::Device() {
    // The reference does not own the device: SetDevice or Reset may destroy it, so fetch it anew
    // for each use.
    if (State().device) return *State().device;
    return NullDevice();
}

bool Haptics::HasDevice() {
    return State().device != nullptr;
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Haptics::IsEnabled() {
    return State().enabled;
}

bool Haptics::Play(HapticPreset preset) {
    if (!State().enabled) return false;
    const auto pattern = PresetPattern(preset);
    Device().Play(HapticPlay{preset, std::vector<HapticPulse>(pattern.begin(), pattern.end())});
    // Also true when the null device took the request.
    return true;
}

bool Haptics::PlayPulse(float amplitude, float durationSeconds) {
    if (!State().enabled) return false;
    // NaN is refused here because std::clamp would pass it through; an infinite amplitude is
    // simply clamped.
    if (std::isnan(amplitude) || !std::isfinite(durationSeconds) || durationSeconds <= 0.0f) return false;
    Device().Play(
        HapticPlay{std::nullopt, {HapticPulse{std::clamp(amplitude, 0.0f, 1.0f), durationSeconds}}});
    return true;
}

void Haptics::Reset() {
    State().device.reset();
    State().enabled = true;
}

} // namespace engine
