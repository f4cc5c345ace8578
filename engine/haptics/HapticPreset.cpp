/*
 * Maps each preset to its name and to a fixed list of pulses, and adds up pattern lengths. The
 * patterns are constant arrays that last for the whole program, so the spans handed out stay valid
 * and need no allocation. A new preset needs a case in both switches, or it gets the name "?" and
 * an empty pattern.
 */
#include "engine/haptics/HapticPreset.h"

namespace engine {

namespace {

// Impacts are single taps that grow in strength and length; rigid is short and sharp, soft long
// and gentle. Notifications are two or three taps separated by still gaps.
constexpr HapticPulse SelectionPattern[] = {{0.25f, 0.010f}};
// Each pair is amplitude, then seconds: 0.40 strength for 20 ms.
constexpr HapticPulse LightImpactPattern[] = {{0.40f, 0.020f}};
constexpr HapticPulse MediumImpactPattern[] = {{0.65f, 0.030f}};
constexpr HapticPulse HeavyImpactPattern[] = {{1.00f, 0.040f}};
// Shorter than the light tap but more than twice as strong, which makes it feel sharp.
constexpr HapticPulse RigidImpactPattern[] = {{0.85f, 0.015f}};
constexpr HapticPulse SoftImpactPattern[] = {{0.35f, 0.050f}};
// Rises from a half-strength tap to a full one; 0.03 + 0.06 + 0.04 gives 0.13 s.
constexpr HapticPulse SuccessPattern[] = {{0.50f, 0.030f}, {0.0f, 0.060f}, {1.00f, 0.040f}};
// Success in reverse, strong tap first, with a longer gap: 0.17 s in all.
constexpr HapticPulse WarningPattern[] = {{1.00f, 0.040f}, {0.0f, 0.100f}, {0.50f, 0.030f}};
// Two equal taps and a stronger, longer last one, 0.21 s with both gaps.
constexpr HapticPulse FailurePattern[] = {
    {0.60f, 0.030f}, {0.0f, 0.050f}, {0.60f, 0.030f}, {0.0f, 0.050f}, {1.00f, 0.050f}};

} // namespace

const char* HapticPresetName(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection:
        return "Selection";
    case HapticPreset::Success:
        return "Success";
    case HapticPreset::Warning:
        return "Warning";
    case HapticPreset::Failure:
        return "Failure";
    case HapticPreset::LightImpact:
        return "LightImpact";
    case HapticPreset::MediumImpact:
        return "MediumImpact";
    case HapticPreset::HeavyImpact:
        return "HeavyImpact";
    case HapticPreset::RigidImpact:
        return "RigidImpact";
    case HapticPreset::SoftImpact:
        return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. With no
    // default label, compilers can warn about a missing case.
    return "?";
}

std::span<const HapticPulse> PresetPattern(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection:
        return SelectionPattern;
    case HapticPreset::Success:
        return SuccessPattern;
    case HapticPreset::Warning:
        return WarningPattern;
    case HapticPreset::Failure:
        return FailurePattern;
    case HapticPreset::LightImpact:
        return LightImpactPattern;
    case HapticPreset::MediumImpact:
        return MediumImpactPattern;
    case HapticPreset::HeavyImpact:
        return HeavyImpactPattern;
    case HapticPreset::RigidImpact:
        return RigidImpactPattern;
    case HapticPreset::SoftImpact:
        return SoftImpactPattern;
    }
    // An empty span has no steps, and PatternDuration gives 0 for it.
    return {};
}

float PatternDuration(std::span<const HapticPulse> pattern) {
    float total = 0.0f;
    for (const HapticPulse& pulse : pattern)
        total += pulse.duration;
    return total;
}

} // namespace engine
