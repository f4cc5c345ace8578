/*
 * Triggers a lightning bolt in a test scene and checks its list of points: how many there are,
 * where they begin and end, how far they stray and when they vanish. MakeBolt gives the tests the
 * same two ends and a 0.1 s duration; a test then changes a setting or two, calls Trigger and
 * reads Points. The shape draws from the global generator that Random::InitState seeds, and Step
 * from the base fixture moves time forward.
 */
#include "engine/render/effects/LightningBoltEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float Tolerance = 1e-4f;

class LightningBoltEffectTest : public EngineTest {
protected:
    LightningBoltEffect& MakeBolt() {
        LightningBoltEffect& bolt = TestScene().CreateObject("Lightning").AddComponent<LightningBoltEffect>();
        bolt.SetStartPosition({0, 100, 0});
        bolt.SetEndPosition({10, 0, 5});
        bolt.SetDuration(0.1f);
        return bolt;
    }
};

// Distance from p to the line through a and b.
float DistanceToLine(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 d = (b - a).Normalized();
    // Taking away the part of p - a that lies along d leaves the perpendicular part, whose length
    // is the distance. This needs d to have unit length, so a and b must differ.
    return (p - a - d * Vector3::Dot(p - a, d)).Magnitude();
}

} // namespace

TEST_F(LightningBoltEffectTest, TriggeredBoltRunsFromStartToEndForItsDuration) {
    LightningBoltEffect& bolt = MakeBolt();
    EXPECT_FALSE(bolt.IsActive());
    EXPECT_TRUE(bolt.Points().empty());

    for (int generations : {1, 3, 6}) {
        SCOPED_TRACE(generations);
        bolt.SetGenerations(generations);
        bolt.Trigger();
        EXPECT_TRUE(bolt.IsActive());
        // Each generation splits every segment in two, so 1, 3 and 6 generations give 2, 8 and 64
        // segments and one point more than that.
        ASSERT_EQ(bolt.Points().size(), (1u << generations) + 1u);
        EXPECT_EQ(bolt.Points().front(), (Vector3{0, 100, 0}));
        EXPECT_EQ(bolt.Points().back(), (Vector3{10, 0, 5}));
    }
    EXPECT_EQ(bolt.TriggerCount(), 3);

    Step(5); // 0.083 s
    EXPECT_TRUE(bolt.IsActive());
    // Seven frames make 0.117 s, past the 0.1 s duration.
    Step(2);
    EXPECT_FALSE(bolt.IsActive());
    EXPECT_TRUE(bolt.Points().empty());
}

TEST_F(LightningBoltEffectTest, ShapeRepeatsUnderTheSameGlobalSeedAndStaysNearTheLine) {
    LightningBoltEffect& bolt = MakeBolt();
    bolt.SetChaosFactor(0.2f);
    Random::InitState(42);
    bolt.Trigger();
    const std::vector<Vector3> first(bolt.Points().begin(), bolt.Points().end());
    bolt.Trigger();
    const std::vector<Vector3> next(bolt.Points().begin(), bolt.Points().end());
    // The second bolt went on from where the first left the generator and so differs; seeding
    // again brings back the first shape.
    Random::InitState(42);
    bolt.Trigger();
    const std::vector<Vector3> again(bolt.Points().begin(), bolt.Points().end());

    EXPECT_EQ(first, again);
    EXPECT_NE(first, next);
    // Each generation pushes a middle by at most chaos x its segment's length, and segments
    // about halve each generation, so no point strays much beyond twice chaos x the length.
    const float length = Vector3::Distance({0, 100, 0}, {10, 0, 5});
    float farthest = 0.0f;
    for (const Vector3& p : first)
        farthest = std::max(farthest, DistanceToLine(p, {0, 100, 0}, {10, 0, 5}));
    // The length is about 100.6, so the limit is about 50.3. The halving pushes add up to about
    // 0.4 x the length, or 40.2, and the rest is slack.
    EXPECT_LE(farthest, 2.5f * 0.2f * length);
    EXPECT_GT(farthest, 0.0f);
}

TEST_F(LightningBoltEffectTest, WithoutChaosTheBoltIsStraight) {
    LightningBoltEffect& bolt = MakeBolt();
    bolt.SetChaosFactor(0.0f);
    bolt.SetGenerations(4);
    bolt.Trigger();
    const auto points = bolt.Points();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Four generations give 16 equal segments, so point i belongs at i/16 of the way.
        const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const Vector3 expected = Vector3::Lerp({0, 100, 0}, {10, 0, 5}, t);
        EXPECT_NEAR(Vector3::Distance(points[i], expected), 0.0f, Tolerance);
    }
}

TEST_F(LightningBoltEffectTest, EndsGivenAsObjectsAreFollowedWhileActive) {
    LightningBoltEffect& bolt = MakeBolt();
    bolt.SetDuration(1.0f);
    Transform& target = TestScene().CreateObject("Target").GetTransform();
    target.SetPosition({50, 0, 0});
    bolt.SetEndObject(&target);
    bolt.Trigger();
    EXPECT_EQ(bolt.Points().back(), (Vector3{50, 0, 0}));

    target.SetPosition({60, 0, 0});
    Step(1);
    EXPECT_EQ(bolt.Points().back(), (Vector3{60, 0, 0}));
    EXPECT_EQ(bolt.Points().front(), (Vector3{0, 100, 0}));

    target.Owner().Destroy();
    Step(1);
    // With its object gone, the end falls back to the fixed position set in MakeBolt.
    EXPECT_EQ(bolt.CurrentEnd(), (Vector3{10, 0, 5}));
}
