/*
 * Checks a meter that averages the real duration of the latest frames over a fixed window. The
 * meter is built on the current frame loop and picks up each Step without being called itself.
 */
#include "engine/render/FrameRateMeter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/FrameLoop.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class FrameRateMeterTest : public RenderTest {};

} // namespace

TEST_F(FrameRateMeterTest, AveragesTheLatestFramesOfRealTime) {
    FrameRateMeter meter(FrameLoop::Current(), 10);
    EXPECT_FLOAT_EQ(meter.SmoothDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(meter.FramesPerSecond(), 0.0f);

    Step(3, 1.0f / 30.0f);
    // Only the three measured frames are averaged. Dividing by the full window of 10 would give
    // 100 frames per second.
    EXPECT_NEAR(meter.FramesPerSecond(), 30.0f, 1e-3f);
    Step(10, 1.0f / 60.0f);
    EXPECT_NEAR(meter.FramesPerSecond(), 60.0f, 1e-3f);
    // Half the window slow, half fast.
    Step(5, 1.0f / 30.0f);
    EXPECT_NEAR(meter.SmoothDeltaTime(), (5.0f / 60.0f + 5.0f / 30.0f) / 10.0f, 1e-5f);
    // The count covers every frame since the start, 3 + 10 + 5, and is not limited to the window.
    EXPECT_EQ(meter.MeasuredFrames(), 18);

    // Real time, not scaled time, is measured.
    FrameLoop::Current().SetTimeScale(0.25f);
    Step(10, 1.0f / 20.0f);
    // Scaled time would make each frame 1/80 of a second and read as 80.
    EXPECT_NEAR(meter.FramesPerSecond(), 20.0f, 1e-3f);

    meter.Reset();
    EXPECT_EQ(meter.MeasuredFrames(), 0);
    EXPECT_FLOAT_EQ(meter.FramesPerSecond(), 0.0f);
    Step(1, 0.1f);
    EXPECT_NEAR(meter.FramesPerSecond(), 10.0f, 1e-3f);

    EXPECT_THROW(FrameRateMeter(FrameLoop::Current(), 0), std::logic_error);
}
