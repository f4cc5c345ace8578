/*
 * Checks the builder that creates a swarm of sprite elements and flies them from one point to
 * another. The tests configure a builder, mostly through Steady, and call Animate, which creates
 * the elements at once as children of the layer. Elements then reads them back, and Step moves
 * time on while positions, sizes and callback counts are compared. The builder leaves its elements
 * alive after the flight, so pointers taken right after Animate stay usable unless a callback
 * destroys the objects.
 */
#include "game/core/ui/animation/ElementAnimationBuilder.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/ui/effects/StrategyUIParticleView.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

// Width and height differ, so swapping them would show in the size checks.
constexpr Vector2 SpriteSize{64, 48};

class ElementAnimationBuilderTest : public ui_test::UITest {
protected:
    ElementAnimationBuilderTest() { layer = &MakeRect("Particles"); }

    // A builder with no randomness in its timing or path.
    ElementAnimationBuilder Steady(int items, Vector2 from, Vector2 to) {
        // The setters return the builder, so a test can chain a later call that replaces one of
        // these values. A range whose ends are equal leaves nothing to chance: {0, 0} draws 0.
        return ElementAnimationBuilder::Create()
            .SetParentTransform(*layer)
            .SetSprite("coin", SpriteSize)
            .SetItemAmount(items)
            .SetStartAndEndPoint(from, to)
            .SetEachItemDelayRange({0, 0})
            .SetMovementAngleRange({0, 0})
            .SetDuration(0.5f);
    }

    // Children already destroyed are left out, so the count is that of live elements, in child
    // order.
    std::vector<RectTransform*> Elements() const {
        std::vector<RectTransform*> out;
        for (Transform* child : layer->Children())
            if (!child->IsDestroyed()) out.push_back(dynamic_cast<RectTransform*>(child));
        return out;
    }

    // Drops z, so that a world position can be compared with the 2D points given to the builder.
    static Vector2 Position(const Transform& t) { return {t.Position().x, t.Position().y}; }

    RectTransform* layer = nullptr;
};

} // namespace

TEST_F(ElementAnimationBuilderTest, ElementsAppearAtTheStartAndArriveAtTheEndOneCallbackEach) {
    std::vector<SceneObject*> arrived;
    int completes = 0;
    Steady(3, {100, 200}, {700, 1500})
        .SetStartAndEndSizeDelta({}, {10, 20})
        .SetEndAngle(90)
        .OnEachItemComplete([&](SceneObject& item) { arrived.push_back(&item); })
        .OnComplete([&] {
            ++completes;
            EXPECT_EQ(arrived.size(), 3u); // every element arrived first
        })
        .Animate();

    // Read before any step: the elements exist, at the start point and with their image set up, as
    // soon as Animate returns.
    const std::vector<RectTransform*> elements = Elements();
    ASSERT_EQ(elements.size(), 3u);
    for (RectTransform* e : elements) {
        ui_test::ExpectNear(e->Position(), Vector3{100, 200, 0});
        ui_test::ExpectNear(e->SizeDelta(), SpriteSize); // a (0, 0) start size is the sprite's own
        const Image* image = e->Owner().GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Sprite(), "coin");
        // An element that took raycasts could catch taps meant for the widgets under its path.
        EXPECT_FALSE(image->RaycastTarget());
        EXPECT_TRUE(image->PreserveAspect());
    }

    Step(70); // past the 1 s turn
    EXPECT_EQ(completes, 1);
    ASSERT_EQ(arrived.size(), 3u);
    for (RectTransform* e : elements) {
        // Looks for the element anywhere in the list, so no order of arrival is required.
        EXPECT_NE(std::find(arrived.begin(), arrived.end(), &e->Owner()), arrived.end());
        ui_test::ExpectNear(e->Position(), Vector3{700, 1500, 0});
        ui_test::ExpectNear(e->SizeDelta(), Vector2{10, 20});
        EXPECT_NEAR(e->LocalEulerAngles().z, 90.0f, 1e-2f);
    }
    // The builder never destroys its elements.
    EXPECT_EQ(Elements().size(), 3u);
}

TEST_F(ElementAnimationBuilderTest, AGivenStartSizeIsUsedInsteadOfTheSpriteSize) {
    Steady(1, {0, 0}, {10, 10}).SetStartAndEndSizeDelta({30, 30}, {30, 30}).Animate();
    ui_test::ExpectNear(Elements().front()->SizeDelta(), Vector2{30, 30});
}

TEST_F(ElementAnimationBuilderTest, NoElementsMakesNothingAndCallsNothing) {
    int calls = 0;
    // Taken before the builder runs, so the check at the end also catches objects made outside the
    // layer.
    const std::size_t objects = TestScene().ObjectCount();
    ElementAnimationBuilder::Create()
        .SetItemAmount(0) // no parent needed either
        .OnStart([&] { ++calls; })
        .OnUpdate([&] { ++calls; })
        .OnComplete([&] { ++calls; })
        .OnEachItemComplete([&](SceneObject&) { ++calls; })
        .Animate();
    // Two seconds give a late callback time to show up. With no elements even OnStart and
    // OnComplete stay silent.
    Step(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TestScene().ObjectCount(), objects);
}

