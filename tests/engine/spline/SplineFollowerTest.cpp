/*
 * Drives followers along short paths, by stepping frames or by direct moves, and checks where they
 * end up and which notices they raise. EndCounter subscribes to both the end and the beginning
 * notice, so it has to exist before the steps it is meant to count. Many tests use a 30 unit path
 * at speed 6, where one pass takes 5 seconds or 300 frames. Tests that loop over cases destroy
 * their objects and step once before the next case.
 */
#include "engine/spline/SplineFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "tests/engine/spline/SplineTest.h"

using namespace engine;

namespace {

// Counts a follower's end notices, with the frame of the first of each.
struct EndCounter {
    // Both handlers capture this, so the counter has to stay at one address while it is
    // subscribed. A copy or a move would leave the handlers writing to the old object.
    explicit EndCounter(SplineFollower& follower)
        : onEnd(follower.OnEndReached().Subscribe([this] {
              ++ends;
              if (firstEndFrame < 0) firstEndFrame = FrameLoop::Current().FrameCount();
          })),
          onBeginning(follower.OnBeginningReached().Subscribe([this] {
              ++beginnings;
              if (firstBeginningFrame < 0) firstBeginningFrame = FrameLoop::Current().FrameCount();
          })) {}

    int ends = 0;
    int beginnings = 0;
    // -1 stands for no notice yet. The handler writes only while the value is negative, so later
    // notices keep the first frame.
    int firstEndFrame = -1;
    int firstBeginningFrame = -1;
    // Declared after the counters, so the numbers the handlers write to are initialised before the
    // handlers are registered.
    Subscription onEnd;
    Subscription onBeginning;
};

class SplineFollowerTest : public SplineTest {};

} // namespace

TEST_F(SplineFollowerTest, ReachesTheEndAfterLengthOverSpeedAndStopsThere) {
    struct Case {
        float speed;
        float dt;
    };
    const Case cases[] = {{6.0f, 1.0f / 60}, {7.5f, 1.0f / 30}, {40.0f, 1.0f / 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " dt " << c.dt);
        SplineComputer& spline = MakeStraight30();
        SplineFollower& follower = MakeFollower(spline, c.speed);
        EndCounter counter(follower);
        const int startFrame = FrameLoop::Current().FrameCount();

        // If the follower never arrives, this gives -1 after 2000 frames and the comparison below
        // fails instead of the test hanging.
        const int frames = StepUntil([&] { return counter.ends > 0; }, 2000, c.dt);
        // Length over speed gives seconds, and dividing by dt gives frames: 300, 120 and 45 for
        // the three cases. One frame of slack covers rounding in the summed steps.
        const float expected = 30.0f / c.speed / c.dt;
        EXPECT_NEAR(frames, expected, 1.0f);
        // The handler stores the frame it runs in, so this holds only if the notice comes within
        // the arriving frame and not one later.
        EXPECT_EQ(counter.firstEndFrame - startFrame, frames);
        EXPECT_EQ(follower.Percent(), 1.0);
        ExpectNear(follower.GetTransform().Position(), {0, 0, 30});

        Step(30, c.dt);
        EXPECT_EQ(counter.ends, 1); // once per arrival
        EXPECT_EQ(follower.Percent(), 1.0);
        EXPECT_TRUE(follower.IsFollowing());

        // Sent back, it arrives again: a second arrival, a second notice.
        follower.SetPercent(0.5);
        StepUntil([&] { return counter.ends > 1; }, 2000, c.dt);
        EXPECT_EQ(counter.ends, 2);
        EXPECT_EQ(counter.beginnings, 0);
        // Removes this case's pair before the next one is built; the extra step lets the
        // destruction go through.
        spline.Owner().Destroy();
        follower.Owner().Destroy();
        Step(1);
    }
}

TEST_F(SplineFollowerTest, LoopRaisesEndOnEachLapAndCarriesTheRemainder) {
    SplineComputer& spline = MakeStraight30();
    SplineFollower& follower = MakeFollower(spline, 6.0f, SplineWrapMode::Loop);
    EndCounter counter(follower);

    // 1050 frames at 0.1 units each make 105 units: three laps of 30 and 15 left over, which is
    // percent 0.5.
    Step(60 * 5 * 3 + 150, Frame); // three laps and a half
    EXPECT_EQ(counter.ends, 3);
    EXPECT_EQ(counter.beginnings, 0);
    EXPECT_NEAR(follower.Percent(), 0.5, 1e-3);
    ExpectNear(follower.GetTransform().Position(), {0, 0, 15}, 0.01f);

    // One long step over several laps raises one notice per lap.
    follower.SetPercent(0.0);
    // 123 units are four laps and 3 over. The four notices bring the count from 3 to 7, and 3 / 30
    // leaves percent 0.1.
    follower.Move(30.0 * 4 + 3.0);
    EXPECT_EQ(counter.ends, 7);
    EXPECT_NEAR(follower.Percent(), 0.1, 1e-5);
}

