/*
 * Steps UIManager::AnimateUIElementMovement through time on the ShellTest scene and checks the
 * position, size and sprite of the flying copies and the order of the callbacks. Fly seeds the
 * random generator, starts the animation and returns its observed outcome, while the callbacks
 * write into a Flight owned by the test. Copies finds the flying elements as children of the
 * target. The step counts assume 60 frames a second, so 15 steps are half of the 0.5 second
 * flight.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/routine/Task.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/utilities/Utilities.h"
#include "game/home/shell/UIManager.h"
#include "tests/game/home/shell/ShellFixture.h"

using namespace shell_test;

namespace {

constexpr float FlightSeconds = 0.5f;
constexpr float Stagger = 0.1f;
// Fly seeds the generator with this, so a test that seeds with it again can replay the draws of
// the animation.
constexpr std::uint32_t Seed = 777;

// Filled through callbacks that hold it by reference, so it has to outlive the animation.
struct Flight {
    std::vector<std::string> calls;
    std::vector<engine::Handle<engine::RectTransform>> landed;
    int updates = 0;
};

class UIElementMovementTest : public ShellTest {
protected:
    UIElementMovementTest() {
        // The Image lets a test read a copy's sprite, and the LayoutElement lets it see that the
        // copy opts out of layout.
        sceneManager.RegisterTemplateWith<engine::RectTransform>("CoinIcon", [](engine::SceneObject& root) {
            root.AddComponent<engine::Image>().SetSprite("coin");
            root.AddComponent<engine::LayoutElement>();
        });
        ui->coinIconPrefab = {"CoinIcon", ""};
        // Zero at both ends and 1 in the middle: the sideways offset is full halfway and gone
        // again on landing.
        ui->uIElementMovementCurve = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
        target = &Rect("CoinTarget", &canvas->Owner(), {200, -300}, {80, 80});
    }

    // Starts a flight of `count` copies from a world point to the target's centre (local mode).
    std::shared_ptr<const engine::TaskOutcome<void>> Fly(const UIManager::UITemplate& prefab, int count,
                                                         float angle, Flight& flight, bool isLocal = true) {
        // Seeded right before the start, since any draw in between would shift the values the
        // animation gets.
        engine::Random::InitState(Seed);
        // In local mode the end is the origin of the target's own space, which is its centre; in
        // world mode it is the target's world position.
        const engine::Vector3 end = isLocal ? engine::Vector3{} : target->Position();
        return engine::ObserveTask(ui->AnimateUIElementMovement(
            prefab, isLocal, *target, count, engine::Ease::Linear,
            [&flight] { flight.calls.push_back("start"); }, [&flight] { ++flight.updates; }, {120, 120},
            {40, 40}, StartWorld(), end, angle, FlightSeconds, 0.0f, Stagger,
            [&flight] { flight.calls.push_back("complete"); },
            [&flight](engine::RectTransform& element) {
                flight.calls.push_back("landed");
                flight.landed.emplace_back(element);
            }));
    }

    static engine::Vector3 StartWorld() { return {100.0f, 150.0f, 0.0f}; }

    // The animation parents its copies to the target, which has no other children in these tests,
    // so all children count as copies.
    std::vector<engine::RectTransform*> Copies() const {
        std::vector<engine::RectTransform*> copies;
        for (engine::Transform* child : target->Children())
            copies.push_back(&child->Owner().GetTransformAs<engine::RectTransform>());
        return copies;
    }

    engine::RectTransform* target = nullptr;
};

} // namespace

TEST_F(UIElementMovementTest, CopiesFlyOneAfterAnotherFromTheStartToTheEnd) {
    Flight flight;
    auto outcome = Fly(ui->coinIconPrefab, 4, 0.0f, flight);
    // The copies are children of the target, so the world start is converted to its space to
    // compare with LocalPosition.
    const engine::Vector3 start = target->InverseTransformPoint(StartWorld());

    const std::vector<engine::RectTransform*> copies = Copies();
    ASSERT_EQ(copies.size(), 4u);
    for (engine::RectTransform* copy : copies) {
        ExpectNear(copy->LocalPosition(), start);
        ExpectNear(copy->SizeDelta(), {120, 120});
        EXPECT_TRUE(copy->Owner().GetComponent<engine::LayoutElement>()->IgnoreLayout());
        EXPECT_EQ(copy->Owner().GetComponent<engine::Image>()->Sprite(), "coin");
    }

    // Without a side swing every copy stays on the straight path while it flies.
    Step(15);
    for (engine::RectTransform* copy : copies) {
        const engine::Vector3 p = copy->LocalPosition();
        // The cross product of the way flown and the whole path, divided by the path's length
        // below, is the distance from the straight line.
        const float cross = (p.x - start.x) * (0 - start.y) - (p.y - start.y) * (0 - start.x);
        EXPECT_NEAR(cross / engine::Vector3::Distance(start, {}), 0.0f, 0.01f);
    }
    EXPECT_EQ(flight.calls, std::vector<std::string>{"start"});
    EXPECT_GT(copies[0]->LocalPosition().Magnitude(), 0.0f);

    // The first lands after the flight time, each next one a stagger later.
    Step(16);
    // After 31 steps about 0.52 seconds have passed. The first copy lands at 0.5 and the second
    // only at 0.6, so exactly one has landed.
    ASSERT_EQ(flight.landed.size(), 1u);
    EXPECT_EQ(flight.landed[0].Get(), copies[0]);
    ExpectNear(copies[0]->LocalPosition(), {}, 0.01f);
    ExpectNear(copies[0]->SizeDelta(), {40, 40}, 0.01f);
    EXPECT_FALSE(outcome->done);

    Step(20);
    // Now 51 steps, or 0.85 seconds, have passed. The fourth copy starts at 0.3 and lands at 0.8,
    // so all have landed and the complete callback came last.
    EXPECT_EQ(flight.calls,
              (std::vector<std::string>{"start", "landed", "landed", "landed", "landed", "complete"}));
    for (std::size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(flight.landed[i].Get(), copies[i]);
    EXPECT_GT(flight.updates, 0);
    // The task may finish a frame after its complete callback, so its outcome is checked one step
    // later.
    Step(1);
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(Copies().size(), 4u); // disposing of the copies is the caller's
}

TEST_F(UIElementMovementTest, CopiesSwingSidewaysAlongTheCurveAndTurnToARandomAngle) {
    constexpr float Angle = 60.0f;
    Flight flight;
    auto outcome = Fly(ui->coinIconPrefab, 2, Angle, flight);
    // The draws the animation makes per copy: its side offset, then its end angle.
    engine::Random::InitState(Seed);
    // These match the first copy because its two draws are the first after seeding; changing their
    // order in the animation breaks this test.
    const float side0 = engine::Random::Range(-Angle, Angle);
    const float angle0 = engine::Random::Range(-Angle, Angle);

    const engine::Vector3 start = target->InverseTransformPoint(StartWorld());
    const engine::Vector3 path = engine::Vector3{} - start;
    const engine::Vector3 direction = path.Normalized();
    // The turn has to go the same way as in the animation, because the sideways offset is compared
    // with its sign.
    const engine::Vector2 perpendicular = Utilities::RotateBy({direction.x, direction.y}, 90.0f);

    Step(15); // half of the first copy's flight: the curve is at its top
    const engine::RectTransform* first = Copies()[0];
    const engine::Vector3 moved = first->LocalPosition() - start;
    // Projecting the movement onto the path direction and dividing by the path's length gives the
    // fraction flown, free of the sideways part.
    const float progress = (moved.x * direction.x + moved.y * direction.y) / path.Magnitude();
    const float sideways = moved.x * perpendicular.x + moved.y * perpendicular.y;
    EXPECT_NEAR(progress, 0.5f, 0.05f);
    // Uses the measured progress instead of 0.5, so being a frame early or late does not matter.
    EXPECT_NEAR(sideways, UIManager::EvaluateCurve(ui->uIElementMovementCurve, progress) * side0, 0.01f);
    // Makes sure the copy really left the path; an offset near zero would let the check above pass
    // without a swing.
    EXPECT_GT(std::abs(sideways), 1.0f);

    Step(60);
    EXPECT_TRUE(outcome->done);
    ExpectNear(first->LocalPosition(), {}, 0.01f);
    // Angles are compared modulo 360: an end angle of -30 may read back as 330, and the difference
    // of 360 folds to 0.
    EXPECT_NEAR(std::remainder(first->LocalEulerAngles().z - angle0, 360.0f), 0.0f, 0.05f);
}

TEST_F(UIElementMovementTest, WorldPointsAndAReplacedSprite) {
    Flight flight;
    ui->arbitraryIconPrefab = {"CoinIcon", ""};
    // The template itself sets "coin", so finding "chest" on the copy shows that the requested
    // sprite replaced it.
    auto outcome = Fly(ui->GetUIAnimationPrefabWithSprite("chest"), 1, 0.0f, flight, false);
    ASSERT_EQ(Copies().size(), 1u);
    engine::RectTransform* copy = Copies()[0];
    ExpectNear(copy->Position(), StartWorld());
    EXPECT_EQ(copy->Owner().GetComponent<engine::Image>()->Sprite(), "chest");
    Step(40);
    EXPECT_TRUE(outcome->done);
    ExpectNear(copy->Position(), target->Position(), 0.01f);
}

TEST_F(UIElementMovementTest, NoCopiesMeansNoCallbacksAndTheAnimationEndsAtOnce) {
    Flight flight;
    auto outcome = Fly(ui->coinIconPrefab, 0, 30.0f, flight);
    Step(1);
    EXPECT_TRUE(outcome->done);
    // With a count of zero neither start nor complete is called, so a caller cannot wait for the
    // complete callback in that case.
    EXPECT_TRUE(flight.calls.empty());
    EXPECT_EQ(flight.updates, 0);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(UIElementMovementTest, TheAnimationEndsWhenItsParentGoesAway) {
    Flight flight;
    auto outcome = Fly(ui->coinIconPrefab, 3, 30.0f, flight);
    Step(10);
    // After 10 steps, about 0.17 seconds, no copy has landed yet. Destroying the target takes the
    // copies with it, as they are its children.
    target->Owner().Destroy();
    Step(2);
    EXPECT_TRUE(outcome->done);
    // An interrupted flight ends without landed or complete, so cleanup that must happen cannot
    // depend on those callbacks.
    EXPECT_EQ(flight.calls, std::vector<std::string>{"start"});
}
