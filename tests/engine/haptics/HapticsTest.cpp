/*
 * Drives the static Haptics front end against a recording headless device and checks which plays
 * arrive there, and in what form. Haptics keeps its state for the whole process, so the fixture
 * resets it before and after each test and registers a fresh device. A test then plays through
 * Haptics and reads the result back from that device.
 */
#include "engine/haptics/Haptics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/haptics/HeadlessHapticsDevice.h"

using namespace engine;

namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::Reset();
        Haptics::SetDevice(device);
    }
    void TearDown() override { Haptics::Reset(); }

    // The fixture shares ownership of the device, so a test can still read the recordings after it
    // has unregistered it.
    std::shared_ptr<HeadlessHapticsDevice> device = std::make_shared<HeadlessHapticsDevice>();
};

} // namespace

TEST_F(HapticsTest, PresetsReachTheDeviceInOrderWithTheirPatterns) {
    EXPECT_TRUE(Haptics::Play(HapticPreset::LightImpact));
    EXPECT_TRUE(Haptics::Play(HapticPreset::RigidImpact));
    EXPECT_TRUE(Haptics::Play(HapticPreset::Success));
    EXPECT_TRUE(Haptics::Play(HapticPreset::SoftImpact));
    EXPECT_TRUE(Haptics::Play(HapticPreset::LightImpact));

    EXPECT_EQ(device->PlayedPresets(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::RigidImpact,
                                         HapticPreset::Success, HapticPreset::SoftImpact,
                                         HapticPreset::LightImpact}));
    EXPECT_EQ(device->Count(HapticPreset::LightImpact), 2);
    EXPECT_EQ(device->Count(HapticPreset::HeavyImpact), 0);
    for (const HapticPlay& play : device->Played()) {
        // The dereference relies on each play here coming from a preset; a custom pulse is
        // recorded with no preset.
        const auto expected = PresetPattern(*play.preset);
        EXPECT_EQ(play.pattern, std::vector<HapticPulse>(expected.begin(), expected.end()));
    }
}

TEST_F(HapticsTest, DisabledSwitchPlaysNothingUntilSwitchedBackOn) {
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    for (HapticPreset preset : AllHapticPresets)
        EXPECT_FALSE(Haptics::Play(preset));
    EXPECT_FALSE(Haptics::PlayPulse(1.0f, 0.1f));
    EXPECT_TRUE(device->Played().empty());

    // Plays refused while the switch was off are not kept for later: only the Selection played
    // after this line reaches the device.
    Haptics::SetEnabled(true);
    EXPECT_TRUE(Haptics::Play(HapticPreset::Selection));
    EXPECT_EQ(device->PlayedPresets(), std::vector<HapticPreset>{HapticPreset::Selection});
}

TEST_F(HapticsTest, CustomPulseIsRecordedWithItsAmplitudeClamped) {
    struct PulseCase {
        float amplitude;
        float duration;
        float expectedAmplitude;
    };
    // An amplitude outside 0 to 1 is clamped, not refused: 3.0 arrives as 1.0 and -0.5 as 0.0. A
    // pulse of zero amplitude is accepted and recorded as well.
    constexpr PulseCase cases[] = {
        {0.5f, 0.2f, 0.5f}, {0.0f, 0.05f, 0.0f}, {1.0f, 1.0f, 1.0f}, {3.0f, 0.1f, 1.0f}, {-0.5f, 0.1f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amplitude);
        // Without this the recordings of earlier cases would pile up, and both the size check and
        // front() would look at the wrong pulse.
        device->Clear();
        EXPECT_TRUE(Haptics::PlayPulse(c.amplitude, c.duration));
        ASSERT_EQ(device->Played().size(), 1u);
        const HapticPlay& play = device->Played().front();
        EXPECT_FALSE(play.preset.has_value());
        EXPECT_EQ(play.pattern, (std::vector<HapticPulse>{HapticPulse{c.expectedAmplitude, c.duration}}));
    }
}

TEST_F(HapticsTest, PulseWithoutAPlayableLengthOrStrengthIsDropped) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct BadPulse {
        float amplitude;
        float duration;
    };
    // Clamping cannot repair these: a duration that is zero, negative, NaN or infinite, or an
    // amplitude that is NaN, makes PlayPulse return false.
    constexpr BadPulse cases[] = {{0.5f, 0.0f}, {0.5f, -1.0f}, {0.5f, nan}, {0.5f, inf}, {nan, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amplitude << " for " << c.duration);
        EXPECT_FALSE(Haptics::PlayPulse(c.amplitude, c.duration));
    }
    EXPECT_TRUE(device->Played().empty());
}

TEST_F(HapticsTest, WithoutADeviceTheNullDeviceTakesThePlays) {
    Haptics::SetDevice(nullptr);
    EXPECT_FALSE(Haptics::HasDevice());
    EXPECT_NE(dynamic_cast<NullHapticsDevice*>(&Haptics::Device()), nullptr);
    // Play returns true even with the null device, so the result says that the request was
    // accepted, not that anything vibrated.
    EXPECT_TRUE(Haptics::Play(HapticPreset::HeavyImpact));
    EXPECT_TRUE(Haptics::PlayPulse(0.3f, 0.1f));
    EXPECT_TRUE(device->Played().empty()) << "an unregistered device hears nothing";

    Haptics::SetDevice(device);
    EXPECT_TRUE(Haptics::HasDevice());
    EXPECT_TRUE(Haptics::Play(HapticPreset::HeavyImpact));
    EXPECT_EQ(device->Count(HapticPreset::HeavyImpact), 1);
}
