/*
 * Runs the UI animation components frame by frame and checks the scale, rotation or anchored
 * position they leave on their transforms. The tests build a component on an inactive object, set
 * it up, activate it and advance time with Step, where 60 frames make one second. Setup has to
 * come before activation, because the animation begins with the enable. Tweens::IsTweening, asked
 * with the component's own transform, tells whether an animation still runs there, and after a
 * disable it must answer no.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/animation/Rotate.h"
#include "game/core/ui/animation/Rotate360.h"
#include "game/core/ui/animation/ScaleBlinker.h"
#include "game/core/ui/animation/SizeOverTime.h"
#include "game/core/ui/animation/TutorialHandAnimated.h"
#include "game/core/ui/animation/UIBounce.h"
#include "game/core/ui/animation/UIScale.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

using AnimatorsTest = ui_test::UITest;

// Degrees in (-180, 180].
float Signed(float degrees) {
    // Euler angles may be read back as 270 where the test expects -90: 270 - 360 = -90. An input
    // of -180 becomes 180, since the lower end is excluded.
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees <= -180.0f)
        degrees += 360.0f;
    return degrees;
}

} // namespace

TEST_F(AnimatorsTest, RotateSpinsAFullTurnPerLoopInItsDirectionAndStopsWhenDisabled) {
    // One row per spin setup; the two axes that should not turn are expected to stay at 0.
    struct Case {
        Rotate::Axis axis;
        bool clockwise;
        Vector3 quarterTurn; // after a quarter of the loop
    };
    const Case cases[] = {
        {Rotate::Axis::Z, true, {0, 0, -90}},
        {Rotate::Axis::Z, false, {0, 0, 90}},
        {Rotate::Axis::Y, true, {0, -90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.axis) << (c.clockwise ? " clockwise" : " counter"));
        Rotate& spinner = MakeInactive<Rotate>("Spinner");
        spinner.loopCompletionTime = 2.0f;
        spinner.axis = c.axis;
        spinner.isClockWise = c.clockwise;
        Activate(spinner);
        // A quarter of the 2 s loop is 90 degrees. A steady spin turns 360 / 120 = 3 degrees a
        // frame, so the tolerance of 2 is less than one frame.
        Step(30); // 0.5 s
        const Vector3 e = spinner.GetTransform().LocalEulerAngles();
        EXPECT_NEAR(Signed(e.x), c.quarterTurn.x, 2.0f);
        EXPECT_NEAR(Signed(e.y), c.quarterTurn.y, 2.0f);
        EXPECT_NEAR(Signed(e.z), c.quarterTurn.z, 2.0f);
        // Frame 150 lies past the first loop's 120 frames, so a tween still running here means
        // that the spin repeats.
        Step(120); // a whole loop later: the same place again, still turning
        EXPECT_TRUE(Tweens::IsTweening(&spinner.GetTransform()));

        spinner.Owner().SetActive(false);
        EXPECT_FALSE(Tweens::IsTweening(&spinner.GetTransform()));
        // Read after the disable and compared exactly: the check is that nothing turns the object
        // from then on.
        const Quaternion stopped = spinner.GetTransform().LocalRotation();
        Step(30);
        EXPECT_EQ(spinner.GetTransform().LocalRotation(), stopped);
        spinner.Owner().Destroy();
    }
}

TEST_F(AnimatorsTest, Rotate360TurnsToItsAnglesEveryCycleWhileEnabled) {
    Rotate360& turner = MakeInactive<Rotate360>("Turner");
    turner.rotation = {0, 0, 180};
    turner.cycleCompleteTime = 1.0f;
    Activate(turner);
    // 15 frames are a quarter of the 1 s cycle: 180 x 0.25 = 45 degrees.
    Step(15);
    EXPECT_NEAR(turner.GetTransform().LocalEulerAngles().z, 45.0f, 2.0f);
    // Frame 75 is 15 frames into the second cycle. A turn that went on from 180 would be at 225
    // here, while one that starts over is at 45 again.
    Step(60); // restarted from 0
    EXPECT_NEAR(turner.GetTransform().LocalEulerAngles().z, 45.0f, 2.0f);
    turner.Owner().SetActive(false);
    EXPECT_FALSE(Tweens::IsTweening(&turner.GetTransform()));
}

TEST_F(AnimatorsTest, ScaleBlinkerPulsesAroundItsOwnScaleAndPutsItBackWhenDisabled) {
    ScaleBlinker& blinker = MakeInactive<ScaleBlinker>("Blinker");
    // Set while the object is inactive, as the multipliers work on the object's own scale: 2 x 1.5
    // = 3 on x and y, 2 x 1 = 2 on z.
    blinker.GetTransform().SetLocalScale({2, 2, 2});
    blinker.startScaleMultipliers = {1, 1, 1};
    blinker.endScaleMultipliers = {1.5f, 1.5f, 1.0f};
    blinker.frequency = 1.0f;
    Activate(blinker);
    // Half a second to the start scale (here the scale itself), half a second to the end scale.
    Vector3 largest;
    // 58 frames stay just inside the first 1 s pulse. The largest scale is picked by x but kept as
    // a whole vector, so z can be checked with it.
    for (int frame = 0; frame < 58; ++frame) {
        Step(1);
        if (blinker.GetTransform().LocalScale().x > largest.x) largest = blinker.GetTransform().LocalScale();
        // After 29 steps, about 0.48 s, the first half is nearly over and the scale must still be
        // 2.
        if (frame == 28) ui_test::ExpectNear(blinker.GetTransform().LocalScale(), {2, 2, 2});
    }
    ui_test::ExpectNear(largest, {3, 3, 2}, 0.01f);
    // 73 frames in, the second pulse is under way, so the disable below cuts a pulse in the
    // middle.
    Step(15);
    EXPECT_TRUE(Tweens::IsTweening(&blinker.GetTransform()));
    blinker.Owner().SetActive(false);
    // No step is taken in between: the disable itself has to restore the scale.
    ui_test::ExpectNear(blinker.GetTransform().LocalScale(), {2, 2, 2});
    Step(30);
    ui_test::ExpectNear(blinker.GetTransform().LocalScale(), {2, 2, 2});
}

TEST_F(AnimatorsTest, SizeOverTimeGrowsOnceEachTimeItIsEnabled) {
    SizeOverTime& grower = MakeInactive<SizeOverTime>("Grower");
    grower.startSize = {0, 0, 0};
    grower.endSize = {1, 1, 1};
    grower.time = 0.5f;
    grower.ease = [](float t) { return t * t; };
    Activate(grower);
    // The start size is in place as soon as the object is active, before any frame has run.
    ui_test::ExpectNear(grower.GetTransform().LocalScale(), {0, 0, 0});
    // Half of the 0.5 s time gives t = 0.5, and the ease turns that into 0.5 x 0.5 = 0.25.
    Step(15); // 0.25 s along t^2
    EXPECT_NEAR(grower.GetTransform().LocalScale().x, 0.25f, 0.05f);
    // 35 frames are about 0.58 s, past the end, so the tween must be gone and not looping.
    Step(20);
    ui_test::ExpectNear(grower.GetTransform().LocalScale(), {1, 1, 1});
    EXPECT_FALSE(Tweens::IsTweening(&grower.GetTransform()));

    // Enabling again puts the scale back from 1 to the start size, which shows that the growth
    // starts over.
    grower.Owner().SetActive(false);
    grower.Owner().SetActive(true);
    ui_test::ExpectNear(grower.GetTransform().LocalScale(), {0, 0, 0});
}

TEST_F(AnimatorsTest, UIBounceAndUIScaleSwingBackAndForthFromTheirStart) {
    UIBounce& bounce = MakeInactive<UIBounce>("Bounce");
    // This position is given up on activation: the bounce starts from (0, 0), as the check below
    // shows.
    bounce.Owner().GetTransformAs<RectTransform>().SetAnchoredPosition({40, 40});
    UIScale& scale = MakeInactive<UIScale>("Scale");
    scale.fromScale = {1, 1, 1};
    scale.toScale = {1.2f, 1.2f, 1};
    scale.duration = 0.5f;
    Activate(bounce);
    Activate(scale);
    auto& bounceRect = bounce.Owner().GetTransformAs<RectTransform>();
    ui_test::ExpectNear(bounceRect.AnchoredPosition(), {0, 0});
    ui_test::ExpectNear(scale.GetTransform().LocalScale(), {1, 1, 1});
    // One frame more than 0.5 s, so both swings are at or just past their far end, 20 up and a
    // scale of 1.2.
    Step(31); // up by 0.5 s
    EXPECT_NEAR(bounceRect.AnchoredPosition().y, 20.0f, 0.1f);
    EXPECT_NEAR(scale.GetTransform().LocalScale().x, 1.2f, 0.01f);
    // and down again by 1 s (the way back is steep at its end, so frames land near 0)
    float lowestY = 20.0f;
    // Starts above any scale of the swing, so the first frame replaces it.
    float smallestScale = 2.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        lowestY = std::min(lowestY, bounceRect.AnchoredPosition().y);
        smallestScale = std::min(smallestScale, scale.GetTransform().LocalScale().x);
    }
    EXPECT_LT(lowestY, 3.0f);
    EXPECT_LT(smallestScale, 1.03f);
    // The bounce is vertical only; x stays where activation put it.
    EXPECT_FLOAT_EQ(bounceRect.AnchoredPosition().x, 0.0f);

    bounce.Owner().SetActive(false);
    scale.Owner().SetActive(false);
    EXPECT_FALSE(Tweens::IsTweening(&bounceRect));
    EXPECT_FALSE(Tweens::IsTweening(&scale.GetTransform()));
}

// The pulse begins 0.3 s into the drop and takes the scale it finds then as its other end.
TEST_F(AnimatorsTest, TheTutorialHandDropsInShortlyAfterItIsEnabledThenPulses) {
    TutorialHandAnimated& hand = MakeInactive<TutorialHandAnimated>("Hand");
    auto& rect = hand.Owner().GetTransformAs<RectTransform>();
    // The hand animates the transform this handle names, so it is set before the object wakes.
    hand.rectTransform = Handle<RectTransform>(&rect);
    Activate(hand);
    Step(1);
    ui_test::ExpectNear(rect.LocalScale(), {1, 1, 1}); // not yet: 0.05 s
    // Four frames are about 0.067 s, past the 0.05 s delay. The scale has jumped above 2, from
    // where the hand shrinks into place.
    Step(3);
    EXPECT_GT(rect.LocalScale().x, 2.0f);
    float smallest = 10.0f;
    float largest = 0.0f;
    // Lets the drop pass, so that the extremes below belong to the pulse alone.
    Step(60);
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        smallest = std::min(smallest, rect.LocalScale().x);
        largest = std::max(largest, rect.LocalScale().x);
    }
    // 1.2 is the fixed end of the pulse. The other end is whatever scale the drop had reached when
    // the pulse began, so only a range is checked for it.
    EXPECT_NEAR(smallest, 1.2f, 0.01f);
    EXPECT_GT(largest, 1.25f);
    EXPECT_LT(largest, 2.0f);

    hand.Owner().SetActive(false);
    EXPECT_FALSE(Tweens::IsTweening(&rect));
}

TEST_F(AnimatorsTest, TheTutorialHandDisabledBeforeItsDelayNeverStarts) {
    TutorialHandAnimated& hand = MakeInactive<TutorialHandAnimated>("Hand");
    auto& rect = hand.Owner().GetTransformAs<RectTransform>();
    hand.rectTransform = Handle<RectTransform>(&rect);
    Activate(hand);
    Step(1);
    // Disabled after one frame, about 0.017 s, while the 0.05 s delay is still waiting. The 30
    // frames that follow would show a drop that was not cancelled.
    hand.Owner().SetActive(false);
    Step(30);
    ui_test::ExpectNear(rect.LocalScale(), {1, 1, 1});
    EXPECT_FALSE(Tweens::IsTweening(&rect));
}
