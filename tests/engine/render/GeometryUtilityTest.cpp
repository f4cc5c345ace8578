/*
 * Checks the six frustum planes computed from a camera and the box and point tests that use them.
 * The camera sits at the origin looking along z with a 90 degree view and an aspect of 1, so the
 * sides are simply x = ±z and y = ±z.
 */
#include "engine/render/GeometryUtility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class GeometryUtilityTest : public RenderTest {};

} // namespace

TEST_F(GeometryUtilityTest, PlanesComeLeftRightBottomTopNearFarFacingInwards) {
    Camera& camera = MakeCamera("Camera");
    camera.SetFieldOfView(90.0f);
    camera.SetAspect(1.0f);
    camera.SetNearClipPlane(1.0f);
    camera.SetFarClipPlane(100.0f);

    FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(camera);
    const float h = std::sqrt(0.5f);
    // The order is part of the contract, since callers index the planes by position. A point p is
    // inside when dot(normal, p) + distance is not negative: the near plane gives z - 1 and the
    // far plane 100 - z. The four sides pass through the camera, so their distance is 0.
    const Vector3 normals[] = {{h, 0, h}, {-h, 0, h}, {0, h, h}, {0, -h, h}, {0, 0, 1}, {0, 0, -1}};
    const float distances[] = {0, 0, 0, 0, -1.0f, 100.0f};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(planes[static_cast<std::size_t>(i)].normal, normals[i], 1e-4f);
        EXPECT_NEAR(planes[static_cast<std::size_t>(i)].distance, distances[i], 1e-3f);
    }
}

TEST_F(GeometryUtilityTest, BoxesAreKeptUnlessWhollyBehindOnePlane) {
    Camera& camera = MakeCamera("Camera");
    camera.SetFieldOfView(90.0f);
    camera.SetAspect(1.0f);
    camera.SetNearClipPlane(1.0f);
    camera.SetFarClipPlane(100.0f);
    FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(camera);

    struct BoxCase {
        const char* what;
        Bounds box;
        bool kept;
    };
    // The second vector holds half sizes. The near box spans z from -0.1 to 1.1 and so reaches
    // past the plane at 1. At z = 50 the left plane is at x = -50, and the box at -53 stays
    // outside even at its nearest corner, x = -52 and z = 51.
    const BoxCase cases[] = {
        {"inside", {{0, 0, 50}, {1, 1, 1}}, true},
        {"crossing the left plane", {{-50, 0, 50}, {1, 1, 1}}, true},
        {"just left of it", {{-53, 0, 50}, {1, 1, 1}}, false},
        {"crossing the near plane", {{0, 0, 0.5f}, {0.2f, 0.2f, 0.6f}}, true},
        {"behind the camera", {{0, 0, -5}, {1, 1, 1}}, false},
        {"beyond the far plane", {{0, 0, 102}, {1, 1, 1}}, false},
        {"around the whole frustum", {{0, 0, 50}, {500, 500, 500}}, true},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.kept);
    }
    EXPECT_TRUE(GeometryUtility::TestPlanesPoint(planes, {0, 0, 50}));
    EXPECT_FALSE(GeometryUtility::TestPlanesPoint(planes, {0, 51, 50}));
}
