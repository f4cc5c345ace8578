// The home scene's settings panel, played through real taps.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Dropdown.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/audio/UIToggleButton.h"
#include "game/core/ui/settings/SettingsPanelController.h"
#include "game/home/settings/SettingsPanelScene.h"
#include "game/records/GameData.h"
#include "game/records/SmallRecords.h"
#include "tests/game/home/flow/FlowFixture.h"

using namespace flow_test;

namespace {

// Adds lookups by object name and a tap that goes through the input system to the flow fixture, so
// a test meets the panel the way a player does. BootAtLevel has to come before the helpers, since
// they search the loaded home scene.
class HomeSettingsPanel : public FlowTest {
protected:
    SettingsPanelController& Panel() {
        // The panel starts inactive, so a search over active objects alone would miss it before it
        // is opened.
        auto* panel = sceneManager.FindObjectOfType<SettingsPanelController>(engine::IncludeInactive::Yes);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    engine::Button& ButtonNamed(const std::string& name) {
        engine::SceneObject* object = sceneManager.FindObjectByName(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Button>();
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(input.ClickWidget(ButtonNamed(name))) << name;
        // Lets twenty frames pass so that whatever the tap started can take effect before the
        // caller looks.
        Step(20);
    }
    engine::SceneObject* DebugTools() {
        return sceneManager.GetSceneByName("MainScene")->Find("MainCanvas/SettingsPanel/DebugTools");
    }
    void OpenPanel() {
        Tap(::SettingsPanelScene::OpenButtonName);
        ASSERT_TRUE(Panel().Owner().ActiveInHierarchy());
    }
};

} // namespace

TEST_F(HomeSettingsPanel, TheSettingsButtonOpensThePanelWhoseSwitchesDriveTheAudioAndHaptics) {
    BootAtLevel(3);
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
    OpenPanel();
    ASSERT_NE(AudioManager::Instance(), nullptr);
    ASSERT_NE(HapticManager::Instance(), nullptr);
    EXPECT_TRUE(AudioManager::Instance()->isMusicEnabled);
    Tap("MusicToggle");
    EXPECT_FALSE(AudioManager::Instance()->isMusicEnabled);
    Tap("SoundToggle");
    EXPECT_FALSE(AudioManager::Instance()->isAudioEnabled);
    // Haptics are off by now, so the following tap on VibrationToggle turns them on.
    EXPECT_FALSE(HapticManager::Instance()->isHapticEnabled);
    Tap("VibrationToggle");
    EXPECT_TRUE(HapticManager::Instance()->isHapticEnabled);
    // Outside debug mode the developer tools stay hidden.
    EXPECT_FALSE(DebugTools()->ActiveInHierarchy());

    Tap("CloseButton");
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
}

TEST_F(HomeSettingsPanel, TheHiddenButtonsSwitchDebugModeOnForTheNextStart) {
    BootAtLevel(3);
    OpenPanel();
    // The sequence comes from the controller and is tapped in its order; an index of 2, for
    // example, means HiddenButton2. A changed sequence needs no change here as long as the buttons
    // exist.
    for (int index : SettingsPanelController::AccessSequence())
        Tap("HiddenButton" + std::to_string(index));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(prefs.GetString("debug_data"), R"({"DebugMode":true})");
}

TEST_F(HomeSettingsPanel, InDebugModeTheDeveloperToolsShowAndWork) {
    // Written before the boot because debug mode counts from the next start, not from the moment
    // it is stored.
    ASSERT_TRUE(prefs.SetString("debug_data", R"({"DebugMode":true})").Ok());
    BootAtLevel(3);
    OpenPanel();
    ASSERT_TRUE(DebugTools()->ActiveInHierarchy());
    const int coins = Data().GetCoinsAmount();
    Tap("AddCoinsButton");
    EXPECT_EQ(Data().GetCoinsAmount(), coins + 1000);
    Tap("LevelUpButton");
    EXPECT_EQ(Data().GetLevelNumber(), 4);
    // Shows that the quit request checked below comes from DisableDebugButton and not from the
    // tools used before it.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Tap("DisableDebugButton");
    EXPECT_EQ(prefs.GetString("debug_data"), R"({"DebugMode":false})");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(HomeSettingsPanel, InDebugModeTheCardPopupUnlocksTheCardItShows) {
    ASSERT_TRUE(prefs.SetString("debug_data", R"({"DebugMode":true})").Ok());
    BootAtLevel(3);
    // A reference into the live game data, so the unlock made through the popup shows up here
    // without a second lookup.
    CardData& record = *Data().GameData().armoryData.FindCardData("doublegun");
    ASSERT_FALSE(record.isUnlocked);
    Tap("ArmoryPageTab");
    Tap("Card_doublegun");
    ASSERT_TRUE(ArmoryManager::Instance()->IsArmoryCardPopupOpen());
    Tap("UnlockCardButton");
    EXPECT_TRUE(record.isUnlocked);
    EXPECT_FALSE(ArmoryManager::Instance()->IsArmoryCardPopupOpen());
}
