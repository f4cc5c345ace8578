/*
 * Checks the built-in haptic patterns as plain data, with no device involved. Each listed preset
 * needs its own name and a short pattern of valid pulses, and the impact presets must keep their
 * relative strength and length.
 */
#include "engine/haptics/HapticPreset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace engine;

TEST(HapticPreset, EveryPresetHasANamedPlayablePattern) {
    std::set<std::string> names;
    for (HapticPreset preset : AllHapticPresets) {
        SCOPED_TRACE(HapticPresetName(preset));
        EXPECT_NE(std::string(HapticPresetName(preset)), "?");
        // The set drops repeats, so the size check after the loop fails when two presets share a
        // name.
        names.insert(HapticPresetName(preset));

        const auto pattern = PresetPattern(preset);
        // Stops the test here, because calling front() on an empty pattern would be undefined.
        ASSERT_FALSE(pattern.empty());
        EXPECT_GT(pattern.front().amplitude, 0.0f) << "a pattern starts with a tap, not a gap";
        for (const HapticPulse& pulse : pattern) {
            EXPECT_GE(pulse.amplitude, 0.0f);
            EXPECT_LE(pulse.amplitude, 1.0f);
            EXPECT_GT(pulse.duration, 0.0f);
        }
        EXPECT_LT(PatternDuration(pattern), 0.5f) << "presets are short feedback, not rumble";
    }
    EXPECT_EQ(names.size(), std::size(AllHapticPresets));
}

TEST(HapticPreset, ImpactsGrowFromLightToHeavy) {
    const float light = PresetPattern(HapticPreset::LightImpact).front().amplitude;
    const float medium = PresetPattern(HapticPreset::MediumImpact).front().amplitude;
    const float heavy = PresetPattern(HapticPreset::HeavyImpact).front().amplitude;
    EXPECT_LT(light, medium);
    EXPECT_LT(medium, heavy);
    EXPECT_LT(PatternDuration(PresetPattern(HapticPreset::RigidImpact)),
              PatternDuration(PresetPattern(HapticPreset::SoftImpact)));
}
