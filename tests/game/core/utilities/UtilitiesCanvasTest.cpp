/*
 * Checks the conversion of viewport, screen and world points to canvas positions, and the scroll
 * position that brings a point or an item to the middle of a view. The canvas tests use a canvas
 * of fixed size, so expected values follow from plain proportions. The scroll tests share one view
 * whose content starts at its left end; they first check the computed position, then the calls
 * that apply it at once or over several frames.
 */
#include "game/core/utilities/Utilities.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Does nothing itself; it gives a routine an owner other than the scroll view.
class Host : public engine::Component {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class UtilitiesCanvasTest : public GameTest {
protected:
    // The screen size is shared state, so it is reset before and after each test.
    UtilitiesCanvasTest() { engine::Screen::Reset(); }
    ~UtilitiesCanvasTest() override { engine::Screen::Reset(); }

    // A world-space canvas of 800 x 600 units.
    engine::Canvas& MakeCanvas() {
        engine::SceneObject& o = TestScene().CreateObjectWith<engine::RectTransform>("Canvas", nullptr);
        auto& canvas = o.AddComponent<engine::Canvas>();
        // In world space the canvas keeps the size set below; the expected values rely on 800 x
        // 600, not on the screen.
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        o.GetTransformAs<engine::RectTransform>().SetSizeDelta({800, 600});
        return canvas;
    }
    engine::Camera& MakeCamera(const char* name, Vector3 position, const char* tag) {
        engine::Camera& camera = TestScene().Spawn<engine::Camera>(name);
        camera.Owner().SetTag(tag);
        camera.GetTransform().SetPosition(position);
        return camera;
    }
};

// Each axis is (viewport - 0.5) times the canvas size. For (0.75, 0.25) that gives 0.25 * 800 =
// 200 and -0.25 * 600 = -150.
TEST_F(UtilitiesCanvasTest, ViewportPointsMapFromTheCanvasCentre) {
    const engine::Canvas& canvas = MakeCanvas();
    struct Case {
        Vector3 viewport;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0}, {0, 0, 0}},       {{0, 0, 7}, {-400, -300, 0}}, // depth is dropped
        {{1, 1, 0}, {400, 300, 0}},         {{0.75f, 0.25f, 0}, {200, -150, 0}},
        {{1.5f, -0.5f, 0}, {800, -600, 0}}, // outside the view is not clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewport.x);
        ExpectNear(Utilities::ViewportToCanvasPosition(canvas, c.viewport), c.expected);
    }
}

// The reset screen is 1080 x 1920, so (540, 960) is the centre. A y of 480 is a quarter of the
// height: (0.25 - 0.5) * 600 = -150.
TEST_F(UtilitiesCanvasTest, ScreenPointsGoThroughTheScreenSize) {
    const engine::Canvas& canvas = MakeCanvas();
    ExpectNear(Utilities::ScreenToCanvasPosition(canvas, {540, 960, 0}), {0, 0, 0});
    ExpectNear(Utilities::ScreenToCanvasPosition(canvas, {1080, 1920, 3}), {400, 300, 0});
    ExpectNear(Utilities::ScreenToCanvasPosition(canvas, {0, 480, 0}), {-400, -150, 0});
}

TEST_F(UtilitiesCanvasTest, WorldPointsUseTheMainCameraUnlessOneIsGiven) {
    const engine::Canvas& canvas = MakeCanvas();
    // Must run before any camera exists: with none given and no main one to fall back on, the call
    // throws.
    EXPECT_THROW((void)Utilities::WorldToCanvasPosition(canvas, {0, 0, 10}), std::logic_error);

    MakeCamera("Main", {0, 0, 0}, engine::Camera::MainCameraTag);
    engine::Camera& side = MakeCamera("Side", {5, 0, 0}, "Untagged");
    ExpectNear(Utilities::WorldToCanvasPosition(canvas, {0, 0, 10}), {0, 0, 0});
    // Seen from x = 5 the point lies to the left, so x must be negative. Its exact value depends
    // on the camera's view, hence the loose bound.
    const Vector3 fromSide = Utilities::WorldToCanvasPosition(canvas, {0, 0, 10}, &side);
    EXPECT_LT(fromSide.x, -1.0f);
    EXPECT_NEAR(fromSide.y, 0.0f, 1e-3f);
    EXPECT_EQ(fromSide.z, 0.0f);
}

