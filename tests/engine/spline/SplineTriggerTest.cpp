/*
 * Moves followers along splines and checks which triggers report a crossing, in what order and how
 * often. A test builds a spline, adds its triggers, attaches a CrossLog and then advances a
 * follower, either by its own speed through Step or by a direct Move, before comparing the
 * collected strings. Triggers have to exist before the log is attached, because it subscribes only
 * to what it finds at that moment. Outside the first test the followers have speed 0, so Move and
 * SetPercent alone decide where they go.
 */
#include "engine/spline/SplineTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "tests/engine/spline/SplineTest.h"

using namespace engine;

namespace {

// Records "<trigger>:<follower>" for each crossing of the triggers it listens to.
class CrossLog {
public:
    void Listen(SplineTrigger& trigger) {
        // The name is copied when subscribing, so building an entry does not read the trigger
        // again. The callback also keeps this, so a log has to stay at one address while it is
        // subscribed.
        subscriptions += trigger.OnCross().Subscribe([this, name = trigger.Name()](SplineFollower& follower) {
            entries.push_back(name + ":" + follower.Name());
        });
    }
    // Takes a snapshot of the groups and triggers present now. A trigger added afterwards is not
    // heard.
    void ListenAll(SplineComputer& spline) {
        for (int g = 0; g < spline.TriggerGroupCount(); ++g)
            for (int t = 0; t < spline.GetTriggerGroup(g).TriggerCount(); ++t)
                Listen(spline.GetTriggerGroup(g).GetTrigger(t));
    }

    std::vector<std::string> entries;

private:
    // Declared after entries and therefore destroyed before it, so the list still exists while the
    // callbacks that write to it are being released.
    SubscriptionSet subscriptions;
};

using Entries = std::vector<std::string>;

class SplineTriggerTest : public SplineTest {};

} // namespace

TEST_F(SplineTriggerTest, FiresOncePerCrossingAndNamesTheFollower) {
    SplineComputer& spline = MakeStraight30();
    SplineTriggerGroup& group = spline.AddTriggerGroup("LookArea");
    // On 30 units of spline, 0.15 lies at 4.5 and 0.5 at 15. In the first 60 frames both followers
    // pass 4.5, the fast one earlier, and neither gets as far as 15.
    group.AddTrigger(0.15, SplineTriggerType::Double, "enter");
    group.AddTrigger(0.5, SplineTriggerType::Double, "exit");
    CrossLog log;
    log.ListenAll(spline);

    SplineFollower& fast = MakeFollower(spline, 12.0f, SplineWrapMode::Clamp, "Fast");
    SplineFollower& slow = MakeFollower(spline, 6.0f, SplineWrapMode::Clamp, "Slow");
    (void)fast;
    (void)slow;
    Step(60, Frame); // fast at 12, slow at 6
    EXPECT_EQ(log.entries, (Entries{"enter:Fast", "enter:Slow"}));
    Step(60, Frame); // fast at 24, slow at 12
    EXPECT_EQ(log.entries, (Entries{"enter:Fast", "enter:Slow", "exit:Fast"}));
    // Five seconds would carry the slow follower 30 units on from 12, so Clamp holds it at the
    // end. The frames spent resting there must add no entries.
    Step(300, Frame); // both at the end, standing still
    EXPECT_EQ(log.entries, (Entries{"enter:Fast", "enter:Slow", "exit:Fast", "exit:Slow"}));
}

TEST_F(SplineTriggerTest, TypeDecidesWhichDirectionFires) {
    struct Case {
        SplineTriggerType type;
        SplineDirection direction;
        bool fires;
    };
    const Case cases[] = {{SplineTriggerType::Forward, SplineDirection::Forward, true},
                          {SplineTriggerType::Forward, SplineDirection::Backward, false},
                          {SplineTriggerType::Backward, SplineDirection::Forward, false},
                          {SplineTriggerType::Backward, SplineDirection::Backward, true},
                          {SplineTriggerType::Double, SplineDirection::Forward, true},
                          {SplineTriggerType::Double, SplineDirection::Backward, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " direction "
                                        << static_cast<int>(c.direction));
        SplineComputer& spline = MakeStraight30();
        spline.AddTriggerGroup().AddTrigger(0.5, c.type, "mid");
        CrossLog log;
        log.ListenAll(spline);
        SplineFollower& follower = MakeFollower(spline, 0.0f);
        follower.SetDirection(c.direction);
        // Starts at the end the follower moves away from, so the trigger at 0.5 is on its way in
        // both directions. Move takes a positive distance along the current direction, and 30
        // covers the whole spline.
        follower.SetPercent(c.direction == SplineDirection::Forward ? 0.0 : 1.0);
        follower.Move(30.0);
        EXPECT_EQ(log.entries.size(), c.fires ? 1u : 0u);
        // All six cases share one fixture, so the spline and follower of a case are destroyed and
        // a frame is run before the next pair is made.
        spline.Owner().Destroy();
        follower.Owner().Destroy();
        Step(1);
    }
}

