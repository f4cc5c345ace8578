/*
 * Checks that a track of waypoints turns a position, given in waypoints, distance or a 0 to 1
 * fraction, into a world point. Each test builds the same L-shaped track and changes it from
 * there. Open tracks clamp, looped ones wrap, and tracks with fewer than two waypoints still give
 * a point.
 */
#include "engine/render/DollyPath.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class DollyPathTest : public RenderTest {
protected:
    // An L-shaped track, 10 along x then 10 up, placed 10 units forward.
    DollyPath& MakeTrack() {
        SceneObject& object = TestScene().CreateObject("Track");
        object.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        DollyPath& path = object.AddComponent<DollyPath>();
        // Waypoints are local to the object, so with the object at z = 10 every expected point on
        // this track has z = 10.
        path.SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
        return path;
    }
};

} // namespace

TEST_F(DollyPathTest, PositionsInEachUnitLandOnTheTrack) {
    DollyPath& path = MakeTrack();
    EXPECT_FLOAT_EQ(path.PathLength(), 20.0f);
    EXPECT_FLOAT_EQ(path.MaxPosition(PathUnits::Waypoints), 2.0f);
    EXPECT_FLOAT_EQ(path.MaxPosition(PathUnits::Distance), 20.0f);
    EXPECT_FLOAT_EQ(path.MaxPosition(PathUnits::Normalized), 1.0f);

    struct Case {
        PathUnits units;
        float position;
        Vector3 expected;
    };
    // Both legs are 10 long. A fraction of 0.25 is 5 of the 20 units, halfway along the first leg,
    // and 0.75 is 15, or 5 up the second. In waypoint units the whole part picks the leg and the
    // rest is the share of it covered, so 1.5 gives the same point.
    const Case cases[] = {
        {PathUnits::Normalized, 0.0f, {0, 0, 10}},
        {PathUnits::Normalized, 0.25f, {5, 0, 10}},
        {PathUnits::Normalized, 0.75f, {10, 5, 10}},
        {PathUnits::Normalized, 1.0f, {10, 10, 10}},
        {PathUnits::Waypoints, 0.5f, {5, 0, 10}},
        {PathUnits::Waypoints, 1.5f, {10, 5, 10}},
        {PathUnits::Distance, 15.0f, {10, 5, 10}},
        {PathUnits::Distance, 10.0f, {10, 0, 10}},
        // An open track clamps positions outside its range.
        {PathUnits::Normalized, 1.7f, {10, 10, 10}},
        {PathUnits::Waypoints, -3.0f, {0, 0, 10}},
        {PathUnits::Distance, 99.0f, {10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.units) << " at " << c.position);
        ExpectNear(path.EvaluatePosition(c.position, c.units), c.expected);
    }
}

TEST_F(DollyPathTest, LoopedTrackWrapsAndMovesWithItsObject) {
    DollyPath& path = MakeTrack();
    path.SetLooped(true);
    // Closing the loop adds a third leg from the last waypoint to the first, so the range grows
    // from 2 to 3.
    EXPECT_FLOAT_EQ(path.MaxPosition(PathUnits::Waypoints), 3.0f);
    // The closing leg runs from (10, 10) back to the start.
    ExpectNear(path.EvaluatePosition(2.5f, PathUnits::Waypoints), {5, 5, 10});
    // Positions wrap by the range of 3: 3.5 becomes 0.5, and -0.5 becomes 2.5 on the closing leg.
    ExpectNear(path.EvaluatePosition(3.5f, PathUnits::Waypoints), {5, 0, 10});
    ExpectNear(path.EvaluatePosition(-0.5f, PathUnits::Waypoints), {5, 5, 10});

    path.GetTransform().SetPosition({0, 100, 10});
    path.GetTransform().SetLocalScale({2, 2, 2});
    // The local point (5, 0, 0) is doubled by the scale and then moved by (0, 100, 10). The track
    // is not set again, so the transform is applied when a position is evaluated.
    ExpectNear(path.EvaluatePosition(0.5f, PathUnits::Waypoints), {10, 100, 10});
}

TEST_F(DollyPathTest, ShortTracksGiveTheirOnlyPoint) {
    DollyPath& path = MakeTrack();
    path.SetWaypoints({});
    // With no waypoints the result is the object's own position.
    ExpectNear(path.EvaluatePosition(0.5f, PathUnits::Normalized), {0, 0, 10});
    path.SetWaypoints({{1, 2, 3}});
    ExpectNear(path.EvaluatePosition(0.5f, PathUnits::Normalized), {1, 2, 13});
    // A single point has no legs, so both the length and the range are zero.
    EXPECT_FLOAT_EQ(path.PathLength(), 0.0f);
    EXPECT_FLOAT_EQ(path.MaxPosition(PathUnits::Waypoints), 0.0f);
}
