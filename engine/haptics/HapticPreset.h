#pragma once

#include <span>
#include <string_view>

namespace engine {

// The vibration presets the platform offers. Light, rigid and soft impacts and success are the
// ones the game plays; the rest complete the usual set.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

inline constexpr HapticPreset AllHapticPresets[] = {
    HapticPreset::Selection,   HapticPreset::Success,     HapticPreset::Warning,
    HapticPreset::Failure,     HapticPreset::LightImpact, HapticPreset::MediumImpact,
    HapticPreset::HeavyImpact, HapticPreset::RigidImpact, HapticPreset::SoftImpact,
};

// One step of a vibration: the motor runs at `amplitude` (0 = still, 1 = full) for `duration`
// seconds. A pattern is a list of steps played back to back; still steps are the gaps.
struct HapticPulse {
    float amplitude = 0.0f;
    float duration = 0.0f; // seconds

    friend bool operator==(const HapticPulse&, const HapticPulse&) = default;
};

const char* HapticPresetName(HapticPreset preset);

// The pattern a device without native presets plays for `preset`.
std::span<const HapticPulse> PresetPattern(HapticPreset preset);

// Total length of a pattern in seconds, gaps included.
float PatternDuration(std::span<const HapticPulse> pattern);

} // namespace engine
