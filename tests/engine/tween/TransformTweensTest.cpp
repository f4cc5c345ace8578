/*
 * Checks position, scale and rotation tweens on real scene transforms, then the punch and shake
 * effects built on lists of offsets. Smooth tweens are compared at chosen moments with a small
 * tolerance, while punches and shakes are sampled every step and must end exactly where they
 * began. The offset functions are also called directly, so that decay and strength can be checked
 * without playing a tween.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

class TransformTweensTest : public TweenFixture {
protected:
    Transform& NewTransform(const char* name = "Box") {
        return TestScene().CreateObject(name).GetTransform();
    }

    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    // The base fixture is fully built before this initializer runs, so the scene is there to
    // create the object in.
    Transform& box = NewTransform();
};

} // namespace

TEST_F(TransformTweensTest, MoveScaleAndLocalMoveReachTheirEnds) {
    Transform& parent = NewTransform("Parent");
    parent.SetPosition({100, 0, 0});
    // Passing false keeps the local position, so the box jumps to the parent's 100. The world move
    // from 100 to 110 then equals a local move from 0 to 10, and half way reads 105 and 5.
    box.SetParent(&parent, false);
    Tweens::Move(box, {110, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(box, {2, 2, 2}, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    ExpectNear(box.Position(), {105, 0, 0});
    ExpectNear(box.LocalPosition(), {5, 0, 0});
    ExpectNear(box.LocalScale(), {1.5f, 1.5f, 1.5f});
    Step(2, 0.25f);
    ExpectNear(box.Position(), {110, 0, 0});

    Tweens::LocalMove(box, {0, 0, 0}, 0.5f);
    Tweens::LocalMoveY(NewTransform("Other"), 3.0f, 0.5f);
    Step(2, 0.25f);
    ExpectNear(box.Position(), {100, 0, 0});
    EXPECT_FALSE(Tweens::IsTweening(&box));
}

TEST_F(TransformTweensTest, SingleAxisMovesKeepTheOtherAxes) {
    box.SetLocalPosition({1, 2, 3});
    Tweens::LocalMoveX(box, 5.0f, 0.5f);
    Tweens::MoveZ(NewTransform("Other"), -4.0f, 0.5f);
    Step(2, 0.25f);
    ExpectNear(box.LocalPosition(), {5, 2, 3});
}

TEST_F(TransformTweensTest, RotateTakesTheShortWayByDefault) {
    box.SetRotation(Quaternion::Euler(0, 350, 0));
    Tweens::Rotate(box, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    // From 350 to 10 the short way is 20 degrees through 0, so half way is the identity. The long
    // way round would be at 180 here.
    EXPECT_LT(Quaternion::Angle(box.Rotation(), Quaternion::Identity()), 0.01f);
    Step(2, 0.25f);
    EXPECT_LT(Quaternion::Angle(box.Rotation(), Quaternion::Euler(0, 10, 0)), 0.01f);
}

TEST_F(TransformTweensTest, BeyondThreeSixtyTurnsAFullCircleForever) {
    // A clockwise spinner: -360 about z, relative, linear, restarting forever.
    Tween spin = Tweens::LocalRotate(box, {0, 0, -360}, 2.0f, RotateMode::FastBeyond360)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1);
    Step(2, 0.25f);
    EXPECT_LT(Quaternion::Angle(box.LocalRotation(), Quaternion::Euler(0, 0, -90)), 0.05f);
    Step(2, 0.25f);
    EXPECT_LT(Quaternion::Angle(box.LocalRotation(), Quaternion::Euler(0, 0, 180)), 0.05f);
    // Now at 3.5 seconds: one full 2-second turn and 1.5 seconds of the next, which is three
    // quarters of -360, or -270.
    Step(10, 0.25f);
    EXPECT_LT(Quaternion::Angle(box.LocalRotation(), Quaternion::Euler(0, 0, -270)), 0.05f);
    EXPECT_EQ(spin.CompletedLoops(), 1);
    Tweens::KillTweensOf(&box);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TransformTweensTest, PunchSwingsAroundTheStartAndReturnsToIt) {
    box.SetLocalScale({1, 1, 1});
    Tweens::PunchScale(box, {-0.1f, -0.1f, -0.1f}, 0.5f, 10, 1.0f).SetEase(Ease::Linear);
    float lowest = 1.0f;
    float highest = 1.0f;
    for (int i = 0; i < 30; ++i) {
        Step(1);
        lowest = std::min(lowest, box.LocalScale().x);
        highest = std::max(highest, box.LocalScale().x);
    }
    EXPECT_EQ(box.LocalScale(), Vector3::One()); // exactly back
    // Steps need not hit the peak of the push exactly, hence the wider tolerance. With full
    // elasticity the swing back may reach beyond 1 but not past the push's own size, 1.1.
    EXPECT_NEAR(lowest, 0.9f, 0.01f);            // the push
    EXPECT_GT(highest, 1.05f);                   // a swing past the start
    EXPECT_LE(highest, 1.1f);
}

TEST_F(TransformTweensTest, PunchWithoutElasticityNeverPassesTheStart) {
    box.SetLocalPosition({0, 5, 0});
    // Zero elasticity removes the swings to the other side, so y moves between 5 and above and
    // must not drop below 5.
    Tweens::PunchPosition(box, {0, 1, 0}, 1.0f, 6, 0.0f);
    float lowest = 5.0f;
    for (int i = 0; i < 61; ++i) {
        Step(1);
        lowest = std::min(lowest, box.LocalPosition().y);
    }
    EXPECT_FLOAT_EQ(lowest, 5.0f);
    EXPECT_EQ(box.LocalPosition(), (Vector3{0, 5, 0}));
}

TEST_F(TransformTweensTest, PunchOffsetsDecayAndEndAtZero) {
    // One second at 4 swings per second gives 4 offsets and a closing zero. Strength falls by a
    // quarter each time, and every second swing is reversed and scaled by elasticity: 10, then -10
    // * 0.75 * 0.5 = -3.75, then 10 * 0.5 = 5.
    auto offsets = Tweens::PunchOffsets({0, 10, 0}, 1.0f, 4, 0.5f);
    ASSERT_EQ(offsets.size(), 5u);
    EXPECT_EQ(offsets.back(), Vector3::Zero());
    EXPECT_FLOAT_EQ(offsets[0].y, 10.0f);
    EXPECT_FLOAT_EQ(offsets[1].y, -3.75f); // three quarters strength, half elasticity
    EXPECT_FLOAT_EQ(offsets[2].y, 5.0f);
    // Even a short punch moves at least once.
    EXPECT_EQ(Tweens::PunchOffsets({1, 0, 0}, 0.1f, 1, 1.0f).size(), 2u);
}

TEST_F(TransformTweensTest, ShakeRepeatsUnderTheSameSeed) {
    // Plays one shake past its end and returns the position after each step. The seed has to be
    // set right before each call, since the shake draws from the global generator.
    auto record = [&](Transform& t) {
        std::vector<Vector3> path;
        Tweens::ShakePosition(t, 0.5f, {2, 1, 0}, 20, 90.0f);
        for (int i = 0; i < 31; ++i) {
            Step(1);
            path.push_back(t.LocalPosition());
        }
        return path;
    };
    Random::InitState(7);
    auto first = record(box);
    Random::InitState(7);
    auto second = record(NewTransform("Again"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.back(), Vector3::Zero());
    // Guards against a shake that does nothing, which would pass all the limits checked in the
    // loop.
    bool moved = false;
    for (Vector3 p : first) {
        moved = moved || p.SqrMagnitude() > 0.01f;
        EXPECT_LE(std::fabs(p.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y), 1.0f + 1e-4f);
        EXPECT_EQ(p.z, 0.0f);
    }
    EXPECT_TRUE(moved);
}

TEST_F(TransformTweensTest, ShakeFadesOutUnlessAskedNotTo) {
    RandomGenerator random(3);
    auto fading = Tweens::ShakeOffsets(1.0f, {1, 1, 1}, 10, 45.0f, FadeOut::Yes, random);
    auto steady = Tweens::ShakeOffsets(1.0f, {1, 1, 1}, 10, 45.0f, FadeOut::No, random);
    // Ten jolts and a final entry. Strength {1, 1, 1} gives a first jolt of length 1, not the
    // length of that vector.
    ASSERT_EQ(fading.size(), 11u);
    EXPECT_NEAR(fading[0].Magnitude(), 1.0f, 1e-4f);
    EXPECT_LT(fading[9].Magnitude(), 0.2f);
    // The last entry is left out, so only the jolts themselves are held to full strength.
    for (std::size_t i = 0; i + 1 < steady.size(); ++i)
        EXPECT_NEAR(steady[i].Magnitude(), 1.0f, 1e-4f);
    // With no randomness each jolt goes straight back the way the last one came.
    auto straight = Tweens::ShakeOffsets(1.0f, {1, 1, 1}, 4, 0.0f, FadeOut::No, random);
    // The jolts have length 1, so a dot product of -1 means exactly opposite directions.
    EXPECT_NEAR(Vector3::Dot(straight[0], straight[1]), -1.0f, 1e-4f);
}

TEST_F(TransformTweensTest, DestroyedTransformStopsItsTweens) {
    SceneObject& object = TestScene().CreateObject("Doomed");
    Tween move = Tweens::LocalMove(object.GetTransform(), {10, 0, 0}, 1.0f).OnComplete(Log("complete"));
    Tween shake = Tweens::ShakeRotation(object.GetTransform(), 1.0f, {5, 5, 5});
    Step(1);
    // Destroying the object ends both tweens without completing them, although enough steps follow
    // to reach their end.
    object.Destroy();
    Step(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_TRUE(calls.empty());
}
