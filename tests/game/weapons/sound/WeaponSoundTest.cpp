/*
 * Checks which audio sources play as a weapon's fire loop starts, runs and ends, and how volume
 * setters find those sources. The continuous tests go through MakeContinuous, which stores the
 * weapon in `gun`; they start it, run frames and compare the three playing states, with EndRun
 * bringing the run to its end. A frame lasts 0.03125 s, a power of two, so the delays fall exactly
 * on a frame: 0.25 s is eight of them. One-shot tests instead count the clips laid over each other
 * on a single source.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/weapons/sound/ContinuousWeaponSound.h"
#include "game/weapons/sound/ExternalWeaponVolumeSetter.h"
#include "game/weapons/sound/OneShotWeaponSound.h"
#include "tests/game/weapons/sound/FeedbackTest.h"

using namespace engine;

namespace {

class WeaponSoundTest : public FeedbackTest {
protected:
    // A weapon with a continuous sound (entry, looping middle, outro), bound once it has started.
    ContinuousWeaponSound& MakeContinuous(float startDelay, float endDelay) {
        Weapon& weapon = MakeWeapon(warrior);
        gun = &weapon;
        auto& sound = weapon.Owner().AddComponent<ContinuousWeaponSound>();
        // Sources and delays must be in place before the frame below, which starts and binds the
        // sound. The entry lasts 2 s, far longer than the start delays used, so when it stops
        // early the sound stopped it, not the end of its clip.
        sound.entrySound = Source(weapon.Owner(), "entry", 2.0f);
        sound.midSound = Source(weapon.Owner(), "middle", 1.0f, true);
        sound.outroSound = Source(weapon.Owner(), "outro", 2.0f);
        sound.midSoundStartDelay = startDelay;
        sound.midSoundEndDelay = endDelay;
        Frames(1);
        return sound;
    }

    // Which of entry, middle and outro play.
    static std::vector<bool> Playing(const ContinuousWeaponSound& sound) {
        return {sound.entrySound->IsPlaying(), sound.midSound->IsPlaying(), sound.outroSound->IsPlaying()};
    }
    using Parts = std::vector<bool>;

    // Stops the weapon and runs frames until its fire loop has ended (at its next check).
    void EndRun() {
        gun->StopShooting();
        // Ten frames are 0.3125 s, about three shooting intervals, and the cap keeps a fire loop
        // that never ends from hanging the test. A failed ASSERT leaves only this helper; the
        // calling test goes on.
        for (int i = 0; i < 10 && gun->IsFireLoopRunning(); ++i)
            Frames(1);
        ASSERT_FALSE(gun->IsFireLoopRunning());
    }

    Weapon* gun = nullptr;
};

} // namespace

TEST_F(WeaponSoundTest, ARunPlaysItsEntryThenItsMiddleAndEndsWithTheOutroOverTheMiddleForTheEndDelay) {
    ContinuousWeaponSound& sound = MakeContinuous(0.25f, 0.125f);
    EXPECT_EQ(Playing(sound), (Parts{false, false, false}));

    gun->StartShooting();
    EXPECT_EQ(Playing(sound), (Parts{true, false, false}));
    Frames(7); // 0.21875 s of frames
    EXPECT_EQ(Playing(sound), (Parts{true, false, false}));
    Frames(1); // 0.25 s: the middle takes over from the entry
    EXPECT_EQ(Playing(sound), (Parts{false, true, false}));
    // 1.25 s is longer than the 1 s clip, so the middle still plays only because it loops.
    Frames(40);
    EXPECT_EQ(Playing(sound), (Parts{false, true, false})); // the middle loops

    EndRun();
    EXPECT_EQ(Playing(sound), (Parts{false, true, true})); // the middle goes on under the outro
    Frames(3);
    EXPECT_EQ(Playing(sound), (Parts{false, true, true}));
    Frames(1); // 0.125 s after the end
    EXPECT_EQ(Playing(sound), (Parts{false, false, true}));
    EXPECT_FALSE(sound.IsCountingDown());
}

TEST_F(WeaponSoundTest, StartingDuringTheOutroStopsItReplaysTheEntryAndRestartsTheMiddleCountdown) {
    // The end delay of 16 frames keeps the middle sounding when the new run begins, so the restart
    // has both middle and outro to silence.
    ContinuousWeaponSound& sound = MakeContinuous(0.25f, 0.5f);
    gun->StartShooting();
    Frames(10);
    EndRun();
    ASSERT_EQ(Playing(sound), (Parts{false, true, true}));

    gun->StartShooting();
    EXPECT_EQ(Playing(sound), (Parts{true, false, false}));
    EXPECT_EQ(sound.entrySound->Time(), 0.0f); // from its start
    Frames(7);
    EXPECT_EQ(Playing(sound), (Parts{true, false, false})); // the end countdown is gone
    Frames(1);
    EXPECT_EQ(Playing(sound), (Parts{false, true, false}));
}

TEST_F(WeaponSoundTest, WithoutAStartDelayTheMiddleStartsWithTheEntryAndStopsIt) {
    ContinuousWeaponSound& sound = MakeContinuous(0.0f, 0.0f);
    // No frame runs between the start and the check: with a zero delay the handover happens inside
    // StartShooting itself.
    gun->StartShooting();
    EXPECT_EQ(Playing(sound), (Parts{false, true, false}));
    Frames(3);
    EndRun();
    EXPECT_EQ(Playing(sound), (Parts{false, false, true})); // no end delay either
}

TEST_F(WeaponSoundTest, WithSoundOffARunIsSilentAndSwitchingOffMidRunLeavesNoLoopPlaying) {
    ContinuousWeaponSound& sound = MakeContinuous(0.25f, 0.5f);
    audio->isAudioEnabled = false;
    gun->StartShooting();
    Frames(20);
    EXPECT_EQ(Playing(sound), (Parts{false, false, false}));
    audio->isAudioEnabled = true; // a run started while off stays without a middle
    Frames(20);
    EXPECT_EQ(Playing(sound), (Parts{false, false, false}));
    // The switch is read again when the run ends, so the outro plays although this run had neither
    // entry nor middle.
    EndRun();
    EXPECT_EQ(Playing(sound), (Parts{false, false, true}));

    gun->StartShooting();
    Frames(10);
    ASSERT_EQ(Playing(sound), (Parts{false, true, false}));
    audio->isAudioEnabled = false; // what plays goes on...
    Frames(10);
    EXPECT_EQ(Playing(sound), (Parts{false, true, false}));
    // The 0.5 s end delay does not apply here: without an outro the loop stops as the run ends.
    // The 40 frames that follow outlast that delay, so a late start would show.
    EndRun(); // ...until the run ends: no outro, and the loop stops with it
    EXPECT_EQ(Playing(sound), (Parts{false, false, false}));
    Frames(40);
    EXPECT_EQ(Playing(sound), (Parts{false, false, false}));
}

TEST_F(WeaponSoundTest, EachShotPlaysTheClipOnceOverTheOthersWhileSoundIsOn) {
    Weapon& weapon = MakeWeapon(warrior);
    auto& sound = weapon.Owner().AddComponent<OneShotWeaponSound>();
    sound.oneShotSound = Source(weapon.Owner(), "shot", 1.0f);
    Frames(1);
    weapon.StartShooting();
    Step(1, 0.02f); // the first shot
    EXPECT_EQ(sound.oneShotSound->OneShots().size(), 1u);
    Step(12, 0.02f); // two more, every clip still playing
    EXPECT_EQ(sound.oneShotSound->OneShots().size(), 3u);
    EXPECT_FALSE(sound.oneShotSound->IsPlayingClip()); // never as the source's own clip

    audio->isAudioEnabled = false;
    // At least one shot falls due in these 0.2 s and adds nothing. The count cannot drop either,
    // since the first 1 s clip is only about 0.46 s old.
    Step(10, 0.02f);
    EXPECT_EQ(sound.oneShotSound->OneShots().size(), 3u);
}

TEST_F(WeaponSoundTest, AWeaponOfAnyOwnerGetsItsSoundAndAnObjectWithoutAWeaponIsLogged) {
    FakeWarrior& npc = TestScene().Spawn<FakeWarrior>("Npc");
    npc.info = Info(Info::WarriorType::NPC, "Opponent");
    // The haptic producers stay silent for these two owners, an NPC and none at all; the sound
    // does not depend on whose weapon it is.
    for (Modules::Common::Scripts::IWarrior* owner :
         std::vector<Modules::Common::Scripts::IWarrior*>{&npc, nullptr}) {
        Weapon& weapon = MakeWeapon(owner);
        auto& sound = weapon.Owner().AddComponent<OneShotWeaponSound>();
        sound.oneShotSound = Source(weapon.Owner(), "shot", 1.0f);
        Frames(1);
        weapon.StartShooting();
        Frames(1);
        EXPECT_EQ(sound.oneShotSound->OneShots().size(), 1u);
    }

    SceneObject& bare = TestScene().CreateObject("NoGun");
    bare.AddComponent<OneShotWeaponSound>();
    // The component looks for its weapon when it starts, so a frame has to run before the error
    // appears.
    Frames(1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Weapon sound on NoGun has no Weapon"));
}

TEST_F(WeaponSoundTest, AVolumeSetterSetsEverySourceOfTheSoundAndWithoutASoundLeavesThemAlone) {
    ContinuousWeaponSound& sound = MakeContinuous(0.25f, 0.5f);
    Handle<ExternalWeaponVolumeSetter> setter;
    // The search includes the object it is given, as the weapon sits on that very one. The setter
    // is added to the weapon's object and handed back through the handle.
    ASSERT_TRUE(ExternalWeaponVolumeSetter::FindWeaponAndAttachToIt(gun->GetTransform(), setter));
    ASSERT_TRUE(setter);
    EXPECT_EQ(setter->Weapon(), gun);
    EXPECT_EQ(setter->Sound(), &sound);
    EXPECT_EQ(&setter->Owner(), &gun->Owner());
    setter->SetVolume(0.3f);
    for (const auto* source : {sound.entrySound.Get(), sound.midSound.Get(), sound.outroSound.Get()})
        EXPECT_FLOAT_EQ(source->Volume(), 0.3f);

    // Spawned directly and not through a finder, this setter has no sound: SetVolume warns and
    // changes nothing, so the entry keeps 0.3.
    auto& loose = TestScene().Spawn<ExternalWeaponVolumeSetter>("Loose");
    loose.SetVolume(0.1f);
    EXPECT_TRUE(
        logCapture.Contains(LogLevel::Warning, "ExternalWeaponVolumeSetter has no WeaponSound reference."));
    EXPECT_FLOAT_EQ(sound.entrySound->Volume(), 0.3f);
}

TEST_F(WeaponSoundTest, TheFindersAttachToTheWeaponsWithSoundsAndReportTheOthers) {
    // An AI gun model: two weapons with sounds and one without, under one root.
    SceneObject& root = TestScene().CreateObject("EnemyTurret");
    std::vector<OneShotWeaponSound*> sounds;
    for (const char* name : {"Left", "Silent", "Right"}) {
        SceneObject& object = TestScene().CreateObject(name, &root);
        object.AddComponent<Weapon>();
        if (std::string(name) != "Silent") {
            auto& sound = object.AddComponent<OneShotWeaponSound>();
            sound.oneShotSound = Source(object, "shot", 1.0f);
            sounds.push_back(&sound);
        }
    }
    // The empty handle put in first must vanish: the finder replaces the list, while adding to it
    // would give three entries.
    std::vector<Handle<ExternalWeaponVolumeSetter>> setters{Handle<ExternalWeaponVolumeSetter>()};
    ASSERT_TRUE(ExternalWeaponVolumeSetter::FindAllWeaponsAndAttachToIt(root.GetTransform(), setters));
    ASSERT_EQ(setters.size(), 2u);
    EXPECT_EQ(setters[0]->Sound(), sounds[0]);
    EXPECT_EQ(setters[1]->Sound(), sounds[1]);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning,
                                    "Ignoring weapons that have no Weapon Sound component attached to it"));
    for (auto& setter : setters)
        setter->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(sounds[1]->oneShotSound->Volume(), 0.4f);

    // The first weapon found has no sound: no setter.
    SceneObject& silentFirst = TestScene().CreateObject("SilentFirst");
    TestScene().CreateObject("Gun", &silentFirst).AddComponent<Weapon>();
    Handle<ExternalWeaponVolumeSetter> one;
    EXPECT_FALSE(ExternalWeaponVolumeSetter::FindWeaponAndAttachToIt(silentFirst.GetTransform(), one));
    EXPECT_FALSE(one);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "No weapon sound component found on weapon"));

    // No weapon at all: both finders fail with the error; a gun whose weapons have no sounds
    // still answers true, with no setters.
    SceneObject& empty = TestScene().CreateObject("Empty");
    EXPECT_FALSE(ExternalWeaponVolumeSetter::FindWeaponAndAttachToIt(empty.GetTransform(), one));
    // The list still holds the turret's two setters here, and the failed search empties it, so a
    // caller is not left with handles from an earlier search.
    EXPECT_FALSE(ExternalWeaponVolumeSetter::FindAllWeaponsAndAttachToIt(empty.GetTransform(), setters));
    EXPECT_TRUE(setters.empty());
    // One error from each finder; weapons without a sound only cause warnings, which this count
    // leaves out.
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Could not find Weapon component in Empty's children."));
    // True means that weapons were found, not that setters were made, so a caller has to look at
    // the list as well.
    EXPECT_TRUE(ExternalWeaponVolumeSetter::FindAllWeaponsAndAttachToIt(silentFirst.GetTransform(), setters));
    EXPECT_TRUE(setters.empty());
}
