#include "engine/spline/Node.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "tests/engine/spline/SplineTest.h"

using namespace engine;

namespace {

struct Passed {
    Node* node;
    int pointIndex;
    friend bool operator==(const Passed&, const Passed&) = default;
};

class NodeTest : public SplineTest {
protected:
    // Main road along +z: points at z = 0, 10, 20, 30 (percent 0, 1/3, 2/3, 1).
    SplineComputer& MakeRoad() {
        return MakeSpline("Road", PointsAt({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}));
    }
    // A branch leaving the road's point 1 sideways along +x.
    SplineComputer& MakeBranch() {
        return MakeSpline("Branch", PointsAt({{0, 0, 10}, {10, 0, 10}, {20, 0, 10}}));
    }

    Subscription Record(SplineFollower& follower, std::vector<Passed>& out) {
        return follower.OnNode().Subscribe([&out](std::span<const NodeConnection> passed) {
            for (const NodeConnection& c : passed)
                out.push_back({c.node.Get(), c.pointIndex});
        });
    }
};

} // namespace

TEST_F(NodeTest, FollowerReportsTheNodesOfThePointsItPasses) {
    SplineComputer& road = MakeRoad();
    SplineComputer& branch = MakeBranch();
    Node& junction = TestScene().Spawn<Node>("Junction");
    junction.AddConnection(road, 1);
    junction.AddConnection(branch, 0);
    Node& finish = TestScene().Spawn<Node>("Finish");
    finish.AddConnection(road, 3);

    SplineFollower& follower = MakeFollower(road, 6.0f);
    std::vector<Passed> passed;
    Subscription recording = Record(follower, passed);
    std::vector<std::string> order;
    Subscription nodeOrder =
        follower.OnNode().Subscribe([&](std::span<const NodeConnection>) { order.push_back("node"); });
    Subscription endOrder = follower.OnEndReached().Subscribe([&] { order.push_back("end"); });

    Step(90, Frame); // 9 units: short of the junction
    EXPECT_TRUE(passed.empty());
    Step(30, Frame); // past it
    ASSERT_EQ(passed, (std::vector<Passed>{{&junction, 1}}));
    // The node names the other spline of the junction and its point there.
    ASSERT_EQ(junction.GetConnections().size(), 2u);
    EXPECT_EQ(junction.GetConnections()[1].spline.Get(), &branch);
    EXPECT_EQ(junction.GetConnections()[1].pointIndex, 0);

    Step(400, Frame); // to the end; the point without a node passes silently
    EXPECT_EQ(passed, (std::vector<Passed>{{&junction, 1}, {&finish, 3}}));
    EXPECT_EQ(order, (std::vector<std::string>{"node", "node", "end"}));
}

TEST_F(NodeTest, AJunctionListenerCanSwitchTheFollowerToTheOtherSpline) {
    SplineComputer& road = MakeRoad();
    SplineComputer& branch = MakeBranch();
    Node& junction = TestScene().Spawn<Node>("Junction");
    junction.AddConnection(road, 1);
    junction.AddConnection(branch, 0);
    Node& far = TestScene().Spawn<Node>("Far");
    far.AddConnection(road, 2);

    SplineFollower& follower = MakeFollower(road, 0.0f);
    std::vector<Passed> passed;
    Subscription recording = Record(follower, passed);
    int ends = 0;
    Subscription endCount = follower.OnEndReached().Subscribe([&] { ++ends; });
    // The game's junction handler: take the passed node's second connection.
    Subscription handler = follower.OnNode().Subscribe([&](std::span<const NodeConnection> nodes) {
        const Node::Connection target = nodes[0].node->GetConnections()[1];
        SplineComputer* next = target.spline.Get();
        if (next == nullptr || next == follower.Spline()) return;
        follower.SetSpline(next);
        next->Rebuild();
        follower.SetPercent(next->GetPointPercent(target.pointIndex));
        follower.Rebuild();
    });

    follower.Move(35.0); // over the junction, the far node and the road's end in one step
    EXPECT_EQ(follower.Spline(), &branch);
    EXPECT_EQ(follower.Percent(), 0.0);
    ExpectNear(follower.GetTransform().Position(), {0, 0, 10});
    // The rest of the road's step is dropped: no far node, no end.
    EXPECT_EQ(passed, (std::vector<Passed>{{&junction, 1}}));
    EXPECT_EQ(ends, 0);

    // On the branch the junction is behind: leaving it is not passing it.
    follower.Move(5.0);
    ExpectNear(follower.GetTransform().Position(), {5, 0, 10});
    ExpectNear(follower.GetTransform().Forward(), {1, 0, 0});
    EXPECT_EQ(passed.size(), 1u);
}

TEST_F(NodeTest, ClosedLoopPassesItsFirstPointOncePerLap) {
    SplineComputer& ring = MakeSpline("Ring", PointsAt({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}));
    ring.SetClosed(true);
    Node& gate = TestScene().Spawn<Node>("Gate");
    gate.AddConnection(ring, 0);
    SplineFollower& follower = MakeFollower(ring, 8.0f, SplineWrapMode::Loop);
    std::vector<Passed> passed;
    Subscription recording = Record(follower, passed);
    Step(60 * 5 * 3 + 30, Frame); // three laps of 40 units and a bit
    EXPECT_EQ(passed.size(), 3u);
}

TEST_F(NodeTest, ConnectionsGoWithTheirObjects) {
    SplineComputer& road = MakeRoad();
    SplineComputer& branch = MakeBranch();
    Node& junction = TestScene().Spawn<Node>("Junction");
    junction.AddConnection(road, 1);
    junction.AddConnection(branch, 0);
    junction.AddConnection(branch, 0); // twice is once
    EXPECT_EQ(junction.GetConnections().size(), 2u);
    EXPECT_TRUE(junction.HasConnection(branch, 0));
    EXPECT_THROW(junction.AddConnection(road, 4), std::logic_error);
    EXPECT_EQ(junction.GetConnections().size(), 2u);

    branch.Owner().Destroy();
    Step(1);
    ASSERT_EQ(junction.GetConnections().size(), 1u);
    EXPECT_EQ(junction.GetConnections()[0].spline.Get(), &road);

    junction.RemoveConnection(road, 1);
    EXPECT_TRUE(junction.GetConnections().empty());
    EXPECT_TRUE(road.Nodes().empty());

    junction.AddConnection(road, 2);
    SplineFollower& follower = MakeFollower(road, 0.0f);
    std::vector<Passed> passed;
    Subscription recording = Record(follower, passed);
    junction.Owner().Destroy();
    follower.Move(30.0); // a node being destroyed is no longer reported
    EXPECT_TRUE(passed.empty());
    Step(1);
    EXPECT_TRUE(road.Nodes().empty());
}
