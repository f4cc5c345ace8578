/*
 * Checks a slider's value rules, its change notices, the anchors of its fill and handle, and
 * presses with the pointer. The fixture logs the notices of a slider 200 wide at the screen's
 * centre, so a value's place along it is easy to compute.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class SliderTest : public UiTest {
protected:
    Canvas& canvas = MakeCanvas();
    Slider& slider = Make<Slider>("Slider", canvas.Owner(), {}, {200, 20});
    std::vector<float> notices;
    // Declared last: it needs the slider to exist, and it is destroyed before the list its
    // callback fills.
    Subscription listening = slider.OnValueChanged().Subscribe([this](float v) { notices.push_back(v); });
};

struct ClampCase {
    float min, max;
    bool wholeNumbers;
    float input;
    float expected;
};

TEST_F(SliderTest, TheValueIsAlwaysClampedAndRoundedForWholeNumbers) {
    // Rounding and clamping both apply: 12.7 in 0..10 ends at 10, not 13.
    const ClampCase cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},     {0, 1, false, 7, 1},
        {10, 20, false, 5, 10},      {10, 20, false, 25, 20},  {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.6f, 4},      {0, 10, true, 12.7f, 10}, {-5, 5, false, -5.5f, -5},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " <- " << c.input);
        // Rounding is off while the limits change, so the last case's mode does not affect them.
        // From 0..1 to 10..20 the minimum is briefly above the maximum; only the value set
        // afterwards is checked.
        slider.SetWholeNumbers(false);
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.wholeNumbers);
        slider.SetValue(c.input);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected);
        EXPECT_GE(slider.NormalizedValue(), 0.0f);
        EXPECT_LE(slider.NormalizedValue(), 1.0f);
    }
}

TEST_F(SliderTest, NoticesComeOnlyForRealChangesAndBadInputIsIgnored) {
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(2.0f);
    slider.SetValue(3.0f); // clamps to the same 1
    slider.SetValue(std::nanf(""));
    slider.SetValueWithoutNotify(0.1f);
    // The repeated 0.5, the second clamp to 1, the NaN and the silent 0.1 leave no entry.
    EXPECT_EQ(notices, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f);

    // Narrowing the range re-clamps the value and says so.
    slider.SetMinValue(0.3f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);
    EXPECT_EQ(notices.back(), 0.3f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueThroughTheirAnchors) {
    RectTransform& fillArea = MakeRect("Fill Area", slider.Owner(), {}, {0, 0});
    fillArea.SetAnchors({0, 0}, {1, 1});
    // With no size of its own, the fill is as wide as its anchors' span: a quarter of 200 is 50.
    RectTransform& fill = MakeRect("Fill", fillArea.Owner(), {}, {0, 0});
    RectTransform& handle = MakeRect("Handle", slider.Owner(), {}, {10, 10});
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetMinValue(0);
    slider.SetMaxValue(4);
    slider.SetValue(1);

    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fill.GetRect().width, 50.0f);
    // Both handle anchors meet at one point, so the handle moves but keeps its width.
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().x, 0.25f);
    ExpectNear(handle.WorldCenter(), {540 - 100 + 50, 960, 0});

    // The anchors are mirrored at once, without a new value: 0.25 from the right is 0.75 from the
    // left.
    slider.SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.75f);
}

TEST_F(SliderTest, APressSetsTheValueFromThePointer) {
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    PointerEventData press;
    press.position = ScreenAt({-100 + 200 * 0.72f, 0}); // 72 % along the slider
    // 72 % of 0..10 is 7.2, rounded to 7.
    slider.OnPointerDown(press);
    EXPECT_FLOAT_EQ(slider.Value(), 7.0f);

    slider.SetInteractable(false);
    // The left end would give 0 if the press counted.
    press.position = ScreenAt({-100, 0});
    slider.OnPointerDown(press);
    EXPECT_FLOAT_EQ(slider.Value(), 7.0f) << "a disabled slider ignores the pointer";
}

} // namespace
