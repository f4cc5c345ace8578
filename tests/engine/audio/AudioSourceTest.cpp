#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr float Tolerance = 1e-3f;

// Runs a callback from its own Update, to act from inside a frame.
class Caller : public Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& MakeSource(const AudioClip& clip, bool playOnAwake = false) {
        SceneObject& object = TestScene().CreateObject("Speaker");
        AudioSource& source = object.AddComponent<AudioSource>();
        source.SetPlayOnAwake(playOnAwake);
        source.SetClip(clip);
        return source;
    }

    AudioSystem audio;
    AudioClip shot{"shot", 0.5f};
    AudioClip music{"music", 2.0f};
};

} // namespace

TEST_F(AudioSourceTest, ClipTimeFollowsUnscaledTimeTimesPitchAndStopsAtTheEnd) {
    struct PitchCase {
        float pitch;
        int framesToEnd; // 2 s clip at 60 fps
    };
    constexpr PitchCase cases[] = {{1.0f, 120}, {2.0f, 60}, {0.5f, 240}};
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = MakeSource(music);
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.Time(), 0.0f);

        Step(30);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.Time(), 30 * Dt * c.pitch, Tolerance);

        Step(c.framesToEnd - 30 - 1);
        EXPECT_TRUE(source.IsPlaying());
        Step(2);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSoundsButListenerPauseHoldsThem) {
    AudioSource& source = MakeSource(music);
    source.Play();
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_NEAR(source.Time(), 0.5f, Tolerance);

    Time::SetTimeScale(1.0f);
    AudioListener::SetPaused(true);
    Step(30);
    EXPECT_NEAR(source.Time(), 0.5f, Tolerance);
    EXPECT_TRUE(source.IsPlaying());

    AudioListener::SetPaused(false);
    Step(30);
    EXPECT_NEAR(source.Time(), 1.0f, Tolerance);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
    AudioSource& source = MakeSource(shot);
    source.SetLoop(true);
    source.Play();
    Step(45); // 0.75 s of a 0.5 s clip
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, Tolerance);
    Step(600);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GE(source.Time(), 0.0f);
    EXPECT_LT(source.Time(), shot.Length());
    EXPECT_EQ(audio.PlayLog().Count("shot"), 1);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndByTheirOwnLengthTimesPitch) {
    AudioSource& source = MakeSource(music);
    source.SetPitch(2.0f);
    source.PlayOneShot(shot, 0.5f);
    Step(6);
    source.PlayOneShot(shot);
    EXPECT_EQ(source.OneShots().size(), 2u);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(source.IsPlayingClip());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);

    Step(10); // first one-shot: 16 frames x 2 = 0.533 s > 0.5 s
    ASSERT_EQ(source.OneShots().size(), 1u);
    EXPECT_NEAR(source.OneShots()[0].elapsed, 10 * Dt * 2.0f, Tolerance);
    Step(6);
    EXPECT_TRUE(source.OneShots().empty());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceAndStopEndsThemAll) {
    AudioSource& source = MakeSource(music);
    source.Play();
    source.PlayOneShot(shot);
    Step(6);
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    Step(60);
    EXPECT_NEAR(source.Time(), 0.1f, Tolerance);
    ASSERT_EQ(source.OneShots().size(), 1u);

    source.UnPause();
    Step(6);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, Tolerance);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
    EXPECT_TRUE(source.OneShots().empty());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource& source = MakeSource(music);
    source.Play();
    Step(30);
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    Step(6);
    EXPECT_NEAR(source.Time(), 0.1f, Tolerance);
    EXPECT_EQ(audio.PlayLog().Count("music"), 2);
}

