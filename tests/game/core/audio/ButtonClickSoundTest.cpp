/*
 * Checks that a click on a button with ButtonClickSound reaches the manager's button sound, and
 * that the sound settings group is active after its first step. Plays are counted in the log of
 * the fixture's AudioSystem.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/ButtonClickSound.h"
#include "game/core/audio/SoundSettingBtnContainer.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {
class ButtonClickSoundTest : public GameTest {
protected:
    AudioSystem audio;
};
} // namespace

TEST_F(ButtonClickSoundTest, ClickOnItsButtonPlaysTheSharedClickAndIsSafeWithoutAManager) {
    SceneObject& buttonObject = TestScene().CreateObjectWith<RectTransform>("Button", nullptr);
    Button& button = buttonObject.AddComponent<Button>();
    buttonObject.AddComponent<ButtonClickSound>();
    button.OnClick().Emit(); // no audio manager yet
    EXPECT_EQ(audio.PlayLog().Size(), 0u);

    SceneObject& managerObject = TestScene().CreateObject("Audio");
    // Inactive while the clip is set, so that the sound has it when the manager is created.
    managerObject.SetActive(false);
    AudioManager& manager = managerObject.AddComponent<AudioManager>();
    manager.buttonSound.audioClip = AudioClip("click", 0.2f);
    managerObject.SetActive(true);

    // The button was made before the manager, so the component has to look the manager up at click
    // time.
    button.OnClick().Emit();
    EXPECT_EQ(audio.PlayLog().Count("click"), 1);
}

TEST_F(ButtonClickSoundTest, SoundSettingsGroupShowsItselfWhenItStarts) {
    SceneObject& group = TestScene().CreateObject("SoundSettings");
    group.AddComponent<SoundSettingBtnContainer>();
    Step(1);
    EXPECT_TRUE(group.ActiveSelf());
}