// A 200 x 200 view over content 1000 wide and 200 high, scrolling sideways.
class UtilitiesScrollTest : public GameTest {
protected:
    UtilitiesScrollTest() {
        scroll.SetContent(&content);
        scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
        // Without inertia the content does not drift on between frames, so its position comes from
        // the calls under test.
        scroll.SetInertia(false);
        content.SetSizeDelta({1000, 200});
        scroll.SetNormalizedPosition({0, 0});
        Step(1);
    }
    engine::RectTransform& MakeRect(const char* name, engine::SceneObject* parent, Vector2 position,
                                    Vector2 size) {
        engine::SceneObject& o = TestScene().CreateObjectWith<engine::RectTransform>(name, parent);
        auto& rect = o.GetTransformAs<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // Members are initialised in this order before the constructor body: scroll needs the object
    // of view, and content becomes its child.
    engine::RectTransform& view = MakeRect("View", nullptr, {}, {200, 200});
    engine::ScrollRect& scroll = view.Owner().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = MakeRect("Content", &view.Owner(), {}, {1000, 200});
};

TEST_F(UtilitiesScrollTest, FocusPointIsCentredAndClamped) {
    struct Case {
        float focusX;
        float expected;
    };
    // The middle of the view is 100 from its edge and the content can travel 1000 - 200 = 800, so
    // the result is (focusX - 100) / 800, clamped to 0..1. For 300 that is 200 / 800 = 0.25; for 0
    // it would be negative and becomes 0.
    const Case cases[] = {{0, 0}, {100, 0}, {500, 0.5f}, {300, 0.25f}, {900, 1}, {1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusX);
        const Vector2 position = Utilities::CalculateFocusedScrollPosition(scroll, Vector2{c.focusX, 100});
        EXPECT_NEAR(position.x, c.expected, 1e-5f);
        // The content fits vertically: that axis keeps its current value.
        EXPECT_EQ(position.y, scroll.NormalizedPosition().y);
    }
}

TEST_F(UtilitiesScrollTest, ContentScaleAndAxesThatDoNotScroll) {
    content.SetLocalScale({2, 1, 1});
    // At scale 2 the content is 2000 wide and the point sits at 1000: (1000 - 100) / (2000 - 200)
    // = 0.5. Scaling just one of the two would give another result.
    EXPECT_NEAR(Utilities::CalculateFocusedScrollPosition(scroll, Vector2{500, 0}).x, 0.5f, 1e-5f);
    content.SetLocalScale({1, 1, 1});

    // An axis that is switched off keeps its current value, whatever the focus point.
    scroll.SetHorizontal(false);
    EXPECT_EQ(Utilities::CalculateFocusedScrollPosition(scroll, Vector2{500, 0}).x,
              scroll.NormalizedPosition().x);
    scroll.SetHorizontal(true);

    // With 150 in a view of 200 there is no distance to travel, so the current position comes back
    // instead of a division by a negative range.
    content.SetSizeDelta({150, 200}); // narrower than the view
    EXPECT_EQ(Utilities::CalculateFocusedScrollPosition(scroll, Vector2{100, 0}),
              scroll.NormalizedPosition());
}

// Item positions count from the centre of the content, at 500. An x of 250 is therefore point 750,
// and (750 - 100) / 800 = 0.8125; an x of -400 is point 100, which gives 0.
TEST_F(UtilitiesScrollTest, FocusOnItemCentresTheItem) {
    engine::RectTransform& middle = MakeRect("Middle", &content.Owner(), {0, 0}, {100, 100});
    engine::RectTransform& first = MakeRect("First", &content.Owner(), {-400, 0}, {100, 100});
    engine::RectTransform& third = MakeRect("Third", &content.Owner(), {250, 0}, {100, 100});
    EXPECT_NEAR(Utilities::CalculateFocusedScrollPosition(scroll, middle).x, 0.5f, 1e-4f);
    EXPECT_NEAR(Utilities::CalculateFocusedScrollPosition(scroll, first).x, 0.0f, 1e-4f);
    EXPECT_NEAR(Utilities::CalculateFocusedScrollPosition(scroll, third).x, 0.8125f, 1e-4f);

    Utilities::FocusOnItem(scroll, third);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.8125f, 1e-4f);
    // Where the content now sits does not change the answer.
    EXPECT_NEAR(Utilities::CalculateFocusedScrollPosition(scroll, middle).x, 0.5f, 1e-4f);
    // Point 100 is half a view from the left edge, so the view returns to its start.
    Utilities::FocusAtPoint(scroll, {100, 0});
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(UtilitiesScrollTest, FocusRoutineEasesOutOnRealTime) {
    frameLoop.SetTimeScale(0.0f); // real time drives it
    const engine::RoutineHandle routine =
        scroll.StartRoutine(Utilities::FocusAtPointRoutine(scroll, {1000, 0}, 2.0f));
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.0f, 1e-5f);
    // Speed 2: half a second; steps of 0.125 s give t = 0.25, 0.5, 0.75, 1.
    const float expected[] = {0.4375f, 0.75f, 0.9375f};
    for (float value : expected) {
        Step(1, 0.125f);
        EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), value, 1e-4f);
        EXPECT_TRUE(routine.IsRunning());
    }
    // The fourth step reaches t = 1; the routine sets the end position and finishes in the same
    // frame.
    Step(1, 0.125f);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1.0f, 1e-5f);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(UtilitiesScrollTest, FocusRoutineEndsWhenTheScrollViewGoes) {
    engine::RectTransform& item = MakeRect("Item", &content.Owner(), {400, 0}, {100, 100});
    // The routine runs on a separate host, so destroying the view does not stop it through its
    // owner; it has to notice the loss itself.
    auto& host = TestScene().Spawn<Host>("Host");
    const engine::RoutineHandle routine =
        host.StartRoutine(Utilities::FocusOnItemRoutine(scroll, item, 1.0f));
    // 0.05 s of a one second move, so it is still under way when the view goes.
    Step(3);
    EXPECT_TRUE(routine.IsRunning());
    view.Owner().Destroy();
    Step(2);
    EXPECT_FALSE(routine.IsRunning());
}

} // namespace
