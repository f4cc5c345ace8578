/*
 * Drives AudioManager and its AudioData sounds through real AudioSource objects and reads the
 * results from the AudioSystem play log and from the sources. Two kinds of state are kept apart
 * throughout: the switches and music flags in the manager, which say what should be heard, and the
 * sources, which say what is playing. Fades advance only with Step(), at 60 frames a second, so
 * step counts are chosen to land inside a fade or just past its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/ButtonClickSound.h"
#include "game/core/audio/UIToggleButton.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

// Gives each test a running manager with a named clip in each of its sixteen sounds. Clip names
// equal the sound names, which lets a play log entry be traced back to its sound.
class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() {
        SceneObject& object = TestScene().CreateObject("AudioManager");
        object.SetActive(false); // fields are set before the manager is created, as a scene build does
        manager = &object.AddComponent<AudioManager>();
        // Sets the same volume for all the sounds; the two music tracks get their own values and
        // loop flag afterwards, so this loop has to come first.
        for (const char* name : SoundNames) {
            AudioData* sound = manager->FindSoundByName(name);
            sound->audioClip = AudioClip(name, 2.0f);
            sound->volume = 0.8f;
        }
        manager->menuThemeSound.audioClip = AudioClip("menuThemeSound", 60.0f);
        manager->menuThemeSound.loop = true;
        manager->menuThemeSound.volume = 0.6f;
        manager->ambientSound.audioClip = AudioClip("ambientSound", 60.0f);
        manager->ambientSound.loop = true;
        manager->ambientSound.volume = 0.5f;
        object.SetActive(true);
        // Lets the manager start before the log is cleared, so counts in a test cover only what
        // that test plays.
        Step(1);
        audio.PlayLog().Clear();
    }

    // Only for sounds that already have a source, since the pointer is dereferenced unchecked. The
    // sources of the manager's sounds are there once its object has been activated.
    AudioSource& SourceOf(const AudioData& sound) { return *sound.Source(); }
    int Plays(const char* clip) const { return audio.PlayLog().Count(clip); }

    // These strings are looked up with FindSoundByName and the result is used unchecked, so each
    // must match a sound the manager knows.
    static constexpr const char* SoundNames[] = {
        "buttonSound",      "ambientSound",         "uiEffect1Sound",   "uiEffect2Sound",
        "cannonEndSound",   "cannonMidSound",       "menuThemeSound",   "rocketHitSound",
        "rocketShootSound", "cannonStartSound",     "singleGunShot",    "shotGunSound",
        "thunderSound",     "incomingMissileSound", "bombardmentSound", "rankUnlockSparkleSound",
    };

    // A member, so it is constructed before the fixture's constructor body activates the manager.
    AudioSystem audio;
    AudioManager* manager = nullptr;
};

// One manager call with the clip it should play and the manner: Play restarts the source's own
// clip, OneShot lays another copy over what is sounding.
struct EffectCase {
    const char* name;
    std::function<void(AudioManager&)> play;
    const char* clip;
    AudioPlayKind kind;
};
// The card unlock and the rank sparkle share one sound, so they also share its source and volume.
// The music tracks are listed too, because the sound effects switch holds them back as well.
const EffectCase Effects[] = {
    {"button", [](AudioManager& m) { m.PlayButtonSound(); }, "buttonSound", AudioPlayKind::Play},
    {"ui effect 1", [](AudioManager& m) { m.PlayUIEffect1Sound(); }, "uiEffect1Sound",
     AudioPlayKind::OneShot},
    {"ui effect 2", [](AudioManager& m) { m.PlayUIEffect2Sound(); }, "uiEffect2Sound",
     AudioPlayKind::OneShot},
    {"rocket shoot", [](AudioManager& m) { m.PlayRocketShootSound(); }, "rocketShootSound",
     AudioPlayKind::Play},
    {"rocket hit", [](AudioManager& m) { m.PlayRocketHitSound(); }, "rocketHitSound", AudioPlayKind::Play},
    {"rank sparkle", [](AudioManager& m) { m.PlayRankUnlockSparkle(); }, "rankUnlockSparkleSound",
     AudioPlayKind::Play},
    {"card unlock", [](AudioManager& m) { m.PlayCardUnlockSound(); }, "rankUnlockSparkleSound",
     AudioPlayKind::Play},
    {"thunder", [](AudioManager& m) { m.PlayThunderSound(); }, "thunderSound", AudioPlayKind::Play},
    {"incoming missile", [](AudioManager& m) { m.PlayIncomingMissileSound(); }, "incomingMissileSound",
     AudioPlayKind::Play},
    {"bombardment", [](AudioManager& m) { m.PlayBombardmentSound(); }, "bombardmentSound",
     AudioPlayKind::OneShot},
    {"aircraft shot", [](AudioManager& m) { m.PlayAttackAircraftSingleShotSound(); }, "singleGunShot",
     AudioPlayKind::OneShot},
    {"menu theme", [](AudioManager& m) { m.PlayMenuTheme(); }, "menuThemeSound", AudioPlayKind::Play},
    {"ambient", [](AudioManager& m) { m.PlayAmbientSound(); }, "ambientSound", AudioPlayKind::Play},
};

} // namespace

TEST_F(AudioManagerTest, CreationLoadsSixteenSilentSourcesOnItsObjectAndBecomesInstance) {
    EXPECT_EQ(AudioManager::Instance(), manager);
    EXPECT_TRUE(manager->ClipsLoaded());
    // One source for each sound, all on the manager's own object, so sounds do not cut each other
    // off.
    EXPECT_EQ(manager->Owner().GetComponents<AudioSource>().size(), 16u);
    for (const char* name : SoundNames) {
        SCOPED_TRACE(name);
        const AudioData& sound = *manager->FindSoundByName(name);
        ASSERT_NE(sound.Source(), nullptr);
        EXPECT_EQ(sound._audioManager.Get(), manager);
        EXPECT_EQ(sound.Source()->Clip()->Name(), name);
        EXPECT_FLOAT_EQ(sound.Source()->Volume(), sound.volume);
        EXPECT_EQ(sound.Source()->Loop(), sound.loop);
        EXPECT_FALSE(sound.Source()->IsPlaying());
    }
    EXPECT_EQ(audio.PlayLog().Size(), 0u);
    EXPECT_TRUE(manager->isMusicEnabled);
}

TEST_F(AudioManagerTest, EachPlayUsesItsSoundInItsMannerAndNothingWhileSoundEffectsAreOff) {
    for (const EffectCase& c : Effects) {
        SCOPED_TRACE(c.name);
        audio.PlayLog().Clear();
        // Off comes first: the call must leave the cleared log empty, so the single play counted
        // afterwards can only come from the second call.
        manager->isAudioEnabled = false;
        c.play(*manager);
        EXPECT_EQ(audio.PlayLog().Size(), 0u);

        manager->isAudioEnabled = true;
        c.play(*manager);
        ASSERT_EQ(Plays(c.clip), 1);
        EXPECT_EQ(audio.PlayLog().Last()->kind, c.kind);
        // Ends the looping tracks so that they do not run on into the next case.
        manager->ambientSound.Stop();
        manager->menuThemeSound.Stop();
    }
}

// A second Play leaves one clip running and no one-shots, while two one-shots on the same source
// are both held at once.
TEST_F(AudioManagerTest, RestartingSoundsReplaceThemselvesAndOverlappingOnesStack) {
    manager->PlayButtonSound();
    manager->PlayButtonSound();
    EXPECT_TRUE(SourceOf(manager->buttonSound).IsPlayingClip());
    EXPECT_TRUE(SourceOf(manager->buttonSound).OneShots().empty());

    manager->PlayUIEffect1Sound();
    manager->PlayUIEffect1Sound();
    EXPECT_EQ(SourceOf(manager->uiEffect1Sound).OneShots().size(), 2u);
}

TEST_F(AudioManagerTest, BombardmentPitchIsDrawnBetweenNineAndElevenTenths) {
    // A fixed seed makes the twenty draws the same on each run.
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        manager->PlayBombardmentSound();
        const float pitch = SourceOf(manager->bombardmentSound).Pitch();
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
    }
    EXPECT_EQ(SourceOf(manager->bombardmentSound).OneShots().size(), 20u);

    manager->isAudioEnabled = false;
    // Puts the pitch at a known value first. With effects off the call has to return before
    // drawing a new pitch, not merely skip the sound.
    SourceOf(manager->bombardmentSound).SetPitch(1.0f);
    manager->PlayBombardmentSound();
    EXPECT_FLOAT_EQ(SourceOf(manager->bombardmentSound).Pitch(), 1.0f);
}

TEST_F(AudioManagerTest, SoundToggleTurnsEffectsOnForLaterSoundsOnlyAndLeavesPlayingOnesAlone) {
    manager->isAudioEnabled = false;
    manager->PlayThunderSound();
    EXPECT_EQ(Plays("thunderSound"), 0);

    SceneObject& toggleObject = TestScene().CreateObject("SoundToggle");
    UIToggleButton& toggle = toggleObject.AddComponent<UIToggleButton>();
    // The handler is called directly, as this toggle is not wired to the manager. The thunder
    // asked for while effects were off is not made up for later, so the count below is 1.
    manager->AudioToggleClicked(toggle);
    EXPECT_TRUE(manager->isAudioEnabled);
    manager->PlayThunderSound();
    EXPECT_EQ(Plays("thunderSound"), 1);

    manager->AudioToggleClicked(toggle);
    EXPECT_FALSE(manager->isAudioEnabled);
    // Switching off blocks new sounds only; the one already started plays to its end.
    EXPECT_TRUE(SourceOf(manager->thunderSound).IsPlaying());
}

TEST_F(AudioManagerTest, MenuThemeFadesInOverOneSecondAndSilencesTheAmbientTrackWithoutStoppingIt) {
    manager->PlayAmbientSound();
    // 70 frames are about 1.17 s, enough for the one-second fade-in to finish at the configured
    // 0.5.
    Step(70);
    EXPECT_FLOAT_EQ(SourceOf(manager->ambientSound).Volume(), 0.5f);

    manager->PlayMenuTheme();
    EXPECT_TRUE(manager->MenuThemeIsPlaying());
    // Starting the theme clears the ambient flag at once, although the ambient source goes on
    // running at zero volume.
    EXPECT_FALSE(manager->AmbientIsPlaying());
    EXPECT_TRUE(SourceOf(manager->menuThemeSound).IsPlayingClip());
    EXPECT_FLOAT_EQ(SourceOf(manager->menuThemeSound).Volume(), 0.0f);
    // The ambient track is already silent here, while the theme is still on its way up to 0.6.
    Step(15); // 0.25 s
    EXPECT_FLOAT_EQ(SourceOf(manager->ambientSound).Volume(), 0.0f);
    EXPECT_TRUE(SourceOf(manager->ambientSound).IsPlayingClip());
    EXPECT_GT(SourceOf(manager->menuThemeSound).Volume(), 0.0f);
    EXPECT_LT(SourceOf(manager->menuThemeSound).Volume(), 0.6f);
    // 15 + 50 = 65 frames, just past the end of the one-second fade.
    Step(50);
    EXPECT_FLOAT_EQ(SourceOf(manager->menuThemeSound).Volume(), 0.6f);
}

TEST_F(AudioManagerTest, StopMenuThemeRightAfterPlayFadesOutFromTheLevelReachedOverFiveSeconds) {
    manager->PlayMenuTheme();
    Step(30); // half of the fade-in
    // The fade-out has to begin from this level. A start from the full 0.6 would make the sound
    // jump up, which the check one frame later would catch.
    const float reached = SourceOf(manager->menuThemeSound).Volume();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 0.6f);

    manager->StopMenuTheme();
    EXPECT_FALSE(manager->MenuThemeIsPlaying());
    Step(1);
    EXPECT_LT(SourceOf(manager->menuThemeSound).Volume(), reached);
    // 1 + 240 frames are about 4.02 s of the five, so the theme must still be audible.
    Step(60 * 4);
    EXPECT_GT(SourceOf(manager->menuThemeSound).Volume(), 0.0f);
    EXPECT_TRUE(SourceOf(manager->menuThemeSound).IsPlayingClip());
    // 302 frames in total, past the 300 of the fade. At its end the source is stopped, not just
    // left at zero.
    Step(61);
    EXPECT_FLOAT_EQ(SourceOf(manager->menuThemeSound).Volume(), 0.0f);
    EXPECT_FALSE(SourceOf(manager->menuThemeSound).IsPlaying());
}

TEST_F(AudioManagerTest, MusicOffStopsTheAmbientTrackAndMusicOnRestartsItWithAFadeIn) {
    manager->PlayAmbientSound();
    Step(90);
    ASSERT_TRUE(SourceOf(manager->ambientSound).IsPlayingClip());

    manager->ToggleMusic(false);
    EXPECT_FALSE(SourceOf(manager->ambientSound).IsPlaying());
    // The flag outlives the stopped source. It tells ToggleMusic(true) which track to bring back.
    EXPECT_TRUE(manager->AmbientIsPlaying());

    audio.PlayLog().Clear();
    manager->ToggleMusic(true);
    EXPECT_EQ(Plays("ambientSound"), 1);
    // The track starts over from its beginning and from silence instead of resuming where it was
    // cut.
    EXPECT_FLOAT_EQ(SourceOf(manager->ambientSound).Time(), 0.0f);
    EXPECT_FLOAT_EQ(SourceOf(manager->ambientSound).Volume(), 0.0f);
    Step(30);
    EXPECT_GT(SourceOf(manager->ambientSound).Volume(), 0.0f);
    // 65 frames since the restart, so the one-second fade is over.
    Step(35);
    EXPECT_FLOAT_EQ(SourceOf(manager->ambientSound).Volume(), 0.5f);
}

TEST_F(AudioManagerTest, MusicOnWithBothFlagsResumesOnlyTheHomeMusicAndClearsTheAmbientFlag) {
    manager->ToggleMusic(false);
    // The order matters: PlayMenuTheme clears the ambient flag, so the ambient call has to come
    // second for both flags to be set. With music off, neither call starts a source.
    manager->PlayMenuTheme();
    manager->PlayAmbientSound(); // both flags on now
    EXPECT_EQ(audio.PlayLog().Size(), 0u);

    manager->ToggleMusic(true);
    // When both flags are set the menu theme wins, and clearing the ambient flag leaves just one
    // track marked as playing.
    EXPECT_EQ(Plays("menuThemeSound"), 1);
    EXPECT_EQ(Plays("ambientSound"), 0);
    EXPECT_FALSE(manager->AmbientIsPlaying());
    EXPECT_TRUE(manager->MenuThemeIsPlaying());
}

TEST_F(AudioManagerTest, MenuThemeWhileMusicIsOffWaitsForMusicOn) {
    manager->ToggleMusic(false);
    manager->PlayMenuTheme();
    // A few frames show that the request stays pending and does not start by itself.
    Step(10);
    EXPECT_EQ(Plays("menuThemeSound"), 0);

    SceneObject& toggleObject = TestScene().CreateObject("MusicToggle");
    UIToggleButton& toggle = toggleObject.AddComponent<UIToggleButton>();
    manager->MusicToggleClicked(toggle);
    EXPECT_TRUE(manager->isMusicEnabled);
    EXPECT_EQ(Plays("menuThemeSound"), 1);
    EXPECT_TRUE(SourceOf(manager->menuThemeSound).IsPlayingClip());
}

TEST_F(AudioManagerTest, ThemeMusicReplacesTheAmbientClipAndVolumeWithoutStartingIt) {
    // A plain local value without a source of its own: its clip and volume are taken over by the
    // ambient sound, whose source does the playing.
    AudioData theme;
    theme.audioClip = AudioClip("desertTheme", 45.0f);
    theme.volume = 0.3f;
    manager->PlayThemeMusic(theme);
    EXPECT_EQ(SourceOf(manager->ambientSound).Clip()->Name(), "desertTheme");
    EXPECT_FLOAT_EQ(SourceOf(manager->ambientSound).Volume(), 0.3f);
    // The configured volume changes along with the source's. Otherwise the next fade-in would
    // climb to the old 0.5 instead of 0.3.
    EXPECT_FLOAT_EQ(manager->ambientSound.volume, 0.3f);
    EXPECT_FALSE(SourceOf(manager->ambientSound).IsPlaying());

    manager->PlayAmbientSound();
    Step(65);
    EXPECT_EQ(audio.PlayLog().Last()->clip, "desertTheme");
    EXPECT_FLOAT_EQ(SourceOf(manager->ambientSound).Volume(), 0.3f);
}

TEST_F(AudioManagerTest, SparkleFadeOutStartsAtTheSquareOfItsVolumeStopsAndLeavesTheNextSparkleAudible) {
    manager->PlayRankUnlockSparkle();
    manager->StopRankUnlockSparkle();
    Step(1);
    AudioSource& sparkle = SourceOf(manager->rankUnlockSparkleSound);
    // The fade starts from 0.8 * 0.8 = 0.64, not 0.8, so one frame later the volume lies between
    // 0.5 and 0.64.
    EXPECT_LE(sparkle.Volume(), 0.8f * 0.8f);
    EXPECT_GT(sparkle.Volume(), 0.5f);
    Step(30);
    EXPECT_FALSE(sparkle.IsPlaying());

    manager->PlayCardUnlockSound();
    // Uses the source that has just been faded to silence, so playing has to restore the
    // configured 0.8 first.
    EXPECT_FLOAT_EQ(audio.PlayLog().Last()->volume, 0.8f);
}

TEST_F(AudioManagerTest, PlayWithFadeRisesFromSilenceToTheConfiguredVolume) {
    AudioData& thunder = manager->thunderSound;
    thunder.Play(0.5f);
    EXPECT_FLOAT_EQ(SourceOf(thunder).Volume(), 0.0f);
    EXPECT_TRUE(thunder.IsFading());
    // 15 frames are half of the 0.5 s fade; the 20 after them bring it to 35, past the 30 it
    // needs.
    Step(15);
    EXPECT_GT(SourceOf(thunder).Volume(), 0.0f);
    EXPECT_LT(SourceOf(thunder).Volume(), 0.8f);
    Step(20);
    EXPECT_FLOAT_EQ(SourceOf(thunder).Volume(), 0.8f);
    EXPECT_FALSE(thunder.IsFading());

    // The first argument scales the configured volume, 0.5 * 0.8 = 0.4, and a duration of 0
    // applies it at once.
    thunder.SetVol(0.5f, 0);
    EXPECT_FLOAT_EQ(SourceOf(thunder).Volume(), 0.4f);
    thunder.SetPitch(2.0f);
    EXPECT_FLOAT_EQ(SourceOf(thunder).Pitch(), 2.0f);
}

TEST_F(AudioManagerTest, ANegativeFadeSetsTheVolumeAtOnceInsteadOfFadingForever) {
    AudioData& thunder = manager->thunderSound;
    // A duration below zero is handled like zero: the volume is 1.0 * 0.8 at once and no fade is
    // left running.
    thunder.SetVol(1.0f, -1.0f);
    EXPECT_FALSE(thunder.IsFading());
    EXPECT_FLOAT_EQ(SourceOf(thunder).Volume(), 0.8f);
}

TEST_F(AudioManagerTest, AFadeStartedAgainReplacesTheRunningOne) {
    AudioData& thunder = manager->thunderSound;
    thunder.DoFadeIn(1.0f, 0.8f);
    Step(30);
    // The second fade starts again from silence with its own target. Had the first one kept
    // running, it would still be pulling the volume towards 0.8.
    thunder.DoFadeIn(1.0f, 0.4f);
    EXPECT_FLOAT_EQ(SourceOf(thunder).Volume(), 0.0f);
    Step(65);
    EXPECT_FLOAT_EQ(SourceOf(thunder).Volume(), 0.4f);
}

TEST_F(AudioManagerTest, TogglesClickedInTheSceneFlipTheSwitchesAndShowThem) {
    auto makeToggle = [&](const char* name) -> UIToggleButton& {
        SceneObject& object = TestScene().CreateObjectWith<RectTransform>(name, nullptr);
        object.AddComponent<Button>();
        return object.AddComponent<UIToggleButton>();
    };
    SceneObject& managerObject = TestScene().CreateObject("SecondAudio");
    // Kept inactive until both toggles are assigned, so the manager finds them when it is created.
    managerObject.SetActive(false);
    AudioManager& second = managerObject.AddComponent<AudioManager>();
    UIToggleButton& music = makeToggle("Music");
    UIToggleButton& sound = makeToggle("Sound");
    // Only the music toggle gets a knob; the sound toggle has to work without a handle.
    SceneObject& knob = TestScene().CreateObjectWith<RectTransform>("Knob", &music.Owner());
    music.handle = Handle<RectTransform>(&knob.GetTransformAs<RectTransform>());
    second.musicToggle = Handle<UIToggleButton>(&music);
    second.soundToggle = Handle<UIToggleButton>(&sound);
    managerObject.SetActive(true);
    Step(1);
    // The manager created last takes over as the instance.
    EXPECT_EQ(AudioManager::Instance(), &second);

    // Each click turns a switch from on to off in the second manager alone, since the fixture's
    // manager was given no toggles.
    music.GetComponent<Button>()->OnClick().Emit();
    sound.GetComponent<Button>()->OnClick().Emit();
    EXPECT_FALSE(second.isMusicEnabled);
    EXPECT_FALSE(second.isAudioEnabled);
    EXPECT_TRUE(manager->isMusicEnabled);
    // Half a second, longer than the toggle's slide.
    Step(30);
    EXPECT_FLOAT_EQ(knob.GetTransformAs<RectTransform>().AnchoredPosition().x, UIToggleButton::OffHandleX);
}
