/*
 * Checks when HapticManager passes presets to the haptics device and how its switch follows a
 * UIToggleButton. A headless device records what is played. Whether an IGameFlow is registered
 * before the manager starts decides its behaviour: with one, it turns haptics off and listens to
 * the toggle; without one, it leaves both alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/HeadlessHapticsDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/audio/UIToggleButton.h"
#include "game/core/services/GameServices.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/StubGameFlow.h"

using namespace engine;

namespace {

class HapticManagerTest : public GameTest {
protected:
    // The device is set globally, so the destructor resets it to keep this recorder from serving
    // later tests.
    HapticManagerTest() { Haptics::SetDevice(device); }
    ~HapticManagerTest() override { Haptics::Reset(); }

    // A game flow that is there (GameServices), so the manager starts in the home scene.
    void AddGameFlow() { GameServices::Register<IGameFlow>(gameFlow); }
    // The toggle is assigned after the spawn but before the first Step(), in which the manager
    // starts and hooks up to it. A null toggle leaves the handle unset.
    HapticManager& AddHapticManager(UIToggleButton* toggle) {
        HapticManager& manager = TestScene().Spawn<HapticManager>("HapticManager");
        if (toggle) manager.vibrationToggle = Handle<UIToggleButton>(toggle);
        return manager;
    }
    // Also hands out the knob through the pointer argument, so tests can read the shown state from
    // its position.
    UIToggleButton& AddToggle(RectTransform** knob) {
        SceneObject& object = TestScene().CreateObjectWith<RectTransform>("VibrationToggle", nullptr);
        object.AddComponent<Button>();
        UIToggleButton& toggle = object.AddComponent<UIToggleButton>();
        SceneObject& knobObject = TestScene().CreateObjectWith<RectTransform>("Knob", &object);
        *knob = &knobObject.GetTransformAs<RectTransform>();
        toggle.handle = Handle<RectTransform>(*knob);
        return toggle;
    }
    // The order of the calls is the order of presets expected when haptics are on.
    void PlayEveryPreset(HapticManager& manager) {
        manager.DoLightHaptic();
        manager.DoShootHaptic();
        manager.DoRigidHaptic();
        manager.DoHaptic();
        manager.DoSuccessHaptic();
        manager.DoShootSoftHaptic();
    }

    StubGameFlow gameFlow;
    std::shared_ptr<HeadlessHapticsDevice> device = std::make_shared<HeadlessHapticsDevice>();
};

} // namespace

TEST_F(HapticManagerTest, EveryLaunchStartsWithHapticsOffAndTheToggleShownOff) {
    AddGameFlow();
    RectTransform* knob = nullptr;
    UIToggleButton& toggle = AddToggle(&knob);
    HapticManager& manager = AddHapticManager(&toggle);
    EXPECT_TRUE(manager.isHapticEnabled); // until it starts
    Step(1);
    EXPECT_FALSE(manager.isHapticEnabled);
    PlayEveryPreset(manager);
    EXPECT_TRUE(device->Played().empty());
    // Half a second gives the knob time to finish its slide to the off position.
    Step(30);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, UIToggleButton::OffHandleX);
}

TEST_F(HapticManagerTest, SwitchedOnEachOperationPlaysItsPreset) {
    AddGameFlow();
    RectTransform* knob = nullptr;
    UIToggleButton& toggle = AddToggle(&knob);
    HapticManager& manager = AddHapticManager(&toggle);
    Step(1);

    // The start has turned the switch off, so the first click turns it on.
    toggle.GetComponent<Button>()->OnClick().Emit();
    EXPECT_TRUE(manager.isHapticEnabled);
    PlayEveryPreset(manager);
    // Six operations share four presets: light and shoot both give LightImpact, rigid and the
    // plain haptic both give RigidImpact.
    EXPECT_EQ(device->PlayedPresets(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::LightImpact,
                                         HapticPreset::RigidImpact, HapticPreset::RigidImpact,
                                         HapticPreset::Success, HapticPreset::SoftImpact}));
    Step(30);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, UIToggleButton::OnHandleX);

    toggle.GetComponent<Button>()->OnClick().Emit();
    // Drops the six presets recorded while the switch was on, so anything found afterwards was
    // played with it off.
    device->Clear();
    PlayEveryPreset(manager);
    EXPECT_TRUE(device->Played().empty());
}

TEST_F(HapticManagerTest, WithoutAGameManagerItDoesNothingAtStartAndKeepsItsInitialSwitch) {
    RectTransform* knob = nullptr;
    UIToggleButton& toggle = AddToggle(&knob);
    // A marker position: if the start showed the switch state, the knob would be moved.
    knob->SetAnchoredPosition(Vector2(7.0f, 0.0f));
    HapticManager& manager = AddHapticManager(&toggle);
    Step(30);
    EXPECT_TRUE(manager.isHapticEnabled);
    EXPECT_FLOAT_EQ(knob->AnchoredPosition().x, 7.0f);
    toggle.ToggleClicked(); // not subscribed
    EXPECT_TRUE(manager.isHapticEnabled);
    // The switch kept its initial on state, so the preset is played even without a game flow.
    manager.DoRigidHaptic();
    EXPECT_EQ(device->Count(HapticPreset::RigidImpact), 1);
}
