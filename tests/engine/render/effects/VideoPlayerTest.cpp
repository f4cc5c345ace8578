/*
 * Plays a clip on a video player whose clock is moved by Step and checks its state, its time and
 * the order of its events. MakePlayer writes the prepared, started and loop events as words into
 * one shared list, so a test can compare both their order and their number. Preparation comes
 * before playback and takes at least one frame, so most tests step one frame more than the playing
 * time they want.
 */
#include "engine/render/effects/VideoPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr float Tolerance = 1e-3f;

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayer& MakePlayer(float length = 1.0f) {
        VideoPlayer& player = TestScene().CreateObject("Video").AddComponent<VideoPlayer>();
        player.SetPlayOnAwake(false);
        player.SetClip({"attack_mode", length});
        subscriptions += player.Prepared().Subscribe([this](VideoPlayer&) { events.push_back("prepared"); });
        subscriptions += player.Started().Subscribe([this](VideoPlayer&) { events.push_back("started"); });
        subscriptions +=
            player.LoopPointReached().Subscribe([this](VideoPlayer&) { events.push_back("loop"); });
        return player;
    }

    // Names of the events in the order they were raised.
    std::vector<std::string> events;
    // Declared after events and so destroyed before it, as the subscribed callbacks write into
    // that list.
    SubscriptionSet subscriptions;
};

} // namespace

TEST_F(VideoPlayerTest, PreparedIsRaisedOnALaterFrameNeverInline) {
    VideoPlayer& player = MakePlayer();
    player.Prepare();
    EXPECT_TRUE(player.IsPreparing());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_TRUE(events.empty());

    Step(1);
    EXPECT_TRUE(player.IsPrepared());
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});
    player.Prepare(); // already prepared: nothing new
    Step(1);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(VideoPlayerTest, PreparationCanTakeSeveralFrames) {
    VideoPlayer& player = MakePlayer();
    player.SetPrepareFrames(3);
    player.Prepare();
    Step(2);
    EXPECT_FALSE(player.IsPrepared());
    // The third frame after Prepare completes it, matching the count that was set.
    Step(1);
    EXPECT_TRUE(player.IsPrepared());
}

TEST_F(VideoPlayerTest, PlayPreparesFirstThenRunsToTheEndOnce) {
    VideoPlayer& player = MakePlayer(0.5f);
    player.Play();
    // The player counts as playing from the call on, even while it is still preparing.
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.IsPreparing());
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started"}));
    // The frame that finishes the preparation raises both events but does not move the clock.
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);

    Step(15);
    EXPECT_NEAR(player.Time(), 15 * Dt, Tolerance);
    // 31 playing frames are 0.517 s. The time stops at the length of 0.5 and does not run over.
    Step(16); // past the 0.5 s length
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.5f);
    // The loop event marks reaching the end and is raised for a clip that does not loop, too.
    EXPECT_EQ(events.back(), "loop");
    Step(30);
    EXPECT_EQ(std::count(events.begin(), events.end(), "loop"), 1);

    player.Play(); // from the end: starts over
    Step(6);
    // Six frames give the full 0.1 s, so the second Play spends no frame on preparing again.
    EXPECT_NEAR(player.Time(), 0.1f, Tolerance);
}

TEST_F(VideoPlayerTest, LoopingWrapsAndRaisesTheLoopPointEachPass) {
    VideoPlayer& player = MakePlayer(0.5f);
    player.SetLooping(true);
    player.Play();
    Step(1 + 75); // preparation, then 1.25 s
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.25f, Tolerance);
    // 1.25 s pass the end of a 0.5 s clip at 0.5 and at 1.0, which leaves 0.25 s on the clock.
    EXPECT_EQ(std::count(events.begin(), events.end(), "loop"), 2);
}

TEST_F(VideoPlayerTest, PauseKeepsTheTimeAndStopDropsThePreparation) {
    VideoPlayer& player = MakePlayer(2.0f);
    player.SetPlaybackSpeed(2.0f);
    player.Play();
    Step(1 + 15);
    // 15 frames are 0.25 s, doubled by the playback speed.
    EXPECT_NEAR(player.Time(), 0.5f, Tolerance);
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_FALSE(player.IsPlaying());
    Step(30);
    EXPECT_NEAR(player.Time(), 0.5f, Tolerance);
    player.Play();
    Step(15);
    EXPECT_NEAR(player.Time(), 1.0f, Tolerance);
    // Going on after a pause is not a new start, so no second event is raised.
    EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 1);

    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Unlike a pause, a stop means that the next Play has to prepare again.
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
}

TEST_F(VideoPlayerTest, EnablePlaysOnAwakeAndDisableStops) {
    VideoPlayer& player = MakePlayer();
    player.SetPlayOnAwake(true);
    player.Owner().SetActive(false);
    // The setting acts when the object becomes active, so the object is switched off and on after
    // it is set.
    player.Owner().SetActive(true);
    EXPECT_TRUE(player.IsPlaying());
    Step(10);
    EXPECT_GT(player.Time(), 0.0f);
    player.Owner().SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
}

TEST_F(VideoPlayerTest, PreparingWithoutASourceReportsAnErrorOnTheNextFrame) {
    VideoPlayer& player = TestScene().CreateObject("Blank").AddComponent<VideoPlayer>();
    std::vector<std::string> errors;
    Subscription onError = player.ErrorReceived().Subscribe(
        [&](VideoPlayer&, const std::string& message) { errors.push_back(message); });
    LogCapture log;
    player.Prepare();
    // The failure is not reported inside Prepare, so a caller may still subscribe after that call.
    EXPECT_TRUE(errors.empty());
    Step(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(player.IsPrepared());
    // The failure is also logged, once.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(VideoPlayerTest, AUrlSourceTakesItsLengthAndReplacesTheClip) {
    VideoPlayer& player = MakePlayer();
    player.Play();
    Step(5);
    player.SetUrl("https://example.invalid/intro.mp4", 3.0f);
    EXPECT_EQ(player.Source(), VideoSource::Url);
    // A new source ends playback of the old one and drops its preparation.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_FLOAT_EQ(player.Length(), 3.0f);
    player.SetTime(5.0f);
    // A time past the end is held at the length, here 3 s.
    EXPECT_FLOAT_EQ(player.Time(), 3.0f);
}
