/*
 * Moves an object through the test scene and checks the points its trail records, how they age and
 * how the trail narrows. Fly shifts the object by one unit and then steps one frame, so a point's
 * x tells the frame in which it was recorded. The trail's time is set between two whole frame
 * counts, which keeps rounding from deciding whether a point is still there.
 */
#include "engine/render/effects/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr float Tolerance = 1e-3f;

class TrailRendererTest : public EngineTest {
protected:
    TrailRenderer& MakeTrail() {
        TrailRenderer& trail = TestScene().CreateObject("Bullet").AddComponent<TrailRenderer>();
        // 30 frames are 0.5 s and 31 are 0.517 s, so a point lasts through age 30 and is dropped
        // at 31.
        trail.SetTime(0.505f); // a little over 30 frames
        trail.SetMinVertexDistance(0.1f);
        return trail;
    }
    // Moves the trail's object one unit along +X per frame for the given frames.
    void Fly(TrailRenderer& trail, int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.GetTransform().Translate({1, 0, 0}, Space::World);
            Step(1);
        }
    }
};

} // namespace

TEST_F(TrailRendererTest, RecordsPositionsAsItMovesAndDropsThemAfterItsTime) {
    TrailRenderer& trail = MakeTrail();
    Fly(trail, 10);
    ASSERT_EQ(trail.PositionCount(), 10);
    EXPECT_EQ(trail.GetPosition(0), (Vector3{1, 0, 0}));
    EXPECT_EQ(trail.GetPosition(9), (Vector3{10, 0, 0}));
    EXPECT_NEAR(trail.Points()[0].age, 9 * Dt, Tolerance);
    EXPECT_FLOAT_EQ(trail.Points()[9].age, 0.0f);

    Fly(trail, 40); // points live through 30 more frames after their own
    // Ages 0 to 30 frames make 31 points, from x = 20 up to x = 50.
    EXPECT_EQ(trail.PositionCount(), 31);
    EXPECT_EQ(trail.GetPosition(0), (Vector3{20, 0, 0}));
    EXPECT_EQ(trail.GetPosition(30), (Vector3{50, 0, 0}));
    for (const TrailPoint& p : trail.Points())
        EXPECT_LT(p.age, 0.505f);

    // A stopped object leaves one point at its head once the rest has aged out.
    Step(40);
    EXPECT_EQ(trail.PositionCount(), 1);
    EXPECT_EQ(trail.GetPosition(0), (Vector3{50, 0, 0}));
}

TEST_F(TrailRendererTest, SmallMovesNotEmittingAndClearAddNothing) {
    TrailRenderer& trail = MakeTrail();
    trail.SetMinVertexDistance(2.0f);
    Fly(trail, 5);
    EXPECT_EQ(trail.PositionCount(), 3); // x = 1, 3, 5

    trail.SetEmitting(false);
    Fly(trail, 5);
    // The three points are still there because no more than ten frames have passed, well under the
    // trail's time.
    EXPECT_EQ(trail.PositionCount(), 3);

    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    trail.SetEmitting(true);
    Step(1);
    ASSERT_EQ(trail.PositionCount(), 1);
    // An empty trail records the object's place at once, without waiting for it to move the
    // minimum distance.
    EXPECT_EQ(trail.GetPosition(0), (Vector3{10, 0, 0}));
    EXPECT_THROW(trail.GetPosition(1), std::logic_error);
}

TEST_F(TrailRendererTest, ShorterTimeDropsOldPointsAtOnceAndWidthNarrowsWithAge) {
    TrailRenderer& trail = MakeTrail();
    trail.SetStartWidth(2.0f);
    trail.SetEndWidth(0.0f);
    trail.SetWidthMultiplier(0.5f);
    Fly(trail, 20);
    EXPECT_EQ(trail.PositionCount(), 20);
    trail.SetTime(0.09f); // points up to 5 frames old
    // 0.09 s is 5.4 frames, so ages 0 to 5 remain. The cut happens inside SetTime, with no step
    // needed.
    EXPECT_EQ(trail.PositionCount(), 6);

    EXPECT_FLOAT_EQ(trail.WidthAtAge(0.0f), 1.0f);
    // Half of the 0.09 s gives a width halfway from 2 to 0, times the multiplier of 0.5. Ages past
    // the trail's time keep the end width.
    EXPECT_FLOAT_EQ(trail.WidthAtAge(0.045f), 0.5f);
    EXPECT_FLOAT_EQ(trail.WidthAtAge(1.0f), 0.0f);

    trail.SetTime(0.0f);
    EXPECT_EQ(trail.PositionCount(), 0);
    Fly(trail, 3);
    // With a time of zero the trail holds no points, even while the object moves.
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(TrailRendererTest, KeepsItsMaterialAndBoxesItsPoints) {
    TrailRenderer& trail = MakeTrail();
    auto smoke = Material::Create("Smoke");
    trail.SetSharedMaterial(smoke);
    EXPECT_EQ(trail.SharedMaterial(), smoke);

    Fly(trail, 4);
    const Bounds world = trail.WorldBounds();
    EXPECT_NEAR(world.Min().x, 1.0f, Tolerance);
    EXPECT_NEAR(world.Max().x, 4.0f, Tolerance);
}
