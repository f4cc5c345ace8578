/*
 * Tests the path on its own, with no scene or transform, as a mapping between percent, distance
 * and position. Percent stands for the share of the length covered, so evaluating, travelling,
 * measuring and projecting must agree with one another. Simple linear shapes give results that can
 * be worked out by hand, while the uneven Catmull-Rom and B-spline curves are checked by comparing
 * queries within a tolerance. The last tests cover shapes without length, not-a-number input and
 * rejected arguments.
 */
#include "engine/spline/SplinePath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "tests/engine/spline/SplineTest.h"

using namespace engine;

namespace {

// An uneven, non-planar path: Catmull-Rom bends strongly between these points.
std::vector<SplinePoint> Wiggly() {
    return PointsAt({{0, 0, 0}, {4, 1, 6}, {-3, 2, 12}, {5, -1, 15}, {9, 3, 25}, {2, 0, 30}});
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

TEST(SplinePath, PassesThroughItsPointsAtTheirPercents) {
    struct Case {
        SplineType type;
        bool closed;
    };
    const Case cases[] = {{SplineType::CatmullRom, false},
                          {SplineType::CatmullRom, true},
                          {SplineType::Linear, false},
                          {SplineType::Linear, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " closed " << c.closed);
        SplinePath path(Wiggly(), c.type);
        path.SetClosed(c.closed);
        // Starts below zero so that the first point, at percent 0, passes the strictly rising
        // check.
        double previous = -1.0;
        for (int i = 0; i < path.PointCount(); ++i) {
            SCOPED_TRACE(i);
            const double percent = path.GetPointPercent(i);
            EXPECT_GT(percent, previous);
            previous = percent;
            ExpectNear(path.Evaluate(percent).position, path.GetPoint(i).position, 1e-4f);
        }
        EXPECT_EQ(path.GetPointPercent(0), 0.0);
        // Open: the last point ends the path. Closed: the path runs on back to the first point.
        if (c.closed) {
            // The percents after the last point belong to the stretch that leads back to the
            // first.
            EXPECT_LT(path.GetPointPercent(path.PointCount() - 1), 1.0);
            ExpectNear(path.Evaluate(1.0).position, path.GetPoint(0).position, 1e-4f);
        } else {
            EXPECT_EQ(path.GetPointPercent(path.PointCount() - 1), 1.0);
        }
    }
}

TEST(SplinePath, PercentDistanceAndTravelAgree) {
    // Segments of 10, 5 and 20: percent follows the distance, not the point count.
    SplinePath path(PointsAt({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}, {10, 20, 5}}), SplineType::Linear);
    ASSERT_NEAR(path.CalculateLength(), 35.0, 1e-4);
    // About 0.286, where counting points evenly would give 1/3.
    EXPECT_NEAR(path.GetPointPercent(1), 10.0 / 35.0, 1e-6);
    EXPECT_NEAR(path.GetPointPercent(2), 15.0 / 35.0, 1e-6);

    struct Case {
        double distance;
        Vector3 position;
        Vector3 forward;
    };
    // Distance 12 is 2 units into the second segment, 16 is 1 unit into the third and 27.5 is 12.5
    // units up it. 0 and 35 are the two ends.
    const Case cases[] = {{0, {0, 0, 0}, {1, 0, 0}},         {4, {4, 0, 0}, {1, 0, 0}},
                          {12, {10, 0, 2}, {0, 0, 1}},       {16, {10, 1, 5}, {0, 1, 0}},
                          {27.5, {10, 12.5f, 5}, {0, 1, 0}}, {35, {10, 20, 5}, {0, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const double percent = c.distance / 35.0;
        const SplineSample atDistance = path.EvaluateAtDistance(c.distance);
        const SplineSample atPercent = path.Evaluate(percent);
        ExpectNear(atDistance.position, c.position);
        ExpectNear(atPercent.position, c.position);
        ExpectNear(atPercent.forward, c.forward);
        EXPECT_NEAR(atDistance.percent, percent, 1e-6);
        EXPECT_NEAR(path.Travel(0.0, c.distance), percent, 1e-6);
        // Going back from the end by the rest of the length must meet the forward walk: for
        // distance 12, 23 units back from 35.
        EXPECT_NEAR(path.Travel(1.0, 35.0 - c.distance, SplineDirection::Backward), percent, 1e-6);
        EXPECT_NEAR(path.CalculateLength(0.0, percent), c.distance, 1e-4);
        // Swapped bounds give the same positive length.
        EXPECT_NEAR(path.CalculateLength(percent, 0.0), c.distance, 1e-4);
        EXPECT_NEAR(path.PercentToDistance(percent), c.distance, 1e-4);
    }
    // Travel and evaluation stop at the ends.
    EXPECT_EQ(path.Travel(0.9, 100.0), 1.0);
    EXPECT_EQ(path.Travel(0.1, 100.0, SplineDirection::Backward), 0.0);
    ExpectNear(path.Evaluate(-0.5).position, {0, 0, 0});
    ExpectNear(path.Evaluate(7.0).position, {10, 20, 5});
    ExpectNear(path.EvaluateAtDistance(99.0).position, {10, 20, 5});
}

TEST(SplinePath, EqualPercentStepsCoverEqualDistancesOnACurve) {
    for (SplineType type : {SplineType::CatmullRom, SplineType::BSpline}) {
        SCOPED_TRACE(static_cast<int>(type));
        SplinePath path(Wiggly(), type);
        // Sets the rate explicitly, so the tolerances below do not depend on the default.
        path.SetSampleRate(20);
        constexpr int Steps = 2000;
        const double length = path.CalculateLength();
        double walked = 0.0;
        // The start values lie outside the range of real steps, so the first step replaces both.
        double shortest = 1e9, longest = 0.0;
        Vector3 previous = path.EvaluatePosition(0.0);
        for (int i = 1; i <= Steps; ++i) {
            const Vector3 p = path.EvaluatePosition(static_cast<double>(i) / Steps);
            const double step = Vector3::Distance(previous, p);
            walked += step;
            shortest = std::min(shortest, step);
            longest = std::max(longest, step);
            previous = p;
        }
        // The straight steps cut slightly across the bends, so their sum is compared with the
        // length within 0.2 percent.
        EXPECT_NEAR(walked, length, length * 0.002);
        // A follower moving by percent keeps a steady speed along the bends.
        EXPECT_GT(shortest, length / Steps * 0.9);
        // Even steps of the raw curve parameter would run faster on long segments than on short
        // ones and break these limits of 10 percent around the average.
        EXPECT_LT(longest, length / Steps * 1.1);
    }
}

TEST(SplinePath, ClosedSplineWrapsSmoothly) {
    SplinePath square(PointsAt({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}), SplineType::Linear);
    EXPECT_NEAR(square.CalculateLength(), 30.0, 1e-4);
    square.SetClosed(true);
    EXPECT_NEAR(square.CalculateLength(), 40.0, 1e-4);
    // 0.875 of 40 is 35: three full sides and half of the way from (0, 0, 10) down to the origin.
    ExpectNear(square.Evaluate(0.875).position, {0, 0, 5}); // on the closing side
    ExpectNear(square.Evaluate(0.875).forward, {0, 0, -1});
    ExpectNear(square.Evaluate(1.0).position, square.Evaluate(0.0).position);

    SplinePath loop(Wiggly(), SplineType::CatmullRom);
    loop.SetClosed(true);
    // On a closed path both percents name the same place, reached from its two sides, so comparing
    // them tests the join.
    const SplineSample start = loop.Evaluate(0.0), end = loop.Evaluate(1.0);
    ExpectNear(end.position, start.position);
    ExpectNear(end.forward, start.forward); // no corner where the ends meet
}

TEST(SplinePath, ProjectFindsTheNearestPercent) {
    SplinePath path(Wiggly(), SplineType::CatmullRom);
    for (double percent : {0.0, 0.13, 0.37, 0.5, 0.81, 1.0}) {
        SCOPED_TRACE(percent);
        const SplineSample on = path.Evaluate(percent);
        // Off to the side of the curve, so the curve point is still the nearest.
        const Vector3 beside = on.position + on.Right() * 0.5f + on.up * 0.3f;
        const SplineSample found = path.Project(beside);
        // The percent may be off by 0.002, since the search only has to come close on a bent
        // curve.
        EXPECT_NEAR(found.percent, percent, 2e-3);
        ExpectNear(found.position, on.position, 0.02f);
    }
    // Beyond an end: that end.
    EXPECT_EQ(path.Project({0, 0, -50}).percent, 0.0);
    EXPECT_EQ(path.Project({2, 0, 80}).percent, 1.0);
    // Within a range: the nearest point of the range.
    EXPECT_NEAR(path.Project(path.GetPoint(0).position, 0.5, 1.0).percent, 0.5, 1e-6);
    // The range may be given in either order. Its nearest point to the path's start is the bound
    // at 0.5 both times.
    EXPECT_NEAR(path.Project(path.GetPoint(0).position, 1.0, 0.5).percent, 0.5, 1e-6);
}

TEST(SplinePath, SampleCarriesAnOrthonormalFrameAndInterpolatedValues) {
    SplinePoint a({0, 0, 0}, {0, 1, 0}, 1.0f);
    a.tilt = 10.0f;
    a.color = Color::Black();
    SplinePoint b({0, 0, 10}, {1, 1, 0}, 3.0f); // normal not perpendicular to the path
    b.tilt = 30.0f;
    b.color = Color::White();
    SplinePoint c({0, 10, 10}, {0, 1, 0}, 1.0f); // a vertical stretch: the normal runs along it
    SplinePath path({a, b, c}, SplineType::Linear);

    // The path is 20 long, so 0.25 is distance 5, halfway from a to b. Each value is then the mean
    // of the two: size 2, tilt 20, red 0.5.
    const SplineSample mid = path.Evaluate(0.25);
    ExpectNear(mid.forward, {0, 0, 1});
    EXPECT_NEAR(Vector3::Dot(mid.up, mid.forward), 0.0f, 1e-5f);
    // The mean of the normals (0, 1, 0) and (1, 1, 0) is (0.5, 1, 0), already square to +z. The
    // tilt is reported in the sample but does not turn the up vector.
    ExpectNear(mid.up, Vector3(0.5f, 1.0f, 0.0f).Normalized());
    EXPECT_NEAR(mid.size, 2.0f, 1e-5f);
    EXPECT_NEAR(mid.tilt, 20.0f, 1e-4f);
    EXPECT_NEAR(mid.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.Right().Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(mid.Right(), mid.forward), 0.0f, 1e-5f);
    // The rotation must carry the local axes onto the sample's own forward and up, as placing an
    // object on the path relies on both.
    ExpectNear(mid.Rotation() * Vector3::Forward(), mid.forward);
    ExpectNear(mid.Rotation() * Vector3::Up(), mid.up);

    // At the last point the normal runs along the path: another axis stands in.
    const SplineSample vertical = path.Evaluate(1.0);
    ExpectNear(vertical.forward, {0, 1, 0});
    // Removing the part along the path would leave a zero vector here, which cannot be normalised.
    // Only length and right angle are checked, so the choice of axis stays open.
    EXPECT_NEAR(vertical.up.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(vertical.up, vertical.forward), 0.0f, 1e-5f);
}

TEST(SplinePath, EditsTakeEffectOnTheNextQuery) {
    SplinePath path(PointsAt({{0, 0, 0}, {0, 0, 10}}), SplineType::Linear);
    // Querying before the edits matters: a length kept from this call would show up as a stale
    // result in the next ones.
    EXPECT_NEAR(path.CalculateLength(), 10.0, 1e-4);
    path.SetPoint(1, SplinePoint({0, 0, 20}));
    EXPECT_NEAR(path.CalculateLength(), 20.0, 1e-4);
    path.AddPoint(SplinePoint({0, 5, 20}));
    EXPECT_NEAR(path.CalculateLength(), 25.0, 1e-4);
    // The new last segment adds 5, so point 1 moves from the end of the path to 20 / 25.
    EXPECT_NEAR(path.GetPointPercent(1), 0.8, 1e-6);
    path.SetType(SplineType::CatmullRom);
    EXPECT_GT(path.CalculateLength(), 25.0); // the corner is rounded out
}

TEST(SplinePath, BezierAndBSplineFollowTheirControlPoints) {
    SplinePoint a({0, 0, 0});
    a.tangentOut = {0, 0, 5};
    SplinePoint b({10, 0, 10});
    // Handles are positions in the path's space, not offsets from their point: this one sits 5
    // units before b, which makes the curve arrive along +z.
    b.tangentIn = {10, 0, 5};
    // At half its parameter the curve is at (a + 3 * out + 3 * in + b) / 8, which gives (5, 0, 5).
    SplinePath bezier({a, b}, SplineType::Bezier);
    ExpectNear(bezier.Evaluate(0.0).position, {0, 0, 0});
    ExpectNear(bezier.Evaluate(1.0).position, {10, 0, 10});
    ExpectNear(bezier.Evaluate(0.0).forward, {0, 0, 1});
    ExpectNear(bezier.Evaluate(1.0).forward, {0, 0, 1});
    // Symmetric handles: the middle of the length is the middle of the curve.
    ExpectNear(bezier.Evaluate(0.5).position, {5, 0, 5}, 0.01f);

    SplinePath bspline(Wiggly(), SplineType::BSpline);
    // A B-spline need not touch its inner points, so only the ends are required to match.
    ExpectNear(bspline.Evaluate(0.0).position, Wiggly().front().position);
    ExpectNear(bspline.Evaluate(1.0).position, Wiggly().back().position);
}

TEST(SplinePath, DegenerateShapesEvaluateSafely) {
    SplinePath empty;
    // Without points the queries still answer: zero length, the origin and percent 0.
    EXPECT_EQ(empty.CalculateLength(), 0.0);
    ExpectNear(empty.Evaluate(0.5).position, {0, 0, 0});
    EXPECT_EQ(empty.Project({1, 2, 3}).percent, 0.0);

    SplinePath single(PointsAt({{1, 2, 3}}));
    ExpectNear(single.Evaluate(0.7).position, {1, 2, 3});
    // A lone point is both first and last; it counts as the start.
    EXPECT_EQ(single.GetPointPercent(0), 0.0);

    // Points on top of each other: no length, but no division by zero either.
    SplinePath stacked(PointsAt({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), SplineType::CatmullRom);
    EXPECT_EQ(stacked.CalculateLength(), 0.0);
    // With no length to divide by, the percent falls back to the point's place in the list: 1 / (3
    // - 1) = 0.5.
    EXPECT_EQ(stacked.GetPointPercent(1), 0.5);
    EXPECT_TRUE(IsFinite(stacked.Evaluate(0.3).forward));
    // No distance can be covered on a path without length, so the starting percent comes back
    // unchanged.
    EXPECT_EQ(stacked.Travel(0.3, 5.0), 0.3);

    // Not-a-number reads as the start rather than poisoning the sample.
    SplinePath line(PointsAt({{0, 0, 0}, {0, 0, 10}}), SplineType::CatmullRom);
    // Not-a-number fails both < and >, so clamping by those comparisons alone would let it
    // through.
    EXPECT_EQ(line.Evaluate(std::nan("")).percent, 0.0);
    EXPECT_TRUE(IsFinite(line.EvaluateAtDistance(std::nan("")).position));
    EXPECT_TRUE(IsFinite(line.Project({std::nanf(""), 0, 0}).position));

    // Bezier handles left on their points: the curve stands still at the ends.
    SplinePath flat(PointsAt({{0, 0, 0}, {0, 0, 10}}), SplineType::Bezier);
    // The curve's derivative is zero at both ends here, so the forward direction cannot come from
    // normalising it and must still point along the line.
    ExpectNear(flat.Evaluate(0.0).forward, {0, 0, 1});
    ExpectNear(flat.Evaluate(1.0).forward, {0, 0, 1});
}

TEST(SplinePath, RejectsBadIndicesAndRatesWithoutChange) {
    SplinePath path(PointsAt({{0, 0, 0}, {0, 0, 10}}), SplineType::Linear);
    EXPECT_THROW((void)path.GetPoint(2), std::logic_error);
    EXPECT_THROW(path.SetPoint(-1, SplinePoint({5, 5, 5})), std::logic_error);
    EXPECT_THROW((void)path.GetPointPercent(2), std::logic_error);
    EXPECT_THROW(path.SetSampleRate(0), std::logic_error);
    // Read after the rejected calls, so a call that changed the rate or the points before throwing
    // would show up here.
    EXPECT_EQ(path.SampleRate(), SplinePath::DefaultSampleRate);
    EXPECT_NEAR(path.CalculateLength(), 10.0, 1e-4);
}