TEST_F(AudioSourceTest, PlayFromInsideAFrameDoesNotCountThatFrame) {
    AudioSource* source = nullptr;
    // The caller is created first, so it updates before the source in the same pass.
    Caller& caller = TestScene().Spawn<Caller>("Caller");
    source = &MakeSource(music);
    caller.onUpdate = [&] {
        source->Play();
        caller.onUpdate = nullptr;
    };
    Step(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Step(1);
    EXPECT_NEAR(source->Time(), Dt, Tolerance);
}

TEST_F(AudioSourceTest, DelayedPlayWaitsThenStartsAndIsLoggedWhenHeard) {
    AudioSource& source = MakeSource(shot);
    source.PlayDelayed(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.IsDelayed());
    Step(14); // 0.233 s
    EXPECT_TRUE(source.IsDelayed());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(audio.PlayLog().Size(), 0u);

    Step(2); // 0.267 s: started 0.017 s ago
    EXPECT_FALSE(source.IsDelayed());
    EXPECT_NEAR(source.Time(), 16 * Dt - 0.25f, Tolerance);
    ASSERT_EQ(audio.PlayLog().Size(), 1u);
    EXPECT_EQ(audio.PlayLog().Last()->kind, AudioPlayKind::Delayed);
    EXPECT_EQ(audio.PlayLog().Last()->frame, FrameLoop::Current().FrameCount());
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
    AudioSource& source = MakeSource(music, /*playOnAwake=*/true);
    source.Owner().SetActive(false);
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(shot);
    Step(6);

    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.OneShots().empty());

    source.SetPlayOnAwake(false);
    source.Owner().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnADisabledSourceWarnsAndPlaysNothing) {
    AudioSource& source = MakeSource(music);
    source.SetEnabled(false);
    LogCapture log;
    source.Play();
    source.PlayOneShot(shot);
    source.PlayDelayed(1.0f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(audio.PlayLog().Size(), 0u);
}

TEST_F(AudioSourceTest, WithoutAClipPlayDoesNothing) {
    SceneObject& object = TestScene().CreateObject("Empty");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.PlayLog().Size(), 0u);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsItButNotOneShots) {
    AudioSource& source = MakeSource(music);
    source.Play();
    source.PlayOneShot(shot);
    source.SetClip(AudioClip("other", 1.0f));
    EXPECT_FALSE(source.IsPlayingClip());
    EXPECT_EQ(source.OneShots().size(), 1u);
}

TEST_F(AudioSourceTest, SettingsAreClampedAndNonFiniteValuesIgnored) {
    AudioSource& source = MakeSource(music);
    source.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    source.SetVolume(0.4f);
    source.SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    source.SetPitch(10.0f);
    EXPECT_FLOAT_EQ(source.Pitch(), 3.0f);
    source.SetSpatialBlend(2.0f);
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 1.0f);
}

TEST_F(AudioSourceTest, PlayLogRecordsWhatWhenAndHowLoud) {
    AudioSource& source = MakeSource(music);
    source.SetVolume(0.8f);
    source.SetPitch(1.1f);
    source.SetLoop(true);
    Step(3);
    source.Play();
    source.PlayOneShot(shot, 0.5f);
    source.SetMute(true);
    source.PlayOneShot(shot);

    const auto records = audio.PlayLog().Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].clip, "music");
    EXPECT_EQ(records[0].source, source.Owner().Path());
    EXPECT_EQ(records[0].kind, AudioPlayKind::Play);
    EXPECT_EQ(records[0].frame, 3);
    EXPECT_NEAR(records[0].time, 3 * Dt, Tolerance);
    EXPECT_FLOAT_EQ(records[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(records[0].pitch, 1.1f);
    EXPECT_TRUE(records[0].loop);
    EXPECT_FALSE(records[0].muted);

    EXPECT_EQ(records[1].clip, "shot");
    EXPECT_EQ(records[1].kind, AudioPlayKind::OneShot);
    EXPECT_FLOAT_EQ(records[1].volume, 0.4f);
    EXPECT_FALSE(records[1].loop);
    EXPECT_TRUE(records[2].muted);
    EXPECT_EQ(audio.PlayLog().Count("shot"), 2);
}

TEST_F(AudioSourceTest, TheNewestAudioSystemTakesTheRecords) {
    AudioSource* source = nullptr;
    {
        // A nested system becomes current and takes the records while it lives.
        AudioSystem nested;
        source = &MakeSource(shot);
        source->Play();
        EXPECT_EQ(nested.PlayLog().Size(), 1u);
        EXPECT_EQ(audio.PlayLog().Size(), 0u);
    }
    source->Play();
    EXPECT_EQ(audio.PlayLog().Size(), 1u);
}

TEST_F(AudioSourceTest, NegativePitchPlaysBackwardsFromTheEnd) {
    AudioSource& source = MakeSource(music);
    source.SetPitch(-2.0f);
    source.Play();
    EXPECT_FLOAT_EQ(source.Time(), 2.0f);
    Step(30);
    EXPECT_NEAR(source.Time(), 1.0f, Tolerance);
    Step(31);
    EXPECT_FALSE(source.IsPlaying());
}