TEST_F(SplineTriggerTest, CrossingsOfOneStepArriveInTravelOrder) {
    SplineComputer& spline = MakeStraight30();
    SplineTriggerGroup& group = spline.AddTriggerGroup();
    // Positions are 18 for c, 6 for a and 12 for b, added out of order and split over two groups.
    // Neither insertion order nor going group by group would give a, b, c.
    group.AddTrigger(0.6, SplineTriggerType::Double, "c");
    group.AddTrigger(0.2, SplineTriggerType::Double, "a");
    spline.AddTriggerGroup().AddTrigger(0.4, SplineTriggerType::Double, "b");
    CrossLog log;
    log.ListenAll(spline);
    SplineFollower& follower = MakeFollower(spline, 0.0f, SplineWrapMode::PingPong, "F");

    // Of the 39 units, 30 lead to the end and 9 back to 21. That stops short of c at 18, so c is
    // logged once, on the way out.
    follower.Move(30.0 + 9.0); // out to the end and back to 0.7
    EXPECT_EQ(log.entries, (Entries{"a:F", "b:F", "c:F"}));
    follower.Move(21.0); // back to the start
    EXPECT_EQ(log.entries, (Entries{"a:F", "b:F", "c:F", "c:F", "b:F", "a:F"}));
}

TEST_F(SplineTriggerTest, StandingOnATriggerIsNotCrossingIt) {
    SplineComputer& spline = MakeStraight30();
    spline.AddTriggerGroup().AddTrigger(0.5, SplineTriggerType::Double, "mid");
    CrossLog log;
    log.ListenAll(spline);
    SplineFollower& follower = MakeFollower(spline, 0.0f, SplineWrapMode::Clamp, "F");
    // Eighths have exact binary values, which lets the percent be compared without a tolerance.
    // The follower visits 0.5, 0.625, 0.5 and 0.375, and only the arrival at 0.5 from 0.625
    // counts.
    const double eighth = spline.CalculateLength() / 8.0; // exactly 0.125 in percent

    follower.SetPercent(0.5); // placed on it
    follower.Move(eighth);    // and off it
    EXPECT_TRUE(log.entries.empty());
    follower.Move(-eighth); // landing exactly on it crosses it
    EXPECT_EQ(follower.Percent(), 0.5);
    EXPECT_EQ(log.entries.size(), 1u);
    follower.Move(-eighth); // leaving it again does not
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(SplineTriggerTest, LoopsFireOnEveryLapAndClosedEndsCountOnce) {
    struct Case {
        bool closed;
        double triggerPercent;
    };
    // On a closed spline 0 and 1 are one place; on an open one the follower lands on point 0
    // after each jump back.
    const Case cases[] = {{true, 0.0}, {true, 1.0}, {true, 0.5}, {false, 0.0}, {false, 1.0}, {false, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "closed " << c.closed << " at " << c.triggerPercent);
        SplineComputer& spline =
            MakeSpline("Square", PointsAt({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}));
        spline.SetClosed(c.closed);
        spline.AddTriggerGroup().AddTrigger(c.triggerPercent, SplineTriggerType::Double, "t");
        CrossLog log;
        log.ListenAll(spline);
        SplineFollower& follower = MakeFollower(spline, 0.0f, SplineWrapMode::Loop);
        // Steps of an eighth from 0.1 stop near 0.475 and 0.6 around the middle, and near 0.975
        // and 0.1 around the seam. No step ends on a trigger, so each lap crosses it inside a Move
        // and three laps give three entries.
        follower.SetPercent(0.1);
        for (int lap = 0; lap < 3; ++lap)
            for (int step = 0; step < 8; ++step)
                follower.Move(spline.CalculateLength() / 8.0);
        EXPECT_EQ(log.entries.size(), 3u);
        spline.Owner().Destroy();
        follower.Owner().Destroy();
        Step(1);
    }
}

TEST_F(SplineTriggerTest, DisabledTriggersAndGroupsStayQuiet) {
    SplineComputer& spline = MakeStraight30();
    SplineTriggerGroup& group = spline.AddTriggerGroup();
    SplineTrigger& off = group.AddTrigger(0.3, SplineTriggerType::Double, "off");
    group.AddTrigger(0.6, SplineTriggerType::Double, "on");
    off.SetEnabled(false);
    // The trigger in this group stays enabled itself; only its group is switched off.
    SplineTriggerGroup& silent = spline.AddTriggerGroup();
    silent.AddTrigger(0.5, SplineTriggerType::Double, "silent");
    silent.SetEnabled(false);
    CrossLog log;
    // The log listens to the disabled triggers as well, so a missing entry means that the trigger
    // did not fire, not that nobody was listening.
    log.ListenAll(spline);
    SplineFollower& follower = MakeFollower(spline, 0.0f, SplineWrapMode::Clamp, "F");
    follower.Move(30.0);
    EXPECT_EQ(log.entries, (Entries{"on:F"}));
}

TEST_F(SplineTriggerTest, AListenerThatRemovesGroupsEndsTheStepSafely) {
    SplineComputer& spline = MakeStraight30();
    SplineTriggerGroup& group = spline.AddTriggerGroup();
    SplineTrigger& first = group.AddTrigger(0.2, SplineTriggerType::Double, "first");
    group.AddTrigger(0.4, SplineTriggerType::Double, "second");
    CrossLog log;
    log.ListenAll(spline);
    // Removes the group that owns the trigger being reported, from inside that trigger's own
    // callback. Do not use group or first once Move has run.
    Subscription remover = first.OnCross().Subscribe([&](SplineFollower&) { spline.RemoveTriggerGroup(0); });
    SplineFollower& follower = MakeFollower(spline, 0.0f, SplineWrapMode::Clamp, "F");
    follower.Move(30.0);
    // The second trigger at 0.4 is still ahead when its group goes, so it is not reported, yet the
    // movement itself is completed to 1.0.
    EXPECT_EQ(log.entries, (Entries{"first:F"}));
    EXPECT_EQ(spline.TriggerGroupCount(), 0);
    EXPECT_EQ(follower.Percent(), 1.0);
}

TEST_F(SplineTriggerTest, RejectsBadIndices) {
    SplineComputer& spline = MakeStraight30();
    SplineTriggerGroup& group = spline.AddTriggerGroup();
    // The group is empty, so 0 is already out of range, and with a single group 1 is the first bad
    // group index. EXPECT_THROW also accepts types derived from std::logic_error, such as
    // std::out_of_range.
    EXPECT_THROW((void)group.GetTrigger(0), std::logic_error);
    EXPECT_THROW((void)spline.GetTriggerGroup(1), std::logic_error);
    EXPECT_THROW(spline.RemoveTriggerGroup(-1), std::logic_error);
    EXPECT_EQ(spline.TriggerGroupCount(), 1);
    EXPECT_EQ(group.AddTrigger(4.0).Position(), 1.0); // percents are clamped
}

TEST_F(SplineTriggerTest, AListenerThatPlacesTheFollowerEndsTheStep) {
    SplineComputer& spline = MakeStraight30();
    SplineTriggerGroup& group = spline.AddTriggerGroup();
    SplineTrigger& first = group.AddTrigger(0.2, SplineTriggerType::Double, "first");
    group.AddTrigger(0.4, SplineTriggerType::Double, "second");
    CrossLog log;
    log.ListenAll(spline);
    Subscription restart =
        first.OnCross().Subscribe([](SplineFollower& follower) { follower.SetPercent(0.0); });
    SplineFollower& follower = MakeFollower(spline, 0.0f, SplineWrapMode::Clamp, "F");
    int ends = 0;
    Subscription endCount = follower.OnEndReached().Subscribe([&] { ++ends; });

    // The first trigger is met after 6 units. The other 24 must be dropped, or they would carry
    // the follower over the second trigger and to the end, and overwrite the percent set by the
    // listener.
    follower.Move(30.0); // crosses both and reaches the end, but is sent back at the first
    EXPECT_EQ(log.entries, (Entries{"first:F"}));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(follower.Percent(), 0.0);
    ExpectNear(follower.GetTransform().Position(), {0, 0, 0});
}
