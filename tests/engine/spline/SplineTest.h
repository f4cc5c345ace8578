/*
 * Shared base for the spline tests: it builds splines and followers in the test scene and compares
 * vectors with a tolerance. The make functions hand out references to components spawned in that
 * scene, so a test ends their life through the owning object.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "tests/support/EngineTest.h"

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    // The tolerance grows with the expected vector: for (10, 20, 5), about 22.9 long, the default
    // 0.001 becomes about 0.023. Below length 1 it stays absolute, so an expected zero keeps its
    // margin.
    const float scale = std::max(1.0f, expected.Magnitude());
    EXPECT_NEAR(actual.x, expected.x, tolerance * scale);
    EXPECT_NEAR(actual.y, expected.y, tolerance * scale);
    EXPECT_NEAR(actual.z, expected.z, tolerance * scale);
}

inline std::vector<engine::SplinePoint> PointsAt(std::initializer_list<engine::Vector3> positions) {
    // The iterator pair builds one point from each position, leaving normal, size and the rest at
    // their defaults.
    return {positions.begin(), positions.end()};
}

// A fresh engine with helpers that build splines and followers in the test scene.
class SplineTest : public EngineTest {
protected:
    static constexpr float Frame = 1.0f / 60;

    engine::SplineComputer& MakeSpline(std::string name, std::vector<engine::SplinePoint> points,
                                       engine::SplineType type = engine::SplineType::Linear) {
        engine::SplineComputer& spline = TestScene().Spawn<engine::SplineComputer>(std::move(name));
        spline.SetType(type);
        spline.SetPoints(std::move(points));
        return spline;
    }

    // A straight path along +z: 10 units, then 20 more (two segments of unequal length).
    engine::SplineComputer& MakeStraight30() {
        return MakeSpline("Straight", PointsAt({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}}));
    }

    engine::SplineFollower& MakeFollower(engine::SplineComputer& spline, float speed,
                                         engine::SplineWrapMode wrap = engine::SplineWrapMode::Clamp,
                                         std::string name = "Follower") {
        engine::SplineFollower& follower = TestScene().Spawn<engine::SplineFollower>(std::move(name));
        follower.SetSpline(spline);
        follower.SetFollowSpeed(speed);
        follower.SetWrapMode(wrap);
        return follower;
    }

    // Runs frames until the predicate holds or the limit passes; returns the frames run.
    template <class Predicate> int StepUntil(Predicate done, int limit, float dt = Frame) {
        // The predicate is checked after each step, so at least one frame runs even if it already
        // holds.
        for (int frames = 1; frames <= limit; ++frames) {
            Step(1, dt);
            if (done()) return frames;
        }
        // A negative result cannot be mistaken for a frame count.
        return -1;
    }
};
