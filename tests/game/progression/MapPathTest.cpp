// The map path's curve: editing, even sampling, the strip mesh and the drawn line.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/progression/map/path/Bezier.h"
#include "game/progression/map/path/LineCreator.h"
#include "game/progression/map/path/LineSplineController.h"
#include "game/progression/map/path/PathLineRenderer.h"
#include "game/progression/map/path/Spline.h"
#include "game/progression/map/path/SplineCreator.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class MapPathTest : public GameTest {};

// A straight open segment from a to b with its controls on the line.
Spline Straight(Vector2 a, Vector2 b) {
    Spline spline;
    spline.MovePoint(0, a);
    spline.MovePoint(3, b);
    spline.MovePoint(1, a + (b - a) / 3.0f);
    spline.MovePoint(2, a + (b - a) * (2.0f / 3.0f));
    return spline;
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

TEST_F(MapPathTest, ANewCurveIsOneOpenSegmentAroundItsCentreAndClosingAddsTheClosingControls) {
    Spline spline({0.0f, 0.0f});
    EXPECT_EQ(spline.Points(),
              (std::vector<Vector2>{{-1.0f, 0.0f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {1.0f, 0.0f}}));
    EXPECT_EQ(spline.NumSegments(), 1);
    EXPECT_FALSE(spline.IsClosed());
    EXPECT_TRUE(spline.IsWellFormed());

    spline.SetIsClosed(true);
    EXPECT_EQ(spline.NumPoints(), 6);
    EXPECT_EQ(spline[4], Vector2(1.5f, 0.5f));
    EXPECT_EQ(spline[5], Vector2(-1.5f, -0.5f));
    EXPECT_EQ(spline.NumSegments(), 2);
    EXPECT_TRUE(spline.IsWellFormed());
    EXPECT_EQ(spline.GetPointsInSegment(1)[3], spline[0]); // the last segment comes back to the start
    spline.SetIsClosed(false);
    EXPECT_EQ(spline.NumPoints(), 4);

    SplineCreator& creator = TestScene().Spawn<SplineCreator>("Path");
    creator.GetTransform().SetPosition({10.0f, 20.0f, 5.0f});
    creator.Reset();
    EXPECT_EQ(creator.spline[0], Vector2(9.0f, 20.0f));
}

TEST_F(MapPathTest, SegmentsAreOnlyDeletedWhileEnoughRemainAndEditsKeepTheShape) {
    Spline open;
    open.DeleteSegment(0); // one segment of an open curve stays
    EXPECT_EQ(open.NumPoints(), 4);
    Spline closed;
    closed.SetIsClosed(true);
    closed.DeleteSegment(3); // two segments of a closed curve stay
    EXPECT_EQ(closed.NumPoints(), 6);

    open.AddSegment({3.0f, 0.0f});
    EXPECT_EQ(open.NumPoints(), 7);
    EXPECT_EQ(open[4], Vector2(1.5f, 0.5f)); // the last control mirrored over the last anchor
    EXPECT_EQ(open[5], Vector2(2.25f, 0.25f));
    open.SplitSegment({0.0f, 2.0f}, 0);
    EXPECT_EQ(open.NumPoints(), 10);
    EXPECT_EQ(open[3], Vector2(0.0f, 2.0f));
    EXPECT_TRUE(open.IsWellFormed());
    open.DeleteSegment(3);
    EXPECT_EQ(open.NumPoints(), 7);
    EXPECT_EQ(open[3], Vector2(1.0f, 0.0f));
    open.DeleteSegment(6); // the last anchor of an open curve
    EXPECT_EQ(open.NumPoints(), 4);
    EXPECT_THROW(open.DeleteSegment(1), std::logic_error); // not an anchor
    EXPECT_THROW(open.MovePoint(9, {}), std::logic_error);
    EXPECT_THROW((void)open.GetPointsInSegment(1), std::logic_error);
}

TEST_F(MapPathTest, MovingPointsCarriesControlsOrTurnsTheTwinAndAutomaticControlsHoldStill) {
    Spline spline;
    spline.AddSegment({3.0f, 0.0f});
    // An anchor carries both its controls.
    const Vector2 before = spline[2];
    const Vector2 after = spline[4];
    spline.MovePoint(3, {1.0f, 1.0f});
    ExpectNear(spline[2], before + Vector2(0.0f, 1.0f));
    ExpectNear(spline[4], after + Vector2(0.0f, 1.0f));
    // A control turns its twin to the far side of their anchor, at the twin's own distance.
    const float twinDistance = Vector2::Distance(spline[4], spline[3]);
    spline.MovePoint(2, {0.0f, 1.0f});
    ExpectNear(spline[4], spline[3] + Vector2(1.0f, 0.0f) * twinDistance);

    spline.SetAutoSetControlPoints(true);
    const std::vector<Vector2> set = spline.Points();
    spline.MovePoint(1, {50.0f, 50.0f});
    EXPECT_EQ(spline.Points(), set);
    // The start and end controls sit halfway between their anchor and the next control.
    ExpectNear(spline[1], (spline[0] + spline[2]) * 0.5f);
    ExpectNear(spline[5], (spline[6] + spline[4]) * 0.5f);
}

TEST_F(MapPathTest, EvenSamplingPlacesPointsTheSpacingApartAlongTheCurve) {
    const Spline line = Straight({0.0f, 0.0f}, {10.0f, 0.0f});
    const std::vector<Vector2> points = line.CalculateEvenlySpacedPoints(1.0f, 1.0f);
    ASSERT_GE(points.size(), 10u);
    ASSERT_LE(points.size(), 11u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(points[i], {static_cast<float>(i), 0.0f}, 1e-3f);
    }
    ExpectNear(Bezier::EvaluateCubic({0, 0}, {0, 1}, {1, 1}, {1, 0}, 0.5f), {0.5f, 0.75f});
    ExpectNear(Bezier::EvaluateQuadratic({0, 0}, {1, 2}, {2, 0}, 2.0f), {2.0f, 0.0f}); // t clamped
}

TEST_F(MapPathTest, SamplingRefusesASpacingOfZeroOrLessAndANegativeResolutionInsteadOfLoopingForEver) {
    const Spline line = Straight({0.0f, 0.0f}, {10.0f, 0.0f});
    struct Case {
        float spacing;
        float resolution;
    };
    for (const Case c :
         {Case{0.0f, 1.0f}, Case{-2.0f, 1.0f}, Case{1.0f, -1.0f}, Case{NAN, 1.0f}, Case{1.0f, INFINITY}}) {
        SCOPED_TRACE(testing::Message() << c.spacing << " " << c.resolution);
        const int errors = logCapture.Count(LogLevel::Error);
        const std::vector<Vector2> start{{0.0f, 0.0f}};
        EXPECT_EQ(line.CalculateEvenlySpacedPoints(c.spacing, c.resolution), start);
        EXPECT_EQ(logCapture.Count(LogLevel::Error), errors + 1);
    }
    // A resolution of 0 samples each segment once; a segment of length 0 once too.
    EXPECT_EQ(line.CalculateEvenlySpacedPoints(4.0f, 0.0f).size(), 3u);
    Spline dot = Straight({2.0f, 2.0f}, {2.0f, 2.0f});
    const std::vector<Vector2> only{{2.0f, 2.0f}};
    EXPECT_EQ(dot.CalculateEvenlySpacedPoints(1.0f, 1.0f), only);
    // A huge resolution is held to a step count a float t can still count.
    EXPECT_GE(line.CalculateEvenlySpacedPoints(5.0f, 1.0e30f).size(), 2u);
}

TEST_F(MapPathTest, TheStripHasTwoVerticesPerPointAndItsTextureRunsUpAndBack) {
    const std::vector<Vector2> three{{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.0f}};
    const RoadMesh open = LineCreator::CreateRoadMesh(three, false, 2.0f);
    ASSERT_EQ(open.vertices.size(), 6u);
    EXPECT_EQ(open.triangles.size(), 12u);
    EXPECT_EQ(open.uvs[0].y, 0.0f);
    EXPECT_EQ(open.uvs[2].y, 1.0f);
    EXPECT_EQ(open.uvs[4].y, 0.0f);
    EXPECT_EQ(open.uvs[1].x, 1.0f);
    EXPECT_EQ(open.vertices[2], Vector3(1.0f, 1.0f, 0.0f)); // left of the way forward
    EXPECT_EQ(open.vertices[3], Vector3(1.0f, -1.0f, 0.0f));
    EXPECT_EQ(std::vector<int>(open.triangles.begin(), open.triangles.begin() + 6),
              (std::vector<int>{0, 2, 1, 1, 2, 3}));

    const RoadMesh closed = LineCreator::CreateRoadMesh(three, true, 2.0f);
    EXPECT_EQ(closed.triangles.size(), 18u);
    EXPECT_EQ(std::vector<int>(closed.triangles.end() - 6, closed.triangles.end()),
              (std::vector<int>{4, 0, 5, 5, 0, 1}));

    // One point (or none) makes no strip: no division by the missing length.
    for (const std::vector<Vector2>& few : {std::vector<Vector2>{}, std::vector<Vector2>{{1.0f, 1.0f}}}) {
        const RoadMesh none = LineCreator::CreateRoadMesh(few, true, 1.0f);
        EXPECT_TRUE(none.vertices.empty());
        EXPECT_TRUE(none.triangles.empty());
    }
}

TEST_F(MapPathTest, TheRoadAndTheLineFollowTheCurveOfTheScene) {
    SceneObject& road = TestScene().CreateObject("Road");
    SplineCreator& creator = road.AddComponent<SplineCreator>();
    creator.spline = Straight({0.0f, 0.0f}, {10.0f, 0.0f});
    MeshFilter& filter = road.AddComponent<MeshFilter>();
    MeshRenderer& renderer = road.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Material::Create("RoadMaterial"));
    LineCreator& builder = road.AddComponent<LineCreator>();
    builder.spacing = 1.0f;
    builder.tiling = 4.0f;
    builder.UpdateRoad();
    const std::size_t samples = creator.spline.CalculateEvenlySpacedPoints(1.0f, 1.0f).size();
    ASSERT_NE(filter.SharedMesh(), nullptr);
    EXPECT_EQ(filter.SharedMesh()->VertexCount(), static_cast<int>(2 * samples));
    EXPECT_EQ(builder.RoadUvs().size(), 2 * samples);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetFloat(LineCreator::TextureScaleYProperty),
                    std::nearbyint(4.0f * static_cast<float>(samples) * 0.05f));

    // A curve too short for two samples gives an empty road and says so.
    builder.spacing = 100.0f;
    const int errors = logCapture.Count(LogLevel::Error);
    builder.UpdateRoad();
    EXPECT_EQ(filter.SharedMesh()->VertexCount(), 0);
    EXPECT_EQ(logCapture.Count(LogLevel::Error), errors + 1);

    SceneObject& drawn = TestScene().CreateObject("Line");
    PathLineRenderer& line = drawn.AddComponent<PathLineRenderer>();
    LineSplineController& controller = drawn.AddComponent<LineSplineController>();
    controller.lineRenderer = line;
    controller.spacing = 2.5f;
    Step(1);
    EXPECT_EQ(line.PositionCount(), 5);
    EXPECT_NEAR(line.GetPosition(4).x, 10.0f, 1e-3f);
    EXPECT_EQ(line.GetPosition(2).z, 0.0f);
}
