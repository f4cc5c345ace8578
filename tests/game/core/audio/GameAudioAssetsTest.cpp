/*
 * Checks how GameAudioAssets fills an AudioManager from data: the clip table is loaded into the
 * AudioSystem first, then the settings name clips from that table for each sound. One test runs
 * the bundled data through to the finished sources, the other feeds in faulty settings and checks
 * which fields change.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/GameAudioAssets.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class GameAudioAssetsTest : public GameTest {
protected:
    // Returned inactive because settings have to be applied before activation, when the sources
    // are set up from the sound fields.
    AudioManager& MakeInactiveManager() {
        SceneObject& object = TestScene().CreateObject("AudioManager");
        object.SetActive(false);
        return object.AddComponent<AudioManager>();
    }
    AudioSystem audio;
};

} // namespace

TEST_F(GameAudioAssetsTest, BundledSettingsConfigureEverySoundFromTheBundledClipTable) {
    // Must come before the settings, which refer to clips by name and can only find those already
    // in the table.
    ASSERT_TRUE(GameAudioAssets::LoadClipTable(audio.Clips()).Ok());
    EXPECT_GT(audio.Clips().Count(), 16u);

    AudioManager& manager = MakeInactiveManager();
    Status applied = GameAudioAssets::ApplyBundledManagerSettings(manager, audio.Clips());
    ASSERT_TRUE(applied.Ok()) << applied.ErrorMessage();
    manager.Owner().SetActive(true);

    EXPECT_TRUE(manager.isAudioEnabled);
    EXPECT_TRUE(manager.menuThemeSound.loop);
    EXPECT_TRUE(manager.ambientSound.loop);
    for (const char* name :
         {"buttonSound", "ambientSound", "uiEffect1Sound", "uiEffect2Sound", "cannonEndSound",
          "cannonMidSound", "menuThemeSound", "rocketHitSound", "rocketShootSound", "cannonStartSound",
          "singleGunShot", "shotGunSound", "thunderSound", "incomingMissileSound", "bombardmentSound",
          "rankUnlockSparkleSound"}) {
        SCOPED_TRACE(name);
        const AudioData& sound = *manager.FindSoundByName(name);
        ASSERT_TRUE(sound.audioClip.has_value());
        EXPECT_GT(sound.audioClip->Length(), 0.0f);
        ASSERT_NE(sound.Source(), nullptr);
        // Shows that the clip chosen by the settings got through to the source, not just into the
        // field.
        EXPECT_EQ(*sound.Source()->Clip(), *sound.audioClip);
    }
}

TEST_F(GameAudioAssetsTest, BrokenEntriesAreReportedAndLeftAtDefaultsWhileGoodOnesApply) {
    // The only clip in the table, so any other name in the settings is unknown.
    audio.Clips().Add(AudioClip("click", 0.2f));
    AudioManager& manager = MakeInactiveManager();
    // One good entry among three faulty ones: a clip missing from the table, a volume that is
    // text, and a sound the manager does not have.
    const auto settings = nlohmann::ordered_json::parse(R"({
        "isAudioEnabled": false,
        "sounds": {
            "buttonSound": {"clip": "click", "volume": 0.5},
            "thunderSound": {"clip": "no_such_clip"},
            "menuThemeSound": {"volume": "loud"},
            "laserSound": {"clip": "click"}
        }})");
    Status applied = GameAudioAssets::ApplyManagerSettings(manager, settings, audio.Clips());
    ASSERT_FALSE(applied.Ok());
    // A single status names all three faults, so reading goes on after the first.
    EXPECT_NE(applied.ErrorMessage().find("no_such_clip"), std::string::npos);
    EXPECT_NE(applied.ErrorMessage().find("laserSound"), std::string::npos);
    EXPECT_NE(applied.ErrorMessage().find("menuThemeSound"), std::string::npos);

    // The good values are applied even though the call as a whole fails. The faulty entries leave
    // their sounds as they were: no clip for thunder and a volume of 1 for the menu theme.
    EXPECT_FALSE(manager.isAudioEnabled);
    EXPECT_EQ(manager.buttonSound.audioClip->Name(), "click");
    EXPECT_FLOAT_EQ(manager.buttonSound.volume, 0.5f);
    EXPECT_FALSE(manager.thunderSound.audioClip.has_value());
    EXPECT_FLOAT_EQ(manager.menuThemeSound.volume, 1.0f);
}