TEST_F(SplineFollowerTest, PingPongTurnsAtEachEnd) {
    SplineComputer& spline = MakeStraight30();
    SplineFollower& follower = MakeFollower(spline, 6.0f, SplineWrapMode::PingPong);
    EndCounter counter(follower);

    Step(300 + 60, Frame); // to the end and 6 units back
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(follower.Direction(), SplineDirection::Backward);
    // 30 units out and 6 back leave the follower at 24 of 30.
    EXPECT_NEAR(follower.Percent(), 0.8, 1e-3);
    // Facing the way it moves.
    ExpectNear(follower.GetTransform().Forward(), {0, 0, -1});

    // The first 240 frames cover the 24 units back to the start, and the other 60 go 6 units out,
    // to 6 / 30 = 0.2.
    Step(240 + 60, Frame); // back to the start and 6 units out again
    EXPECT_EQ(counter.beginnings, 1);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(follower.Direction(), SplineDirection::Forward);
    EXPECT_NEAR(follower.Percent(), 0.2, 1e-3);
    ExpectNear(follower.GetTransform().Forward(), {0, 0, 1});
}

TEST_F(SplineFollowerTest, RunsBackwardsByDirectionOrNegativeSpeed) {
    struct Case {
        SplineDirection direction;
        float speed;
    };
    const Case cases[] = {{SplineDirection::Backward, 6.0f}, {SplineDirection::Forward, -6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        SplineComputer& spline = MakeStraight30();
        SplineFollower& follower = MakeFollower(spline, c.speed);
        follower.SetDirection(c.direction);
        // Both cases run towards the beginning, so they are placed at the end to have the whole
        // path ahead of them.
        follower.SetPercent(1.0);
        EndCounter counter(follower);

        Step(150, Frame);
        EXPECT_NEAR(follower.Percent(), 0.5, 1e-3);
        // 150 frames would just reach the start. The 10 spare ones absorb rounding, so the percent
        // is exactly 0 and the notice has surely been raised.
        Step(160, Frame);
        EXPECT_EQ(follower.Percent(), 0.0);
        EXPECT_EQ(counter.beginnings, 1);
        EXPECT_EQ(counter.ends, 0);
        spline.Owner().Destroy();
        follower.Owner().Destroy();
        Step(1);
    }
}

TEST_F(SplineFollowerTest, MovesWithScaledTime) {
    SplineComputer& spline = MakeStraight30();
    SplineFollower& follower = MakeFollower(spline, 6.0f);
    // At half scale 60 frames count as half a second, so 6 units per second give 3 units. At scale
    // zero the follower keeps its place.
    Time::SetTimeScale(0.5f);
    Step(60, Frame);
    EXPECT_NEAR(follower.Distance(), 3.0, 1e-3);
    Time::SetTimeScale(0.0f);
    Step(60, Frame);
    EXPECT_NEAR(follower.Distance(), 3.0, 1e-3);
}

TEST_F(SplineFollowerTest, AppliesPositionAndRotationWithOffsets) {
    // Along +x, so forward is +x, up +y and right -z.
    SplineComputer& spline = MakeSpline("Runway", PointsAt({{0, 0, 0}, {20, 0, 0}}));
    SplineFollower& follower = MakeFollower(spline, 0.0f);
    follower.Motion().offset = {1, 2, 3};
    follower.SetPercent(0.5);
    // The offset is measured in the path's frame: 3 forward adds to x, 2 up adds to y, and 1 to
    // the right takes 1 from z, starting at the middle (10, 0, 0).
    ExpectNear(follower.GetTransform().Position(), {10 + 3, 2, -1});
    ExpectNear(follower.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(follower.GetTransform().Up(), {0, 1, 0});

    follower.Motion().rotationOffset = {0, 90, 0};
    // Changing the motion settings alone is not relied on to move the object; this applies them
    // again at the same percent.
    follower.Rebuild();
    // A quarter turn about up swings forward from +x to the path's right, which is -z.
    ExpectNear(follower.GetTransform().Forward(), {0, 0, -1});

    // Rotation left alone: only the position follows.
    follower.Motion() = SplineMotion{};
    follower.Motion().applyRotation = false;
    follower.GetTransform().SetRotation(Quaternion::Euler(0, 0, 45));
    follower.SetPercent(0.25);
    ExpectNear(follower.GetTransform().Position(), {5, 0, 0});
    ExpectNear(follower.GetTransform().Up(), Quaternion::Euler(0, 0, 45) * Vector3::Up());
}

TEST_F(SplineFollowerTest, PlacingIsImmediateAndStoppedFollowersStay) {
    SplineComputer& spline = MakeStraight30();
    SplineFollower& follower = MakeFollower(spline, 6.0f);
    EndCounter counter(follower);
    follower.SetFollow(false);

    follower.SetDistance(12.0);
    // 12 of 30 units, read back before any frame has run.
    EXPECT_NEAR(follower.Percent(), 0.4, 1e-6);
    ExpectNear(follower.GetTransform().Position(), {0, 0, 12});
    ExpectNear(follower.Result().position, {0, 0, 12});
    Step(60, Frame);
    EXPECT_NEAR(follower.Percent(), 0.4, 1e-6);

    follower.SetPercent(1.0); // placed at the end: no arrival notice
    // Percents beyond the path are clamped to its end, and not-a-number is read as the start.
    follower.SetPercent(7.0);
    EXPECT_EQ(follower.Percent(), 1.0);
    follower.SetPercent(std::nan(""));
    EXPECT_EQ(follower.Percent(), 0.0);
    EXPECT_EQ(counter.ends, 0);

    follower.SetFollow(true);
    Step(60, Frame);
    // Following resumes from percent 0, where the last placement left it, so one second gives 6
    // units.
    EXPECT_NEAR(follower.Distance(), 6.0, 1e-3);
}

TEST_F(SplineFollowerTest, StartPlacesTheObjectOnItsSpline) {
    SplineComputer& spline = MakeStraight30();
    spline.GetTransform().SetPosition({5, 0, 0});
    SplineFollower& follower = MakeFollower(spline, 6.0f);
    // With following off, the single frame adds no travel, so the position shows the placement
    // alone.
    follower.SetFollow(false);
    Step(1, Frame);
    ExpectNear(follower.GetTransform().Position(), {5, 0, 0});
}

TEST_F(SplineFollowerTest, FollowsAPathThatMoves) {
    SplineComputer& spline = MakeStraight30();
    SplineFollower& follower = MakeFollower(spline, 6.0f);
    Step(60, Frame);
    spline.GetTransform().SetPosition({0, 100, 0});
    Step(60, Frame);
    // The 6 units covered before the path moved still count: the follower is 12 along, on the
    // path's new height.
    ExpectNear(follower.GetTransform().Position(), {0, 100, 12}, 0.01f);
}

TEST_F(SplineFollowerTest, IdlesWithoutAUsableSpline) {
    SplineComputer& stacked = MakeSpline("Stacked", PointsAt({{1, 1, 1}, {1, 1, 1}}));
    SplineFollower& follower = MakeFollower(stacked, 6.0f, SplineWrapMode::Loop);
    EndCounter counter(follower);
    Step(10, Frame);
    EXPECT_EQ(counter.ends, 0); // a zero-length loop must not spin
    EXPECT_EQ(follower.Percent(), 0.0);
    ExpectNear(follower.GetTransform().Position(), {1, 1, 1});

    stacked.Owner().Destroy();
    Step(10, Frame);
    // A destroyed spline reads as null, and the frames run without it neither throw nor leave a
    // distance behind.
    EXPECT_EQ(follower.Spline(), nullptr);
    EXPECT_EQ(follower.Distance(), 0.0);

    // An absurd step on a loop is cut short rather than looping for ever.
    SplineComputer& tiny = MakeSpline("Tiny", PointsAt({{0, 0, 0}, {0, 0, 0.001f}}));
    follower.SetSpline(tiny);
    follower.Move(1e9);
    // 1e9 units on a path of 0.001 would be 1e12 laps. No end was counted before, so the total
    // equals the cap on wraps in one move.
    EXPECT_EQ(counter.ends, SplineFollower::MaxWrapsPerMove);
}

TEST_F(SplineFollowerTest, RefusesToCarryItsOwnSpline) {
    SplineFollower& follower = TestScene().Spawn<SplineFollower>("Carrier");
    // A spline on the follower's own object or on a child moves whenever the follower is placed,
    // so each placement would shift the very path it was worked out from.
    SplineComputer& own = follower.Owner().AddComponent<SplineComputer>();
    SceneObject& child = TestScene().CreateObject("Child", &follower.Owner());
    SplineComputer& below = child.AddComponent<SplineComputer>();
    EXPECT_THROW(follower.SetSpline(own), std::logic_error);
    EXPECT_THROW(follower.SetSpline(below), std::logic_error);
    // The refusal comes before anything is stored.
    EXPECT_EQ(follower.Spline(), nullptr);
}
