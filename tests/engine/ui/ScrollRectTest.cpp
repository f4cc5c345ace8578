/*
 * Scrolls a tall column behind a smaller view by normalized position, drag and wheel, and checks
 * where the content ends up. The fixture anchors the content by its top edge, so its anchored y is
 * the distance scrolled, from 0 at the top to 800 at the bottom. Gliding and springing back need
 * time, so these tests step frames between or after the pointer events.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A 200 x 200 view over a 200 x 1000 column whose top starts at the view's top.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        // Lets one frame pass with the content in place before a test begins.
        Step(1);
    }
    float ContentTop() const { return content.AnchoredPosition().y; }
    PointerEventData Pointer(Vector2 fromCenter) const {
        PointerEventData data;
        data.position = ScreenAt(fromCenter);
        return data;
    }

    Canvas& canvas = MakeCanvas();
    ScrollRect& scroll = Make<ScrollRect>("Scroll", canvas.Owner(), {}, {200, 200});
    RectTransform& content = MakeRect("Content", scroll.Owner(), {}, {200, 1000});
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomToTheTopOfTheContent) {
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentTop(), 800, 1e-3f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-4f);
    // The position counts from the bottom, so 0.25 leaves three quarters of the 800 scrolled: 600.
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ContentTop(), 600, 1e-3f);

    // Horizontal scrolling is off: the content never moves sideways.
    scroll.SetNormalizedPosition({1, 0.25f});
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0);

    std::vector<Vector2> notices;
    // Subscribed after the moves above, so the list can only hold what follows.
    Subscription s = scroll.OnValueChanged().Subscribe([&](Vector2 v) { notices.push_back(v); });
    scroll.SetVerticalNormalizedPosition(0.5f);
    Step(1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NEAR(notices[0].y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDownWithTime) {
    PointerEventData drag = Pointer({0, 0});
    scroll.OnInitializePotentialDrag(drag);
    scroll.OnBeginDrag(drag);
    for (int i = 1; i <= 5; ++i) {
        drag.position = ScreenAt({0, 20.0f * i});
        scroll.OnDrag(drag);
        // Time must pass between the moves, because speed is distance over time. Here 20 units a
        // frame are 1200 a second at 60 frames.
        Step(1);
    }
    scroll.OnEndDrag(drag);
    EXPECT_NEAR(ContentTop(), 100, 1e-3f);
    const float releaseSpeed = scroll.Velocity().y;
    EXPECT_GT(releaseSpeed, 300.0f);

    float previousTop = ContentTop();
    float previousSpeed = releaseSpeed;
    // The glide starts at 100 with 700 still to go to the end.
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        EXPECT_GT(ContentTop(), previousTop) << "still gliding at frame " << frame;
        EXPECT_LT(scroll.Velocity().y, previousSpeed);
        previousTop = ContentTop();
        previousSpeed = scroll.Velocity().y;
    }
    // Half a second of gliding keeps 0.135^0.5 of the speed.
    EXPECT_NEAR(scroll.Velocity().y, releaseSpeed * std::pow(0.135f, 0.5f), releaseSpeed * 0.01f);

    Step(600);
    // Exactly zero, not just small: slowing by a factor alone would still leave a tiny speed after
    // these ten seconds.
    EXPECT_EQ(scroll.Velocity(), Vector2::Zero());
    EXPECT_GE(scroll.VerticalNormalizedPosition(), -1e-3f);
    EXPECT_LE(scroll.VerticalNormalizedPosition(), 1.0f + 1e-3f);
}

TEST_F(ScrollRectTest, ContentPulledPastItsEndSpringsBackOrIsHeld) {
    // Pulling the top down by 100: the elastic view gives way less than the pointer moved.
    PointerEventData drag = Pointer({0, 0});
    scroll.OnBeginDrag(drag);
    drag.position = ScreenAt({0, -100});
    scroll.OnDrag(drag);
    EXPECT_LT(ContentTop(), 0);
    EXPECT_GT(ContentTop(), -100);
    scroll.OnEndDrag(drag);
    // Two seconds for the spring to bring the top back.
    Step(120);
    EXPECT_NEAR(ContentTop(), 0, 1e-2f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-3f);

    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    PointerEventData wheel = Pointer({0, 0});
    // A negative wheel step scrolls down; this one is far more than the 800 available, so the
    // clamp decides the result.
    wheel.scrollDelta = {0, -5000};
    scroll.OnScroll(wheel);
    EXPECT_NEAR(ContentTop(), 800, 1e-3f) << "scrolled down to the end and no further";
}

} // namespace
