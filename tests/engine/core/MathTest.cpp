#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Quaternion, EulerRotatesInZXYOrder) {
    // Yaw 90 turns forward to right; pitch 90 turns forward to down (left-handed, +Y up).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 350}, {300, 120, 5}};
    for (const auto& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        ExpectNear(q.EulerAngles(), e, 1e-2f);
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongDirection) {
    Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0.001f}, {-3, 0.5f, 2}};
    for (Vector3 d : dirs) {
        Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::Forward(), d.Normalized());
    }
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3{1, 0, 0}, {0, 0, 1});
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3{1, 0, 0}, {-1, 0, 0});
}

TEST(Quaternion, SlerpAndRotateTowardsMoveByAngle) {
    Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 300.0f)), 90.0f, 1e-2f);
}

TEST(Matrix4x4, InverseUndoesTRS) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 50, -20), {2, 3, 0.5f});
    Vector3 p{4, -5, 6};
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    Vector3 ndc{0.3f, -0.2f, 0.5f};
    ExpectNear(proj.MultiplyPoint(proj.Inverse().MultiplyPoint(ndc)), ndc);
}

TEST(Mathf, AngleHelpers) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_NEAR(Vector3::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-3f);
}

TEST(Color, ParsesHtmlAndRejectsBadText) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#FF800040", c));
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(c.a, 64 / 255.0f, 1e-6f);
    Color before = c;
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", ""}) {
        EXPECT_FALSE(Color::TryParseHtml(bad, c)) << bad;
        EXPECT_EQ(c, before);
    }
}

TEST(Plane, RaycastFindsForwardHitsOnly) {
    Plane ground = Plane::FromNormalAndPoint(Vector3::Up(), {0, 1, 0});
    float enter = 0;
    EXPECT_TRUE(ground.Raycast({{0, 5, 0}, {0, -1, 0}}, enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(ground.Raycast({{0, 5, 0}, {0, 1, 0}}, enter));
    EXPECT_FALSE(ground.Raycast({{0, 5, 0}, {1, 0, 0}}, enter));
}
