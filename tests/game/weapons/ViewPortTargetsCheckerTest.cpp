/*
 * Checks how ViewPortTargetsChecker weighs, filters, sorts and holds on to the targets in front of
 * a warrior. Targets are placed by distance and angle and handed over through the wave and extra
 * lists, then read back after an explicit RefreshTargets or after some frames. The weight is the
 * angle times the distance, capped at 200, divided by 200. A refresh lists targets that weigh less
 * than 10, while a target already chosen is kept up to and including 10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/weapons/core/ViewPortTargetsChecker.h"
#include "tests/game/weapons/WeaponTest.h"

using namespace engine;
using Modules::Common::Scripts::ITargetable;

namespace {

// A rocket in flight: a target that is not damageable.
class FakeRocket final : public Component, public ITargetable {
public:
    Component* Mono() override { return this; }
};

class Checker : public WeaponTest {
protected:
    Checker() {
        // The points from At are measured from the world origin along +z, so the expected weights
        // rely on the warrior standing there unturned.
        checker = &TestScene().Spawn<ViewPortTargetsChecker>("Checker");
        checker->Init(warrior);
    }

    // A point `distance` away at `degrees` off the +z facing, to the right.
    static Vector3 At(float distance, float degrees) {
        // The angle is counted from +z and not from +x, so the sine gives x and the cosine gives
        // z: 90 degrees at 100 units is about (100, 0, 0).
        const float r = degrees * Mathf::Deg2Rad;
        return {distance * std::sin(r), 0.0f, distance * std::cos(r)};
    }

    ViewPortTargetsChecker* checker = nullptr;
};

} // namespace

TEST_F(Checker, InitRegistersTheCheckerWithItsOwner) {
    ASSERT_EQ(warrior->WarriorItems().size(), 1u);
    EXPECT_EQ(warrior->GetWarriorItemOfType<ViewPortTargetsChecker>(), checker);
    EXPECT_EQ(checker->WarriorBelonged(), warrior);
}

TEST_F(Checker, TheAngleIsWeightedByDistanceUpTo200Units) {
    struct Case {
        float distance;
        float degrees;
        float weighted;
    };
    // At 100 units, 15 degrees weigh 15 * 100 / 200 = 7.5; at 300 the distance is capped and they
    // weigh the full 15. A target at distance zero has no direction and must still weigh 0, since
    // a NaN would fail the comparison.
    constexpr Case cases[] = {
        {100.0f, 15.0f, 7.5f}, {300.0f, 15.0f, 15.0f}, {200.0f, 8.0f, 8.0f}, {0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        FakeUnit& unit = Unit("Unit", At(c.distance, c.degrees));
        EXPECT_NEAR(checker->WeightedAngle(unit), c.weighted, 0.01f);
    }
}

TEST_F(Checker, TheListHoldsTheWaveThenNewExtraTargetsInViewSortedByWeightedAngle) {
    FakeUnit& far = Unit("Far", At(300.0f, 2.0f));     // 2
    FakeUnit& near = Unit("Near", At(100.0f, 15.0f));  // 7.5
    FakeUnit& out = Unit("Out", At(300.0f, 15.0f));    // 15: out of view
    FakeUnit& ahead = Unit("Ahead", At(300.0f, 2.0f)); // 2, after Far
    auto& rocket = TestScene().Spawn<FakeRocket>("Rocket");
    rocket.GetTransform().SetPosition(At(100.0f, 1.0f)); // 0.5
    // Near comes before Far here, so the expected order cannot come from the order of insertion.
    // Far and Ahead tie at 2 and keep their wave order.
    targets.wave = {&near, &far, &out, &ahead};
    targets.extra = {&rocket, &far}; // Far is already a wave unit
    checker->RefreshTargets();
    std::vector<ITargetable*> listed;
    for (const TargetRef& t : checker->ViewportTargets())
        listed.push_back(t.Get());
    EXPECT_EQ(listed, (std::vector<ITargetable*>{&rocket, &far, &ahead, &near}));
    EXPECT_EQ(checker->GetFirstTarget(), &rocket);
}

TEST_F(Checker, TheCurrentTargetStaysWhileAliveAndWithinTheViewAngle) {
    FakeUnit& first = Unit("First", At(200.0f, 5.0f));
    FakeUnit& second = Unit("Second", At(200.0f, 1.0f));
    targets.wave = {&first};
    checker->RefreshTargets();
    ASSERT_EQ(checker->GetFirstTarget(), &first);
    // A better one appears: the current target is kept, even at exactly the view angle.
    targets.wave = {&first, &second};
    // A placement that weighs exactly 10: found by nudging a point 20 degrees off at 100 units.
    const Vector3 around = At(100.0f, 20.0f);
    // Rounding may leave the plain point slightly off 10, and only an exact 10 tests the boundary.
    // Both loops move by one representable float, x upwards and z towards zero, which widens the
    // angle, over at most 64 by 64 points. The break leaves only the z loop; the outer condition
    // then ends the search.
    float x = around.x;
    for (int i = 0; i < 64 && checker->WeightedAngle(first) != 10.0f; ++i, x = std::nextafter(x, 200.0f)) {
        float z = around.z;
        for (int j = 0; j < 64; ++j, z = std::nextafter(z, 0.0f)) {
            first.GetTransform().SetPosition({x, 0.0f, z});
            if (checker->WeightedAngle(first) == 10.0f) break;
        }
    }
    // If no point weighs exactly 10 the test stops here, as the checks below would say nothing
    // about the boundary.
    ASSERT_EQ(checker->WeightedAngle(first), 10.0f);
    checker->RefreshTargets();
    EXPECT_EQ(checker->ViewportTargets().size(), 1u); // the refresh would not list it
    EXPECT_EQ(checker->GetFirstTarget(), &first);
    // Dead: the list's first takes over.
    first.alive = false;
    // No refresh has run since the death: the current target is judged at the call itself, and the
    // replacement comes from the list as it stands.
    EXPECT_EQ(checker->GetFirstTarget(), &second);
    // Destroyed while listed: never handed out.
    second.Owner().Destroy();
    EXPECT_EQ(checker->GetFirstTarget(), nullptr);
}

TEST_F(Checker, TheListRefreshesByItselfEveryFewHundredthsOfASecond) {
    FakeUnit& unit = Unit("Unit", At(50.0f, 0.0f));
    targets.wave = {&unit};
    EXPECT_TRUE(checker->ViewportTargets().empty());
    Frames(3);
    ASSERT_EQ(checker->ViewportTargets().size(), 1u);
    // RefreshTargets is not called in this test, so both the filling and the emptying have to come
    // from the checker's own loop.
    targets.wave.clear();
    Frames(3);
    EXPECT_TRUE(checker->ViewportTargets().empty());
}

TEST_F(Checker, ACheckerWithoutAnOwnerReportsItsErrorAndDoesNotRefresh) {
    // Init is left out, so this checker has no warrior. The fixture's own checker runs beside it
    // with an owner and adds no report.
    auto& orphan = TestScene().Spawn<ViewPortTargetsChecker>("Orphan");
    targets.wave = {&Unit("Unit", At(50.0f, 0.0f))};
    Frames(4);
    // One report after four frames: the missing owner ends the refreshing instead of raising an
    // error at every refresh.
    ExpectReportedExceptions(1);
    EXPECT_TRUE(orphan.ViewportTargets().empty());
    EXPECT_TRUE(logCapture.Contains("Warrior reference should not be null"));
}
