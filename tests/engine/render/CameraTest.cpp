/*
 * Checks the camera's conversions between world, view, viewport and screen space, its frustum and
 * culling decisions, and the list from which the main camera is picked. The conversion tests run
 * once per projection on a camera built by one shared helper, so the same expectations have to
 * hold for perspective and orthographic lenses. They go there and back, or compare two routes to
 * one answer, with z carrying the distance along the view axis. The other tests check state: pixel
 * size, cull distances, registration order and copying.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class CameraTest : public RenderTest {};

// The projection is the test parameter. MakeTiltedCamera reads it through GetParam(), so only
// TEST_P bodies can call the helper.
class CameraConversionTest : public RenderTest, public ::testing::WithParamInterface<CameraProjection> {
protected:
    // A camera away from the origin, turned on three axes, drawing into part of the screen, so
    // the conversions exercise position, rotation and the viewport rect at once.
    Camera& MakeTiltedCamera() {
        Camera& camera = MakeCamera("Tilted", {1.0f, 2.0f, -10.0f}, Quaternion::Euler(10.0f, 20.0f, 5.0f));
        camera.SetProjection(GetParam());
        // The field of view shapes the perspective lens and the orthographic size the other one.
        // Both are set in either run, so the helper needs no branch on the parameter.
        camera.SetFieldOfView(50.0f);
        camera.SetOrthographicSize(8.0f);
        camera.SetNearClipPlane(0.5f);
        camera.SetFarClipPlane(500.0f);
        // On the 1080 x 1920 test screen this rect starts at pixel (108, 384) and measures 864 x
        // 960. The numbers expected in the tests below come from here and change with it.
        camera.SetViewportRect({0.1f, 0.2f, 0.8f, 0.5f});
        return camera;
    }
};

} // namespace

TEST_P(CameraConversionTest, WorldToScreenToWorldRoundTrips) {
    Camera& camera = MakeTiltedCamera();
    // All four points lie in front of the tilted camera. A perspective division needs a depth that
    // is not zero, so a point level with the camera would have no way back.
    const Vector3 points[] = {
        {1.0f, 2.0f, 0.0f}, {-3.0f, 5.0f, 20.0f}, {4.0f, -1.0f, 40.0f}, {0.0f, 0.0f, 100.0f}};
    for (Vector3 world : points) {
        SCOPED_TRACE(testing::Message() << "point " << world.x << ", " << world.y << ", " << world.z);
        Vector3 screen = camera.WorldToScreenPoint(world);
        // z is the distance along the view axis.
        Vector3 view = camera.WorldToCameraMatrix().MultiplyPoint3x4(world);
        EXPECT_NEAR(screen.z, view.z, 1e-3f);
        // The same depth worked out from the transform alone. It does not use the view matrix, so
        // a mistake in that matrix cannot hide by appearing on both sides.
        EXPECT_NEAR(screen.z,
                    Vector3::Dot(world - camera.GetTransform().Position(), camera.GetTransform().Forward()),
                    1e-3f);
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
    }
}

TEST_P(CameraConversionTest, ScreenToWorldToScreenRoundTrips) {
    Camera& camera = MakeTiltedCamera();
    // The first and third points are opposite corners of the pixel rect: 108 + 864 = 972 and 384 +
    // 960 = 1344. The last lies outside the rect, so the conversions must extrapolate and not
    // clamp to it.
    const Vector3 screens[] = {
        {108.0f, 384.0f, 1.0f}, {540.0f, 960.0f, 30.0f}, {972.0f, 1344.0f, 250.0f}, {0.0f, 0.0f, 10.0f}};
    for (Vector3 screen : screens) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.x << ", " << screen.y << ", " << screen.z);
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);
    }
}

TEST_P(CameraConversionTest, ViewAxisLandsOnTheCentreOfThePixelRect) {
    Camera& camera = MakeTiltedCamera();
    const Transform& t = camera.GetTransform();
    Vector3 screen = camera.WorldToScreenPoint(t.Position() + t.Forward() * 25.0f);
    Rect pixels = camera.PixelRect();
    // The centre is (108 + 432, 384 + 480) = (540, 864), not the middle of the whole screen, and
    // the 25 units walked along the view axis come back as z.
    ExpectNear(screen, {pixels.Center().x, pixels.Center().y, 25.0f});
    EXPECT_FLOAT_EQ(pixels.x, 108.0f);
    EXPECT_FLOAT_EQ(pixels.y, 384.0f);
    EXPECT_EQ(camera.PixelWidth(), 864);
    EXPECT_EQ(camera.PixelHeight(), 960);
    // The aspect follows the camera's own pixel rect, 0.9 here, and not the 1080 / 1920 of the
    // screen.
    EXPECT_FLOAT_EQ(camera.Aspect(), 864.0f / 960.0f);
}

TEST_P(CameraConversionTest, RaysPassThroughTheWorldPointUnderTheScreenPoint) {
    Camera& camera = MakeTiltedCamera();
    const Vector3 targets[] = {{3.0f, 4.0f, 15.0f}, {-6.0f, 0.0f, 60.0f}};
    for (Vector3 world : targets) {
        Vector3 screen = camera.WorldToScreenPoint(world);
        Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
        // Starts on the near plane, in front of the camera.
        Vector3 originView = camera.WorldToCameraMatrix().MultiplyPoint3x4(ray.origin);
        EXPECT_NEAR(originView.z, camera.NearClipPlane(), 1e-3f);
        // The direction has unit length, so this dot product is the distance along the ray to the
        // point nearest the target. If the ray really passes through the target, GetPoint at that
        // distance gives the target back.
        float along = Vector3::Dot(world - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), world, 2e-3f);
        // The viewport route must give the very same ray, origin included, so the two entry points
        // can be used interchangeably.
        Ray fromViewport = camera.ViewportPointToRay(camera.WorldToViewportPoint(world));
        ExpectNear(fromViewport.origin, ray.origin);
        ExpectNear(fromViewport.direction, ray.direction);
    }
}

// Visibility is decided twice for each case, once from the screen coordinates and once by the
// frustum test, and both must match the table. A change to only one of the two paths therefore
// shows up here.
TEST_P(CameraConversionTest, FrustumAndScreenAgreeJustInsideAndOutsideEachEdge) {
    Camera& camera = MakeTiltedCamera();
    // With the helper's planes at 0.5 and 500, mid is 250.25, far from both, so the four side
    // cases can fail only at their own edge.
    const float n = camera.NearClipPlane(), f = camera.FarClipPlane(), mid = (n + f) * 0.5f;
    struct EdgeCase {
        const char* edge;
        Vector3 viewport; // z: distance along the view axis
        bool inside;
    };
    // Viewport x and y run from 0 to 1 across the rect, so 0.001 and -0.001 sit on either side of
    // an edge. The far cases use a wider step than the near ones because float precision is
    // coarser around 500. The last corner is outside on x, y and z together.
    const EdgeCase cases[] = {
        {"left", {0.001f, 0.5f, mid}, true},
        {"left", {-0.001f, 0.5f, mid}, false},
        {"right", {0.999f, 0.5f, mid}, true},
        {"right", {1.001f, 0.5f, mid}, false},
        {"bottom", {0.5f, 0.001f, mid}, true},
        {"bottom", {0.5f, -0.001f, mid}, false},
        {"top", {0.5f, 0.999f, mid}, true},
        {"top", {0.5f, 1.001f, mid}, false},
        {"near", {0.5f, 0.5f, n + 0.01f}, true},
        {"near", {0.5f, 0.5f, n - 0.01f}, false},
        {"far", {0.5f, 0.5f, f - 0.5f}, true},
        {"far", {0.5f, 0.5f, f + 0.5f}, false},
        {"corner", {0.999f, 0.001f, n + 0.01f}, true},
        {"corner", {1.001f, -0.001f, f + 0.5f}, false},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge << (c.inside ? " inside" : " outside"));
        // The conversion has to accept viewport values outside 0 to 1 and depths outside the clip
        // planes, or the outside cases could not be placed.
        Vector3 world = camera.ViewportToWorldPoint(c.viewport);

        Vector3 screen = camera.WorldToScreenPoint(world);
        Rect pixels = camera.PixelRect();
        bool onScreen = screen.x >= pixels.XMin() && screen.x <= pixels.XMax() && screen.y >= pixels.YMin() &&
                        screen.y <= pixels.YMax() && screen.z >= n && screen.z <= f;
        EXPECT_EQ(onScreen, c.inside);
        EXPECT_EQ(camera.IsPointInFrustum(world), c.inside);
        // A box far smaller than the margin gives the same answer.
        EXPECT_EQ(camera.IsBoundsInFrustum({world, Vector3{0.001f, 0.001f, 0.001f}}), c.inside);
    }
}

// Lens values that would break the projection arithmetic may be set. The field of view is clamped
// when stored, while bad clip planes are stored as they are and have to be dealt with where the
// matrices and planes are computed.
TEST_P(CameraConversionTest, DegenerateLensValuesStillGiveFiniteResults) {
    Camera& camera = MakeTiltedCamera();
    camera.SetFieldOfView(0.0f);
    camera.SetFieldOfView(std::numeric_limits<float>::quiet_NaN());
    // A stored NaN would fail here, since NaN compares unequal to everything.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), Camera::MinFieldOfView);
    camera.SetFieldOfView(500.0f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), Camera::MaxFieldOfView);
    camera.SetNearClipPlane(0.0f);
    camera.SetFarClipPlane(-5.0f);
    // The planes are kept as set, for code that reads them back.
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.0f);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), -5.0f);

    // At this point the near plane is 0 and the far plane lies behind it. Used directly, such
    // values can lead to divisions by zero, which would show as infinity or NaN in the results.
    Vector3 viewport = camera.WorldToViewportPoint({3.0f, 1.0f, 20.0f});
    Ray ray = camera.ViewportPointToRay({0.3f, 0.7f, 0.0f});
    for (float v : {viewport.x, viewport.y, viewport.z, ray.origin.x, ray.direction.x, ray.direction.z})
        EXPECT_TRUE(std::isfinite(v));
    for (const Plane& p : GeometryUtility::CalculateFrustumPlanes(camera))
        EXPECT_TRUE(std::isfinite(p.distance) && std::isfinite(p.normal.x));
}

// The TEST_P bodies run only for the values listed here, so a new projection gets no coverage
// until it is added.
INSTANTIATE_TEST_SUITE_P(Projections, CameraConversionTest,
                         ::testing::Values(CameraProjection::Perspective, CameraProjection::Orthographic),
                         [](const auto& paramInfo) {
                             // GoogleTest puts this text at the end of the test name, where it
                             // must be unique and made of letters, digits and underscores. Any
                             // value other than Perspective is named Orthographic, so a third one
                             // would clash.
                             return paramInfo.param == CameraProjection::Perspective
                                        ? std::string("Perspective")
                                        : std::string("Orthographic");
                         });

TEST_F(CameraTest, PixelRectFollowsTheScreenOrTheTargetTexture) {
    Camera& camera = MakeCamera("Camera");
    EXPECT_EQ(camera.PixelWidth(), 1080);
    EXPECT_EQ(camera.PixelHeight(), 1920);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);

    // The camera is not told about the new resolution, yet its size and aspect follow at once.
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(camera.PixelWidth(), 1920);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
    // A refused resolution must leave the earlier one whole, with neither width nor height
    // changed.
    EXPECT_THROW(Screen::SetResolution(0, 100), std::logic_error);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);

    // A target texture takes the place of the screen as the source of the pixel size.
    camera.SetTargetTexture(RenderTexture::Create(256, 128));
    EXPECT_EQ(camera.PixelWidth(), 256);
    EXPECT_EQ(camera.PixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);

    // A rect reaching outside the target is clamped into it.
    camera.SetViewportRect({-0.5f, 0.5f, 1.0f, 1.0f});
    // The rect's edges are clamped, not its size: x from -0.5 to 0.5 becomes 0 to 0.5, and y from
    // 0.5 to 1.5 becomes 0.5 to 1. Half of 256 x 128 is then 128 x 64.
    EXPECT_EQ(camera.ViewportRect(), (Rect{0.0f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(camera.PixelWidth(), 128);
    EXPECT_EQ(camera.PixelHeight(), 64);

    // An aspect set by hand wins over the pixel size until ResetAspect, which returns to the
    // computed 128 / 64 = 2.
    camera.SetAspect(3.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 3.0f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
}

// A layer's reach is the smaller of its own distance and the far plane, and the culling mask is
// applied on top of that.
TEST_F(CameraTest, LayerCullDistancesLimitEachLayerAndZeroMeansTheFarPlane) {
    Camera& camera = MakeCamera("Camera");
    camera.SetFarClipPlane(1000.0f);
    std::array<float, Camera::LayerCount> distances{};
    distances[3] = 50.0f;
    distances[7] = 2000.0f; // beyond the far plane, which still clips
    camera.SetLayerCullDistances(distances);
    // Clearing bit 9 hides layer 9 at any distance, which is why it is not visible even at 1.0
    // below.
    camera.SetCullingMask(Camera::EverythingMask & ~(1u << 9));

    struct Case {
        int layer;
        float distance;
        bool visible;
    };
    // The limit itself still counts as visible: layer 3 is seen at 50.0 but not at 50.1, and layer
    // 7 at exactly 1000.
    const Case cases[] = {{3, 49.9f, true},    {3, 50.0f, true},    {3, 50.1f, false},
                          {0, 999.0f, true},   {0, 1000.5f, false}, {7, 1000.0f, true},
                          {7, 1500.0f, false}, {9, 1.0f, false},    {31, 10.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " at " << c.distance);
        EXPECT_EQ(camera.IsVisibleAtDistance(c.layer, c.distance), c.visible);
    }
    EXPECT_FLOAT_EQ(camera.EffectiveCullDistance(3), 50.0f);
    EXPECT_FLOAT_EQ(camera.EffectiveCullDistance(0), 1000.0f);
    EXPECT_FLOAT_EQ(camera.EffectiveCullDistance(7), 1000.0f);

    // Raising the far plane lets the long layer reach further; a zero layer follows the plane.
    camera.SetFarClipPlane(3000.0f);
    // Layer 7 kept its stored 2000, so its reach is now min(2000, 3000) = 2000. The effective
    // distance is worked out from the current far plane, not fixed when the layer distance was
    // set.
    EXPECT_TRUE(camera.IsVisibleAtDistance(7, 1500.0f));
    EXPECT_TRUE(camera.IsVisibleAtDistance(0, 2500.0f));

    // Wrong sizes and layers are refused and change nothing.
    std::array<float, 31> tooFew{};
    EXPECT_THROW(camera.SetLayerCullDistances(tooFew), std::logic_error);
    EXPECT_THROW(camera.SetLayerCullDistance(32, 5.0f), std::logic_error);
    EXPECT_THROW((void)camera.IsVisibleAtDistance(-1, 5.0f), std::logic_error);
    // Comparing the whole array shows that none of the refused calls wrote part of its data first.
    EXPECT_EQ(camera.LayerCullDistances(), distances);
}

// Cameras are listed in the order they were enabled, and Main takes the first one whose object has
// the tag, or null if there is none. Disabling a camera or deactivating its object removes it from
// the list.
TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& untagged = MakeCamera("Untagged");
    Camera& first = MakeCamera("First");
    first.Owner().SetTag("MainCamera");
    Camera& second = MakeCamera("Second");
    second.Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &first);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&untagged, &first, &second}));

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Enabled again, it comes after the cameras that stayed enabled.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&untagged, &second, &first}));

    second.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    // The tag is read when asked, not when enabled.
    first.Owner().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    // Reactivating the object registers its camera again, and its tag was never changed, so it
    // becomes the main camera.
    second.Owner().SetActive(true);
    EXPECT_EQ(Camera::Main(), &second);

    second.Owner().Destroy();
    // The destroyed camera leaves the list at once, before the next frame, so callers cannot pick
    // it up in between.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCamerasCount(), 2);
    Step(1);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&untagged, &first}));
}

TEST_F(CameraTest, CopyFromTakesSettingsPlacementAndLayer) {
    Camera& source = MakeCamera("Source", {4.0f, 5.0f, 6.0f}, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    source.Owner().SetLayer(5);
    source.SetProjection(CameraProjection::Orthographic);
    source.SetOrthographicSize(3.0f);
    source.SetFieldOfView(35.0f);
    source.SetClearFlags(CameraClearFlags::SolidColor);
    source.SetBackgroundColor(Color::Clear());
    source.SetCullingMask(1u << 5);
    source.SetLayerCullDistance(5, 80.0f);
    source.SetTargetTexture(RenderTexture::Create(8, 8));

    Camera& copy = MakeCamera("Copy");
    // CopyFrom reaches beyond the camera component: it also moves the copy's transform and changes
    // the layer of its object.
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.IsOrthographic());
    EXPECT_FLOAT_EQ(copy.OrthographicSize(), 3.0f);
    EXPECT_FLOAT_EQ(copy.FieldOfView(), 35.0f);
    EXPECT_EQ(copy.ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(copy.BackgroundColor(), Color::Clear());
    EXPECT_EQ(copy.CullingMask(), 1u << 5);
    EXPECT_EQ(copy.LayerCullDistances(), source.LayerCullDistances());
    EXPECT_EQ(copy.TargetTexture(), source.TargetTexture());
    ExpectNear(copy.GetTransform().Position(), {4.0f, 5.0f, 6.0f});
    EXPECT_NEAR(Quaternion::Angle(copy.GetTransform().Rotation(), source.GetTransform().Rotation()), 0.0f,
                1e-2f);
    EXPECT_EQ(copy.Owner().Layer(), 5);
    // Both cameras share the 8 x 8 target, so equal screen points mean that the lens, the
    // placement and the pixel size all agree after the copy.
    ExpectNear(copy.WorldToScreenPoint({1.0f, 2.0f, 30.0f}), source.WorldToScreenPoint({1.0f, 2.0f, 30.0f}));
}
