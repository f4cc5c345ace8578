/*
 * Runs RunFrames on real FrameLoop objects and checks how many frames each call makes and what
 * time the loop sees. RunFrames returns the frames of that one call, while the loop's own count
 * goes on across calls. Each test resets Application first, because a quit request or target rate
 * left there would change the result.
 */
#include "engine/time/FrameDriver.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/time/FrameLoop.h"

using namespace engine;

TEST(RunFrames, FastModeStopsOnEachLimit) {
    Application::Reset();
    struct Case {
        const char* name;
        RunOptions options;
        int frames;
    };
    RunOptions byFrames;
    byFrames.fast = true;
    byFrames.maxFrames = 10;
    RunOptions bySeconds;
    bySeconds.fast = true;
    bySeconds.maxLoopSeconds = 2.0; // 120 frames at the default 60
    RunOptions none;
    none.fast = true;
    // Zero is a real limit here and does not mean unlimited.
    none.maxFrames = 0;
    const Case cases[] = {{"frames", byFrames, 10}, {"seconds", bySeconds, 120}, {"zero frames", none, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop loop;
        EXPECT_EQ(RunFrames(loop, c.options), c.frames);
        EXPECT_EQ(loop.FrameCount(), c.frames);
    }
}

TEST(RunFrames, FastFramesLastOneTargetFrame) {
    Application::Reset();
    FrameLoop loop;
    loop.SetTargetFrameRate(30);
    RunOptions options;
    options.fast = true;
    options.maxFrames = 30;
    RunFrames(loop, options);
    // 30 frames of 1/30 s each make one second, however quickly they really ran.
    EXPECT_NEAR(loop.UnscaledTime(), 1.0f, 1e-4f);
}

TEST(RunFrames, StopsWhenAskedOrOnQuit) {
    Application::Reset();
    FrameLoop loop;
    RunOptions options;
    options.fast = true;
    int after = 0;
    options.stopWhen = [&] { return loop.FrameCount() == 7; };
    options.afterFrame = [&] { ++after; };
    EXPECT_EQ(RunFrames(loop, options), 7);
    EXPECT_EQ(after, 7);

    // The loop already stands at 7, so the next run makes frames 8, 9 and 10 and returns 3.
    Subscription quitter = loop.AddStep(FramePhase::Update, 0, [&] {
        if (loop.FrameCount() == 10) Application::Quit();
    });
    options.stopWhen = nullptr;
    EXPECT_EQ(RunFrames(loop, options), 3) << "the frame that quits still finishes";
    options.maxFrames = 2;
    // The quit request is still pending. With this off it is ignored and maxFrames ends the run.
    options.stopOnQuit = false;
    EXPECT_EQ(RunFrames(loop, options), 2);
    Application::Reset();
}

TEST(RunFrames, PacedModeSleepsAwayTheRestOfEachFrame) {
    Application::Reset();
    FrameLoop loop;
    double clock = 100.0;
    std::vector<double> sleeps;
    RunOptions options;
    options.maxFrames = 3;
    // Time is simulated: the clock moves only when the sleep callback or a step adds to it, so the
    // sleeps can be compared exactly.
    options.now = [&] { return clock; };
    options.sleep = [&](double seconds) {
        sleeps.push_back(seconds);
        clock += seconds;
    };
    // Every frame's work takes 5 ms of the 16.7 ms a 60 fps frame has.
    Subscription work = loop.AddStep(FramePhase::Update, 0, [&] { clock += 0.005; });
    EXPECT_EQ(RunFrames(loop, options), 3);
    ASSERT_EQ(sleeps.size(), 3u);
    EXPECT_NEAR(sleeps[0], 1.0 / 60, 1e-9) << "the first frame starts a whole frame after the call";
    EXPECT_NEAR(sleeps[1], 1.0 / 60 - 0.005, 1e-9);
    EXPECT_NEAR(loop.UnscaledDeltaTime(), 1.0 / 60, 1e-6);

    // A frame that overran is not slept for, and its real length is what the loop gets.
    sleeps.clear();
    // Together with the 5 ms step a frame now takes 35 ms, more than the 16.7 ms available. The
    // one sleep left is the wait before the first frame.
    Subscription slow = loop.AddStep(FramePhase::Update, 1, [&] { clock += 0.03; });
    options.maxFrames = 2;
    RunFrames(loop, options);
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_NEAR(loop.UnscaledDeltaTime(), 0.035, 1e-6);
}

TEST(RunFrames, FrameLimitsAndCountsAreSixtyFourBits) {
    static_assert(std::is_same_v<decltype(std::declval<const FrameLoop&>().FrameCount()), std::int64_t>,
                  "a frame counter of 32 bits overflows after 2^31 frames");
    static_assert(std::is_same_v<decltype(RunOptions::maxFrames), std::int64_t>);
    Application::Reset();
    FrameLoop loop;
    RunOptions options;
    options.fast = true;
    options.maxFrames = 4294967297LL; // 2^32 + 1: cut to 32 bits, a limit of one frame
    // Ends the run long before the huge limit, which only has to be kept without being cut.
    options.stopWhen = [&] { return loop.FrameCount() == 5; };
    EXPECT_EQ(RunFrames(loop, options), 5);
    options.maxFrames = 2147483648LL; // 2^31: cut to 32 bits, a negative limit that never stops
    // The count continues from 5, so reaching 8 takes three more frames.
    options.stopWhen = [&] { return loop.FrameCount() == 8; };
    EXPECT_EQ(RunFrames(loop, options), 3);
}
