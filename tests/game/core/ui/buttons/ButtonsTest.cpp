/*
 * Checks the press animations of buttons, the haptics of a click and the decorations that follow a
 * button's interactable state. Taps go through the input object as touches or widget clicks, so a
 * button that is not interactable really refuses them, while a direct OnClick call gets past that.
 * Haptic pulses are counted on a headless device, and completions are counted by a subscription
 * that the fixture holds.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/HeadlessHapticsDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/ui/buttons/ButtonAnimation.h"
#include "game/core/ui/buttons/ButtonClickScale.h"
#include "game/core/ui/buttons/ButtonInteractable.h"
#include "game/core/ui/buttons/ButtonInteractableTransition.h"
#include "game/core/ui/effects/UIGradient.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

class ButtonsTest : public ui_test::UITest {
protected:
    ButtonsTest() {
        Haptics::SetDevice(device);
        TestScene().Spawn<HapticManager>("HapticManager"); // no game manager: haptics stay on
    }
    // The haptics device is global, so it would otherwise stay in use after this test.
    ~ButtonsTest() override { Haptics::Reset(); }

    // The default place is the canvas centre, so a touch at the screen centre hits the button.
    Button& MakeButton(const std::string& name, Vector2 at = {}) {
        return Make<Image>(name, nullptr, at, {200, 100}).Owner().AddComponent<Button>();
    }
    ButtonAnimation& AddAnimation(Button& button) {
        ButtonAnimation& animation = button.Owner().AddComponent<ButtonAnimation>();
        animation.button = Handle<Button>(&button);
        // 0.1 s is 6 frames for pressing in and 6 for coming back, 12 for the whole animation.
        animation.time = 0.1f;
        subscriptions.Add(animation.onAnimationComplete.Subscribe([this] { ++completions; }));
        return animation;
    }
    int LightHaptics() const { return device->Count(HapticPreset::LightImpact); }

    std::shared_ptr<HeadlessHapticsDevice> device = std::make_shared<HeadlessHapticsDevice>();
    int completions = 0;
    // Declared after the counter, so it is destroyed before the counter its callbacks write to.
    SubscriptionSet subscriptions;
};

} // namespace

TEST_F(ButtonsTest, APressAnimationBlocksTheButtonAndReportsOncePerClick) {
    for (bool force : {false, true}) {
        SCOPED_TRACE(force ? "raised at the click" : "raised when the scale is back");
        completions = 0;
        Button& button = MakeButton(force ? "Forced" : "Plain");
        ButtonAnimation& animation = AddAnimation(button);
        animation.forceCompleteFunctionCall = force;
        Step(1);
        // The device counts over both passes of the loop, so the click is measured from here.
        const int haptics = LightHaptics();

        ASSERT_TRUE(input.ClickWidget(button));
        EXPECT_FALSE(button.Interactable());
        EXPECT_EQ(LightHaptics(), haptics + 1);
        // The click itself reports only in the forced case; otherwise the count is still 0 until
        // the scale is back.
        EXPECT_EQ(completions, force ? 1 : 0);
        Step(6); // 0.1 s: pressed in
        EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.9f, 0.02f);
        EXPECT_FALSE(input.ClickWidget(button)); // not interactable: the tap does not reach it

        // 14 frames after the click the 12 frame animation is over, and in both cases the total
        // must be 1.
        Step(8);
        EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(button.Interactable());
        Step(30);
        EXPECT_EQ(completions, 1);
        // The next pass puts its button in the same place, where this one would be in the way of
        // its click.
        button.Owner().Destroy();
    }
}

TEST_F(ButtonsTest, AButtonThatStaysOffAfterItsAnimationIsLeftNotInteractable) {
    Button& button = MakeButton("Once");
    ButtonAnimation& animation = AddAnimation(button);
    animation.activateButtonOnCompletion = false;
    Step(1);
    ASSERT_TRUE(input.ClickWidget(button));
    // 20 frames are well past the 12 of the animation: it has reported, and the button still stays
    // off.
    Step(20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(button.Interactable());
}

TEST_F(ButtonsTest, ARepeatedClickCompletesTheRunningAnimationFirst) {
    Button& button = MakeButton("Twice");
    ButtonAnimation& animation = AddAnimation(button);
    Step(1);
    // Called directly, because a second tap would not reach a button that its own animation has
    // blocked.
    animation.OnClick();
    // Halfway through pressing in, so the scale is between 1 and 0.9 when the second press comes.
    Step(3);
    animation.OnClick(); // as a script would: the first press ends, reporting once
    EXPECT_EQ(completions, 1);
    Step(20);
    EXPECT_EQ(completions, 2);
    // The second press must not take the half-pressed scale as its rest scale, or the button would
    // end up smaller.
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ButtonsTest, ClickScalePunchesOnPressAndQuickPressesLeaveNoStrayScale) {
    Button& button = MakeButton("Punchy");
    button.Owner().AddComponent<ButtonClickScale>();
    Step(1);
    const Vector2 point = ui_test::UITest::ScreenAt({0, 0});

    input.InjectTouchDown(0, point);
    // The punch shows while the finger is still down; it does not wait for the release.
    Step(2);
    EXPECT_LT(button.GetTransform().LocalScale().x, 1.0f);
    input.InjectTouchUp(0, point);
    Step(1);
    EXPECT_EQ(LightHaptics(), 1);             // the click
    for (int press = 0; press < 4; ++press) { // presses in the middle of the punch
        input.InjectTouchDown(0, point);
        Step(2);
        input.InjectTouchUp(0, point);
        Step(1);
    }
    Step(20);
    // A punch that took the scale of a running one as its base would leave an offset here after
    // the quick presses.
    ui_test::ExpectNear(button.GetTransform().LocalScale(), Vector3::One());
    // One click before the loop and four in it, one light pulse for each.
    EXPECT_EQ(LightHaptics(), 5);
}

TEST_F(ButtonsTest, DecorationsFollowTheButtonsInteractableState) {
    Button& button = MakeButton("Build");
    // Switched off during the wiring, so the component wakes with its button and transitions
    // already set.
    button.Owner().SetActive(false);
    ButtonInteractable& interactable = button.Owner().AddComponent<ButtonInteractable>();
    interactable._button = Handle<Button>(&button);
    struct Decoration {
        ButtonInteractableTransition* transition;
        // Null for the decoration without a gradient, which must then follow by colour alone.
        UIGradient* gradient;
    };
    std::vector<Decoration> decorations;
    for (bool withGradient : {true, false}) {
        Image& image = Make<Image>(withGradient ? "Glow" : "Icon", &button.Owner());
        UIGradient* gradient = withGradient ? &image.Owner().AddComponent<UIGradient>() : nullptr;
        auto& transition = image.Owner().AddComponent<ButtonInteractableTransition>();
        transition.image = Handle<Image>(&image);
        transition.normalColor = {1, 1, 1, 1};
        transition.disabledColor = {0.4f, 0.4f, 0.4f, 1};
        interactable._transitions.emplace_back(&transition);
        decorations.push_back({&transition, gradient});
    }
    // Set on the button itself, before anything wakes: the decorations must pick up this state on
    // activation without a call to SetInteractable of the component.
    button.SetInteractable(false);
    button.Owner().SetActive(true); // created: the button's current state is shown

    // Checks all decorations against one state: the colour, and the gradient where there is one.
    auto expectShown = [&](bool on) {
        for (const Decoration& d : decorations) {
            EXPECT_EQ(d.transition->image.Get()->GetColor(),
                      on ? d.transition->normalColor : d.transition->disabledColor);
            if (d.gradient != nullptr) {
                EXPECT_EQ(d.gradient->Enabled(), on);
            }
        }
    };
    expectShown(false);
    // From here the change goes through the component, which has to pass it to the button and to
    // the decorations.
    interactable.SetInteractable(true);
    EXPECT_TRUE(button.Interactable());
    expectShown(true);
    interactable.SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
    expectShown(false);
}
