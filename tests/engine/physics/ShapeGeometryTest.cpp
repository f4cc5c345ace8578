/*
 * Tests the shape functions on their own, without a world or scene: overlap with depth and normal,
 * raycast, sphere cast, signed distance and closest points on segments. Shapes are built directly
 * in world space, and the expected numbers follow from simple geometry. Overlap cases are also run
 * with the shapes swapped, so the result must not depend on which shape comes first.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/ShapeGeometry.h"

using namespace engine;
using namespace engine::shape;

namespace {

WorldShape Ball(Vector3 c, float r) {
    return WorldShape::Sphere(c, r);
}
// The two points are the centres of the round ends, so the capsule reaches r beyond each of them.
WorldShape Pill(Vector3 a, Vector3 b, float r) {
    return WorldShape::Capsule(a, b, r);
}
// The constructor takes half extents, so the edges are 1 long and the faces lie 0.5 from the
// centre.
WorldShape UnitBox(Vector3 c, Quaternion r = Quaternion::Identity()) {
    return WorldShape::Box(c, r, {0.5f, 0.5f, 0.5f});
}

struct OverlapCase {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlap;
    float depth;    // checked when overlapping and >= 0
    Vector3 normal; // from b towards a; checked when not zero
};

// Touching counts as overlap with depth 0. The sphere near the corner is 0.4 away on each axis, so
// 0.4 * sqrt(3) = 0.69 from the corner and beyond its radius of 0.6, although their bounding boxes
// overlap. A sphere centre inside the box leaves through the nearest face: from x = 0.3 that is
// 0.2 to the face plus the radius of 0.1, a depth of 0.3.
TEST(ShapeGeometry, IntersectFindsOverlapDepthAndNormalForEveryPairOfKinds) {
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    // About 1.207; the turned cases place the box 0.05 to either side of it.
    const float reach = 0.5f + std::sqrt(2.0f) * 0.5f; // centre distance at which a turned box touches
    const WorldShape cube = UnitBox({0, 0, 0});
    const WorldShape upright = Pill({0, -1, 0}, {0, 1, 0}, 0.5f);
    // In the crossing case the axes pass 0.5 apart and the radii add up to 0.6, which leaves a
    // depth of 0.1.
    const WorldShape thinUpright = Pill({0, -1, 0}, {0, 1, 0}, 0.3f);
    // clang-format off
    const OverlapCase cases[] = {
        {"spheres apart", Ball({0, 0, 0}, 1), Ball({2.1f, 0, 0}, 1), false, 0, {}},
        {"spheres touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true, 0, {-1, 0, 0}},
        {"spheres overlapping", Ball({0, 1, 0}, 1), Ball({0, 0, 0}, 1), true, 1, {0, 1, 0}},
        {"sphere on box face", Ball({0, 1.2f, 0}, 0.8f), cube, true, 0.1f, {0, 1, 0}},
        {"sphere near box corner", Ball({0.9f, 0.9f, 0.9f}, 0.6f), cube, false, 0, {}},
        {"sphere centre inside box", Ball({0.3f, 0, 0}, 0.1f), cube, true, 0.3f, {1, 0, 0}},
        {"box on sphere (reversed)", cube, Ball({0, 1.2f, 0}, 0.8f), true, 0.1f, {0, -1, 0}},
        {"sphere by capsule side", Ball({1.4f, 0.3f, 0}, 1), upright, true, 0.1f, {1, 0, 0}},
        {"boxes stacked", UnitBox({0, 0.9f, 0}), cube, true, 0.1f, {0, 1, 0}},
        {"boxes apart", UnitBox({0, 1.1f, 0}), cube, false, 0, {}},
        // A box turned 45 degrees reaches half a diagonal along x: SAT must see the gap.
        {"turned box apart", UnitBox({reach + 0.05f, 0, 0}, turned), cube, false, 0, {}},
        {"turned box touching", UnitBox({reach - 0.05f, 0, 0}, turned), cube, true, 0.05f, {1, 0, 0}},
        {"capsule lying on box", Pill({-2, 0.9f, 0}, {2, 0.9f, 0}, 0.5f), cube, true, 0.1f, {0, 1, 0}},
        {"capsule end above box", Pill({0, 1.2f, 0}, {0, 5, 0}, 0.5f), cube, false, 0, {}},
        {"capsules crossing", Pill({-1, 0, 0.5f}, {1, 0, 0.5f}, 0.3f), thinUpright, true, 0.1f, {0, 0, 1}},
    };
    // clang-format on
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto contact = Intersect(c.a, c.b);
        ASSERT_EQ(contact.has_value(), c.overlap);
        // Shapes that are apart have no contact to compare, and the swapped check below would fail
        // on them.
        if (!contact) continue;
        EXPECT_NEAR(contact->depth, c.depth, 1e-3f);
        if (!(c.normal == Vector3::Zero())) {
            EXPECT_NEAR(contact->normal.x, c.normal.x, 1e-3f);
            EXPECT_NEAR(contact->normal.y, c.normal.y, 1e-3f);
            EXPECT_NEAR(contact->normal.z, c.normal.z, 1e-3f);
        }
        // Swapping the shapes flips the normal and keeps the depth.
        auto swapped = Intersect(c.b, c.a);
        ASSERT_TRUE(swapped);
        EXPECT_NEAR(swapped->depth, contact->depth, 1e-4f);
        // Two unit vectors have a dot product of -1 only when they point in opposite directions.
        EXPECT_NEAR(Vector3::Dot(swapped->normal, contact->normal), -1.0f, 1e-3f);
    }
}

TEST(ShapeGeometry, RaycastSkipsShapesThatContainTheOrigin) {
    const WorldShape shapes[] = {WorldShape::Sphere({0, 0, 0}, 1), UnitBox({0, 0, 0}),
                                 WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f)};
    for (const WorldShape& s : shapes) {
        // An origin inside gives no hit at all, not even where the ray leaves the shape.
        EXPECT_FALSE(Raycast(s, {0, 0, 0}, {1, 0, 0}, 100.0f));
        auto hit = Raycast(s, {-10, 0, 0}, {1, 0, 0}, 100.0f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
        // The shapes have different radii, so the point is checked against the reported distance
        // instead of a fixed number.
        EXPECT_NEAR(hit->point.x, -10.0f + hit->distance, 1e-4f);
    }
}

TEST(ShapeGeometry, SphereCastTouchesWhereTheSweptSphereFirstMeetsTheShape) {
    // A sphere of radius 1 passing 1.2 above a sphere of radius 0.5 centred at x = 5 touches it
    // when the centres are 1.5 apart: 0.9 before x = 5.
    auto hit = SphereCast(WorldShape::Sphere({5, 0, 0}, 0.5f), {0, 1.2f, 0}, 1.0f, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.1f, 1e-4f);
    // The swept centre stops at (4.1, 1.2). One radius from there towards (5, 0), along (0.6,
    // -0.8), is the touching point (4.7, 0.4).
    EXPECT_NEAR(hit->point.x, 4.7f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 0.4f, 1e-4f);

    // Against a box passing 0.7 above its top it first touches the top edge nearest the start,
    // at (4.5, 0.5), when the centre is sqrt(1 - 0.7^2) short of it.
    auto boxHit = SphereCast(UnitBox({5, 0, 0}), {0, 1.2f, 0}, 1.0f, {1, 0, 0}, 100.0f);
    ASSERT_TRUE(boxHit);
    // About 0.714, so the sphere travels 4.5 - 0.714 = 3.786.
    const float reach = std::sqrt(1.0f - 0.49f);
    EXPECT_NEAR(boxHit->distance, 4.5f - reach, 1e-3f);
    EXPECT_NEAR(boxHit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(boxHit->point.y, 0.5f, 1e-3f);
    // The normal points from the edge to the sphere's centre, (-0.714, 0.7), which has length 1
    // because the radius is 1.
    EXPECT_NEAR(boxHit->normal.x, -reach, 1e-2f);
    EXPECT_NEAR(boxHit->normal.y, 0.7f, 1e-2f);

    // The lowest point of the sphere is at 1.6 - 1 = 0.6, above the box's top at 0.5.
    EXPECT_FALSE(SphereCast(UnitBox({5, 0, 0}), {0, 1.6f, 0}, 1.0f, {1, 0, 0}, 100.0f)) << "passes above";
    EXPECT_FALSE(SphereCast(UnitBox({0, 0, 0}), {0, 1.2f, 0}, 1.0f, {1, 0, 0}, 100.0f))
        << "overlapping at start";
}

TEST(ShapeGeometry, SignedDistanceAndClosestSegmentPoints) {
    // Negative inside, measured to the nearest face.
    EXPECT_NEAR(SignedDistance(UnitBox({0, 0, 0}), {0, 0, 0}), -0.5f, 1e-6f);
    // The nearest point is on the edge at (0.5, 0.5), one unit away in both x and y.
    EXPECT_NEAR(SignedDistance(UnitBox({0, 0, 0}), {1.5f, 1.5f, 0}), std::sqrt(2.0f), 1e-5f);
    float s = 0, t = 0;
    // The results are fractions from 0 to 1 along each segment. These two cross at their midpoints
    // when seen along z.
    ClosestSegmentParameters({-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, s, t);
    EXPECT_NEAR(s, 0.5f, 1e-6f);
    EXPECT_NEAR(t, 0.5f, 1e-6f);
    ClosestSegmentParameters({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, s, t); // collinear, apart
    // On parallel segments the crossing formula has no unique solution. The answer must be the
    // facing ends: the end of the first segment and the start of the second.
    EXPECT_NEAR(s, 1.0f, 1e-6f);
    EXPECT_NEAR(t, 0.0f, 1e-6f);
}

} // namespace
