/*
 * Checks how UIToggleButton shows its value through the knob position and background colour, and
 * how it reports clicks. SetValue with true as its second argument jumps to the end state, with
 * false it animates over 0.4 s of stepped frames. Clicks go to the subscribers of OnButtonToggled.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/UIToggleButton.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class UIToggleButtonTest : public GameTest {
protected:
    UIToggleButtonTest() {
        SceneObject& object = TestScene().CreateObjectWith<RectTransform>("Toggle", nullptr);
        background = &object.AddComponent<Image>();
        toggle = &object.AddComponent<UIToggleButton>();
        SceneObject& knobObject = TestScene().CreateObjectWith<RectTransform>("Knob", &object);
        knob = &knobObject.GetTransformAs<RectTransform>();
        toggle->bg = Handle<Image>(background);
        toggle->handle = Handle<RectTransform>(knob);
        // Two distinct colours, so the background alone tells which state is shown.
        toggle->onColor = Color(0, 1, 0, 1);
        toggle->offColor = Color(1, 0, 0, 1);
    }
    float KnobX() const { return knob->AnchoredPosition().x; }

    Image* background = nullptr;
    RectTransform* knob = nullptr;
    UIToggleButton* toggle = nullptr;
};

} // namespace

TEST_F(UIToggleButtonTest, ForcedValueShowsAtOnceAndAnimatedValueTakesFourTenthsOfASecond) {
    // Forced, so the result is checked without a step. It also gives the animation below a known
    // start.
    toggle->SetValue(false, true);
    EXPECT_FLOAT_EQ(KnobX(), UIToggleButton::OffHandleX);
    EXPECT_EQ(background->GetColor(), toggle->offColor);

    toggle->SetValue(true, false);
    Step(12); // 0.2 s
    EXPECT_GT(KnobX(), UIToggleButton::OffHandleX);
    EXPECT_LT(KnobX(), UIToggleButton::OnHandleX);
    // 12 + 13 = 25 frames, about 0.42 s and so just past the end.
    Step(13);
    EXPECT_FLOAT_EQ(KnobX(), UIToggleButton::OnHandleX);
    EXPECT_EQ(background->GetColor(), toggle->onColor);
}

TEST_F(UIToggleButtonTest, ForcingDuringAnAnimationStopsItWhereTheForcedValueIs) {
    toggle->SetValue(false, false);
    // 0.1 s, a quarter of the way towards off.
    Step(6);
    toggle->SetValue(true, true);
    // Longer than the rest of the old animation, which would have carried the knob and colour to
    // off if it were still running.
    Step(30);
    EXPECT_FLOAT_EQ(KnobX(), UIToggleButton::OnHandleX);
    EXPECT_EQ(background->GetColor(), toggle->onColor);
}

TEST_F(UIToggleButtonTest, ClickRaisesTheToggleWithItselfForEachListener) {
    toggle->ToggleClicked(); // nobody listens: nothing happens
    std::vector<UIToggleButton*> seen;
    Subscription first = toggle->OnButtonToggled.Subscribe([&](UIToggleButton& t) { seen.push_back(&t); });
    Subscription second = toggle->OnButtonToggled.Subscribe([&](UIToggleButton& t) { seen.push_back(&t); });
    toggle->ToggleClicked();
    // One entry for each listener, both pointing to the toggle itself. The click made before
    // anyone subscribed is not delivered later.
    EXPECT_EQ(seen, (std::vector<UIToggleButton*>{toggle, toggle}));
}