TEST_F(ElementAnimationBuilderTest, PathsBendSidewaysByTheDrawnAngleAndFollowTheCurve) {
    const struct {
        float progress;
        float bend;
    } keys[] = {{0.0f, 0.0f}, {0.25f, 0.65f}, {0.5f, 1.0f}, {0.75f, 0.65f}, {1.0f, 0.0f}};
    for (const auto& k : keys)
        EXPECT_NEAR(ElementAnimationBuilder::BendCurve(k.progress), k.bend, 1e-6f);
    // Two points between the keys, at equal distances from the ends: the curve is symmetrical
    // there too.
    EXPECT_NEAR(ElementAnimationBuilder::BendCurve(0.1f), ElementAnimationBuilder::BendCurve(0.9f), 1e-6f);

    // Left to right: the bend pushes the element up (the direction turned counter-clockwise).
    Steady(1, {100, 100}, {500, 100}).SetMovementAngleRange({50, 50}).Animate();
    // The path is level at y = 100 and the drawn value is 50, so the peak is 100 + 50 x
    // BendCurve(0.5) = 150.
    RectTransform* e = Elements().front();
    float highest = 0.0f;
    float lowest = 1000.0f;
    // 40 frames, about 0.67 s, cover the whole 0.5 s flight.
    for (int frame = 0; frame < 40; ++frame) {
        Step(1);
        highest = std::max(highest, e->Position().y);
        lowest = std::min(lowest, e->Position().y);
    }
    // The tolerance of 1 is there because no frame has to land exactly on the middle of the
    // flight.
    EXPECT_NEAR(highest, 150.0f, 1.0f);
    // The bend goes to one side only, so the element does not dip below the straight line.
    EXPECT_GE(lowest, 100.0f - 1e-3f);
    ui_test::ExpectNear(e->Position(), Vector3{500, 100, 0});
}

TEST_F(ElementAnimationBuilderTest, StartAndEndAtTheSamePointDoNotBend) {
    bool arrived = false;
    // A path without length has no direction to turn sideways. Even with a bend of 200 the element
    // must stay on the point in each frame and still report its arrival.
    Steady(1, {300, 300}, {300, 300})
        .SetMovementAngleRange({200, 200})
        .OnEachItemComplete([&](SceneObject&) { arrived = true; })
        .Animate();
    RectTransform* e = Elements().front();
    for (int frame = 0; frame < 40; ++frame) {
        Step(1);
        ui_test::ExpectNear(e->Position(), Vector3{300, 300, 0});
    }
    EXPECT_TRUE(arrived);
}

TEST_F(ElementAnimationBuilderTest, BurstElementsSpreadAtOnceThenFlyAfterTheDelay) {
    // A fixed seed makes the spread repeatable; the checks still use only the bounds of the range.
    Random::InitState(7);
    Steady(4, {500, 500}, {500, 1500})
        .SetAsBurst()
        .SetBurstRange({-100, 100, -200, -400})
        .SetDelay(2.0f)
        .Animate();
    std::vector<RectTransform*> elements = Elements();
    ASSERT_EQ(elements.size(), 4u);

    Step(33); // 0.55 s: the burst is over although the sequence still waits
    std::vector<Vector2> spread;
    for (RectTransform* e : elements) {
        spread.push_back(Position(*e));
        EXPECT_GT(Vector2::Distance(spread.back(), {500, 500}), 1.0f);
        // The offsets are bounded by the larger number of each pair in the burst range, 100
        // sideways and 400 vertically.
        EXPECT_LE(std::abs(spread.back().x - 500), 100.0f);
        EXPECT_LE(std::abs(spread.back().y - 500), 400.0f);
    }
    // 33 + 114 = 147 frames. The elements must wait exactly where the burst left them.
    Step(114); // 2.45 s: the flights start at 2.5 s
    for (std::size_t i = 0; i < elements.size(); ++i)
        ui_test::ExpectNear(Position(*elements[i]), spread[i]);

    // 207 frames in all. Flights that start at 2.5 s and last 0.5 s are over by 3 s.
    Step(60); // 3.45 s
    for (RectTransform* e : elements)
        ui_test::ExpectNear(e->Position(), Vector3{500, 1500, 0});
}

TEST_F(ElementAnimationBuilderTest, TheSwarmFinishesWhenEachElementIsDestroyedOnArrival) {
    int starts = 0;
    int updates = 0;
    int completes = 0;
    // The drawn delays end by 0.3 s, so even the last element is through its 1 s turn by 1.3 s,
    // well within the 100 frames, about 1.67 s.
    Steady(5, {0, 0}, {300, 300})
        .SetEachItemDelayRange({0, 0.3f})
        .OnEachItemComplete([](SceneObject& item) { item.Destroy(); })
        .OnStart([&] { ++starts; })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completes; })
        .Animate();
    Step(100);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(updates, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(Elements().empty());
}

TEST_F(ElementAnimationBuilderTest, TheTimeScaleSpeedsUpTheWholeSwarm) {
    int completes = 0;
    Steady(2, {0, 0}, {100, 0}).SetTimeScale(2.0f).SetDelay(1.0f).OnComplete([&] { ++completes; }).Animate();
    // 1 s of delay and the 1 s turn, played at double speed.
    Step(57);
    EXPECT_EQ(completes, 0);
    // 63 frames make 2.1 s. The 0.5 s duration does not set the end here, the longer turn does.
    Step(6);
    EXPECT_EQ(completes, 1);
}

TEST_F(ElementAnimationBuilderTest, WithoutAParentElementsGoUnderTheStrategyParticleLayer) {
    // One element is enough to need a parent, and the scene has no particle view yet, so Animate
    // throws.
    EXPECT_THROW(ElementAnimationBuilder::Create().SetItemAmount(1).Animate(),
                 InspectorInitializationException);

    StrategyUIParticleView& view = Make<StrategyUIParticleView>("StrategyParticles");
    view.rectTransform = Handle<RectTransform>(&view.Owner().GetTransformAs<RectTransform>());
    // No builder call names the view; its presence in the scene is enough.
    ElementAnimationBuilder::Create().SetItemAmount(2).SetSprite("oil", SpriteSize).Animate();
    EXPECT_EQ(view.GetTransform().ChildCount(), 2);
}
