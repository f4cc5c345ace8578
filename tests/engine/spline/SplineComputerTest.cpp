/*
 * Checks a spline component whose points are kept in its object's own space while most queries
 * answer in world space. The tests take a linear spline from the shared fixture, change its
 * transform, points, shape or connected nodes, and then query it straight away. That order
 * matters, because a result worked out before the change would no longer match.
 */
#include "engine/spline/SplineComputer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Transform.h"
#include "engine/spline/Node.h"
#include "tests/engine/spline/SplineTest.h"

using namespace engine;

namespace {

class SplineComputerTest : public SplineTest {};

} // namespace

TEST_F(SplineComputerTest, PointsFollowTheObjectsTransform) {
    SplineComputer& spline = MakeStraight30();
    Transform& transform = spline.GetTransform();
    EXPECT_NEAR(spline.CalculateLength(), 30.0, 1e-4);

    // Raised, turned a quarter to the right and doubled: +z becomes +x.
    transform.SetPosition({0, 5, 0});
    transform.SetRotation(Quaternion::Euler(0, 90, 0));
    transform.SetLocalScale({2, 2, 2});
    EXPECT_NEAR(spline.CalculateLength(), 60.0, 1e-3);
    ExpectNear(spline.Evaluate(0.0).position, {0, 5, 0});
    // Half of the 30 local units is z = 15. Doubled and turned it becomes x = 30, and the object's
    // height gives y = 5.
    ExpectNear(spline.Evaluate(0.5).position, {30, 5, 0});
    ExpectNear(spline.Evaluate(0.5).forward, {1, 0, 0});
    ExpectNear(spline.EvaluateAtDistance(20.0).position, {20, 5, 0});
    // Even scaling stretches both segments alike, so point 1 stays at 10 / 30 although its
    // distance has doubled.
    EXPECT_NEAR(spline.GetPointPercent(1), 1.0 / 3.0, 1e-6);
    // The nearest path point to (40, 0, 3) is (40, 5, 0), which lies 40 of 60 world units along.
    EXPECT_NEAR(spline.Project({40, 0, 3}).percent, 40.0 / 60.0, 1e-3);

    // Moving a parent carries the path too, with no explicit rebuild.
    SceneObject& parent = TestScene().CreateObject("Wave");
    transform.SetParent(&parent.GetTransform());
    parent.GetTransform().SetPosition({0, 10, 0});
    ExpectNear(spline.Evaluate(0.0).position, {0, 15, 0});
}

TEST_F(SplineComputerTest, NormalsTurnWithTheObject) {
    SplineComputer& spline = MakeStraight30();
    // A roll about z leaves a path along +z where it is, so only the up direction may change.
    spline.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90)); // rolled onto its side
    const SplineSample sample = spline.Evaluate(0.25);
    ExpectNear(sample.forward, {0, 0, 1});
    ExpectNear(sample.up, Quaternion::Euler(0, 0, 90) * Vector3::Up());
}

TEST_F(SplineComputerTest, WorldPointAccessConvertsThroughTheTransform) {
    SplineComputer& spline = MakeStraight30();
    Transform& transform = spline.GetTransform();
    transform.SetPosition({3, 4, 5});
    transform.SetRotation(Quaternion::Euler(0, 90, 0));

    std::vector<SplinePoint> world = spline.GetPoints(Space::World);
    ASSERT_EQ(world.size(), 3u);
    // Local (0, 0, 10) turns into (10, 0, 0), and the object's position (3, 4, 5) is added.
    ExpectNear(world[1].position, {13, 4, 5});
    ExpectNear(spline.GetPoint(2, Space::World).position, {33, 4, 5});

    // Levelling every point but the last at the last one's world height, as a flat level does.
    for (std::size_t i = 0; i + 1 < world.size(); ++i)
        world[i].position.y = 9.0f;
    world.back().position.y = 9.0f;
    spline.SetPoints(world, Space::World);
    spline.Rebuild();
    // World height 9 less the object's height 4 gives local 5. The turn about y leaves heights
    // alone, and z returns to 10.
    ExpectNear(spline.GetPoint(1, Space::Self).position, {0, 5, 10});
    ExpectNear(spline.Evaluate(0.7).position, {3 + 21.0f, 9, 5});

    spline.SetPointPosition(0, {0, 0, 0}, Space::World);
    ExpectNear(spline.GetPoint(0, Space::World).position, {0, 0, 0});
    ExpectNear(transform.TransformPoint(spline.GetPoint(0).position), {0, 0, 0});
}

TEST_F(SplineComputerTest, ShapeSettingsRebuildTheCurve) {
    SplineComputer& spline = MakeSpline("Square", PointsAt({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}));
    EXPECT_NEAR(spline.CalculateLength(), 30.0, 1e-4);
    spline.SetClosed(true);
    // The closing side from (0, 0, 10) back to the first point adds 10.
    EXPECT_NEAR(spline.CalculateLength(), 40.0, 1e-4);
    spline.SetType(SplineType::CatmullRom);
    const double rounded = spline.CalculateLength();
    EXPECT_GT(rounded, 40.0); // a smooth curve through the corners bulges out between them
    ExpectNear(spline.Evaluate(spline.GetPointPercent(2)).position, {10, 0, 10});
    EXPECT_THROW(spline.SetSampleRate(0), std::logic_error);
    EXPECT_THROW((void)spline.GetPoint(4), std::logic_error);
    EXPECT_THROW(spline.SetPointPosition(-1, {}), std::logic_error);
}

TEST_F(SplineComputerTest, GetNodesListsLiveJunctionsInARange) {
    SplineComputer& spline = MakeStraight30(); // points at percent 0, 1/3 and 1
    Node& first = TestScene().Spawn<Node>("First");
    Node& last = TestScene().Spawn<Node>("Last");
    first.AddConnection(spline, 0);
    last.AddConnection(spline, 2);
    last.AddConnection(spline, 2); // twice is once

    EXPECT_EQ(spline.Nodes().size(), 2u);
    EXPECT_EQ(spline.GetNodes().size(), 2u);
    // The upper bound is inclusive: the last point sits at exactly 1.0 and is still listed.
    ASSERT_EQ(spline.GetNodes(0.2, 1.0).size(), 1u);
    EXPECT_EQ(spline.GetNodes(0.2, 1.0)[0].node.Get(), &last);
    EXPECT_EQ(spline.GetNodes(0.2, 1.0)[0].pointIndex, 2);
    EXPECT_TRUE(spline.GetNodes(0.1, 0.9).empty());

    last.Owner().Destroy();
    // The node is left out as soon as its destruction is requested, before any frame has run.
    EXPECT_EQ(spline.GetNodes().size(), 1u); // at once
    Step(1);
    EXPECT_EQ(spline.Nodes().size(), 1u); // and unlinked once gone
}
