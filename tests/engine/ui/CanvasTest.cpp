/*
 * Checks where a root canvas is placed and how large it is in its three render modes, and that
 * points convert between screen and canvas in both directions. Most checks compare two independent
 * routes to the same point, such as the canvas corners projected by the camera against the corners
 * of the screen. Placement is refreshed once a frame or by UpdateRootPlacement, so a test that
 * changes the screen, scaler or camera does one of these before it reads the rectangle. Scale
 * factors can be read without waiting for a frame.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

using Scaler = CanvasScaler;

// One screen and scaler setup with the scale factor it should give. The canvas size follows from
// these: screen size divided by scale.
struct ScaleCase {
    const char* name;
    int width, height;
    Scaler::ScaleMode mode;
    Scaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    float expectedScale;
};

class CanvasTest : public UiTest {
protected:
    // The default tag makes this the main camera, which a world space canvas uses when no camera
    // was assigned to it.
    Camera& MakeCamera(Vector3 position, const char* tag = "MainCamera") {
        Camera& camera = TestScene().Spawn<Camera>("Camera");
        camera.Owner().SetTag(tag);
        camera.GetTransform().SetPosition(position);
        return camera;
    }
};

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInScaledUnits) {
    // The ratios are taken against 1080 x 1920. A 1080 x 2400 screen has a width ratio of 1 and a
    // height ratio of 1.25: match 0 takes the first, match 1 the second, Expand the smaller and
    // Shrink the larger. Match 0.5 is the geometric mean, for the tablet sqrt(1.4222 * 1.0667),
    // about 1.232.
    const ScaleCase cases[] = {
        {"constant", 1080, 1920, Scaler::ScaleMode::ConstantPixelSize,
         Scaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {"reference screen", 1080, 1920, Scaler::ScaleMode::ScaleWithScreenSize,
         Scaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {"smaller phone", 720, 1280, Scaler::ScaleMode::ScaleWithScreenSize,
         Scaler::ScreenMatchMode::MatchWidthOrHeight, 0, 720.0f / 1080},
        {"tall phone by width", 1080, 2400, Scaler::ScaleMode::ScaleWithScreenSize,
         Scaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
        {"tall phone by height", 1080, 2400, Scaler::ScaleMode::ScaleWithScreenSize,
         Scaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
        {"tablet half way", 1536, 2048, Scaler::ScaleMode::ScaleWithScreenSize,
         Scaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1536.0f / 1080 * 2048.0f / 1920)},
        {"expand", 1080, 2400, Scaler::ScaleMode::ScaleWithScreenSize, Scaler::ScreenMatchMode::Expand, 0,
         1.0f},
        {"shrink", 1080, 2400, Scaler::ScaleMode::ScaleWithScreenSize, Scaler::ScreenMatchMode::Shrink, 0,
         1.25f},
    };
    Canvas& canvas = MakeCanvas();
    auto& scaler = canvas.Owner().AddComponent<CanvasScaler>();
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        scaler.SetUiScaleMode(c.mode);
        scaler.SetScreenMatchMode(c.match);
        scaler.SetMatchWidthOrHeight(c.matchWidthOrHeight);
        // The rectangle takes its new size and position during the frame.
        Step(1);

        EXPECT_NEAR(canvas.ScaleFactor(), c.expectedScale, 1e-4f);
        // Dividing by the scale gives canvas units: at 1.25 a 1080 x 2400 screen is 864 x 1920
        // units.
        ExpectNear(canvas.GetRectTransform().SizeDelta(), Vector2(c.width, c.height) / c.expectedScale,
                   0.05f);
        // World units of an overlay canvas are screen pixels.
        auto corners = canvas.GetRectTransform().WorldCorners();
        // Corner 0 is the bottom left and corner 2 the one diagonally opposite, so these two fix
        // the whole rectangle.
        ExpectNear(corners[0], {0, 0, 0}, 0.05f);
        ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height), 0}, 0.05f);
    }
}

TEST_F(CanvasTest, ACameraCanvasFillsItsCameraViewAndAgreesWithTheCamera) {
    Camera& camera = MakeCamera({3, 2, -10});
    // With a tilted and turned camera, a canvas placed along the world axes can't pass by chance.
    camera.GetTransform().SetRotation(Quaternion::Euler(10, 20, 0));
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(50);
    // Places the canvas now, without running a frame.
    canvas.UpdateRootPlacement();
    EXPECT_EQ(canvas.EventCamera(), &camera);

    auto corners = canvas.GetRectTransform().WorldCorners();
    ExpectNear(Vector2(camera.WorldToScreenPoint(corners[0])), {0, 0}, 0.05f);
    ExpectNear(Vector2(camera.WorldToScreenPoint(corners[2])), {1080, 1920}, 0.05f);
    // The z of a screen point is its depth in front of the camera, here the plane distance of 50.
    EXPECT_NEAR(camera.WorldToScreenPoint(corners[2]).z, 50, 0.01f);

    RectTransform& marker = MakeRect("Marker", canvas.Owner(), {100, -200}, {20, 20});
    // A round trip: the marker's centre goes to the screen and back into the marker's own
    // coordinates, where it must be the origin.
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, marker.WorldCenter());
    ExpectNear(screen, ScreenAt({100, -200}), 0.05f);
    std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(marker, screen, &camera);
    ASSERT_TRUE(local);
    ExpectNear(*local, {0, 0}, 0.01f);
    // The marker is 20 units wide and, with no scaler, a unit is a pixel. Its edge is therefore 10
    // pixels from the centre: 9 is inside and 11 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(marker, screen + Vector2{9, 9}, &camera));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(marker, screen + Vector2{11, 0}, &camera));

    // The canvas follows its camera.
    camera.GetTransform().SetPosition({0, 0, 0});
    Step(1);
    ExpectNear(Vector2(camera.WorldToScreenPoint(marker.WorldCenter())), ScreenAt({100, -200}), 0.05f);
}

TEST_F(CanvasTest, ACameraCanvasWithoutACameraBehavesAsOverlay) {
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.UpdateRootPlacement();
    // With no camera assigned, the canvas falls back to screen pixels, so its centre is the middle
    // of the 1080 x 1920 screen.
    EXPECT_EQ(canvas.EventCamera(), nullptr);
    ExpectNear(canvas.GetRectTransform().Position(), {540, 960, 0});
}

TEST_F(CanvasTest, WorldCanvasPointsConvertThroughTheMainCamera) {
    Camera& camera = MakeCamera({0, 0, 0});
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::WorldSpace);
    RectTransform& rect = canvas.GetRectTransform();
    rect.SetSizeDelta({200, 100});
    rect.SetPosition({0, 0, 50});
    // 200 x 100 units at a scale of 0.01 make a canvas of 2 x 1 world units, 50 in front of the
    // camera.
    rect.SetLocalScale({0.01f, 0.01f, 0.01f});
    // No camera was assigned here, so this one is found as the main camera.
    EXPECT_EQ(canvas.EventCamera(), &camera);

    // The centre of the view meets the canvas at its centre.
    std::optional<Vector2> centre =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 960}, &camera);
    ASSERT_TRUE(centre);
    ExpectNear(*centre, {0, 0}, 0.01f);

    RectTransform& button = MakeRect("Button", canvas.Owner(), {60, 30}, {20, 10});
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, button.WorldCenter());
    // The viewport runs from 0 to 1, so dividing the pixel position by the screen size must give
    // the same point.
    ExpectNear(Vector2(camera.WorldToViewportPoint(button.WorldCenter())),
               {screen.x / 1080.0f, screen.y / 1920.0f}, 1e-4f);
    std::optional<Vector2> back =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(button, screen, &camera);
    ASSERT_TRUE(back);
    ExpectNear(*back, {0, 0}, 0.01f);

    // A canvas behind the camera is not met.
    rect.SetPosition({0, 0, -50});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {540, 960}, &camera));
}

} // namespace

// The root canvas, its scaler and the placement are cached; each must follow the change that
// undoes it: a reparenting, a scaler added, disabled or destroyed, a resize, a moved rectangle.
TEST_F(CanvasTest, CachedLookupsAndPlacementFollowEveryChange) {
    Canvas& outer = MakeCanvas("Outer");
    Canvas& inner = MakeCanvas("Inner");
    EXPECT_TRUE(inner.IsRootCanvas());
    inner.GetTransform().SetParent(&outer.GetTransform());
    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_EQ(&inner.RootCanvas(), &outer);

    // The inner canvas has no scaler and reports its root's scale. Reading it before the scaler
    // exists lets a cached 1 show up as a failure in the check that follows.
    EXPECT_FLOAT_EQ(inner.ScaleFactor(), 1.0f);
    auto& scaler = outer.Owner().AddComponent<CanvasScaler>();
    scaler.SetScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(inner.ScaleFactor(), 2.0f) << "a scaler added to the root counts at once";
    scaler.SetEnabled(false);
    EXPECT_FLOAT_EQ(inner.ScaleFactor(), 1.0f);
    scaler.SetEnabled(true);
    Step(1);
    // At scale 2 the 1080 x 1920 screen is 540 x 960 units.
    ExpectNear(outer.GetRectTransform().SizeDelta(), {540, 960});

    RectTransform& rect = outer.GetRectTransform();
    // A root canvas owns its rectangle: size and position written from outside last only until the
    // next frame puts them back.
    rect.SetSizeDelta({10, 10});
    rect.SetAnchoredPosition({5, 5});
    Step(1);
    ExpectNear(rect.SizeDelta(), {540, 960});
    // The same numbers as the size, but in pixels: the middle of the screen.
    ExpectNear(rect.Position(), {540, 960, 0});

    Screen::SetResolution(720, 1280);
    Step(1);
    // 720 / 2 and 1280 / 2, as the scale of 2 still holds. Once the scaler is destroyed the size
    // equals the screen's pixels.
    ExpectNear(rect.SizeDelta(), {360, 640});
    scaler.Destroy();
    Step(1);
    EXPECT_FLOAT_EQ(inner.ScaleFactor(), 1.0f);
    ExpectNear(rect.SizeDelta(), {720, 1280});

    // Without a parent, the inner canvas must stop reporting the outer one and become its own
    // root.
    inner.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(inner.IsRootCanvas());
    EXPECT_EQ(&inner.RootCanvas(), &inner);
}

TEST_F(CanvasTest, ACameraCanvasPlacesAgainWhenItsCameraChanges) {
    Camera& camera = MakeCamera({0, 0, -10});
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    Step(1);
    const float wideScale = canvas.GetRectTransform().LocalScale().x;
    // The plane distance stays the same, so half the angle sees a smaller area, and the canvas
    // shrinks through its scale to keep filling it.
    camera.SetFieldOfView(camera.FieldOfView() / 2);
    Step(1);
    EXPECT_LT(canvas.GetRectTransform().LocalScale().x, wideScale)
        << "a narrower view makes the canvas smaller";
    camera.GetTransform().Rotate({0, 90, 0});
    Step(1);
    // A quarter turn about y points the camera along +x. The canvas lies 100 in front, the
    // distance it has when none is set, so it moves to (0 + 100, 0, -10).
    ExpectNear(canvas.GetRectTransform().Position(), {100, 0, -10}, 0.01f);
}
