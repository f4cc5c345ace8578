/*
 * Binds input actions to touch, mouse and pointer controls, injects raw events into an Input and
 * checks what the actions report. Events are injected first and take effect in the following Step,
 * where subscribers of Started, Performed and Canceled run.
 */
#include "engine/input/InputAction.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class InputActionTest : public EngineTest {
protected:
    Input input;
};

TEST_F(InputActionTest, TouchPressesAndPositionsFollowTheirFinger) {
    InputAction press0("touch0", InputActionType::Button, "<Touchscreen>/touch0/press");
    InputAction press1("touch1", InputActionType::Button, "<Touchscreen>/touch1/press");
    InputAction position1("touch1pos", InputActionType::Value, "<Touchscreen>/touch1/position");
    int touchCount = 0;
    std::vector<Vector2> positions;
    // Declared after the actions and the locals its callbacks capture by reference, so it is
    // destroyed before them.
    SubscriptionSet s;
    for (InputAction* a : {&press0, &press1}) {
        s.Add(a->Started().Subscribe([&](InputAction&) { ++touchCount; }));
        s.Add(a->Canceled().Subscribe([&](InputAction&) { --touchCount; }));
        a->Enable();
    }
    s.Add(position1.Performed().Subscribe([&](InputAction& a) { positions.push_back(a.ReadVector2()); }));
    position1.Enable();

    input.InjectTouchDown(0, {10, 10});
    input.InjectTouchDown(1, {50, 10});
    input.InjectTouchMove(1, {60, 10});
    input.InjectTouchMove(0, {20, 10});
    Step(1);
    EXPECT_EQ(touchCount, 2);
    EXPECT_TRUE(press1.IsPressed());
    // Landing counts as a position, and both events of the same step are reported separately. The
    // move of finger 0 to (20, 10) is absent because this action follows touch 1 only.
    EXPECT_EQ(positions, (std::vector<Vector2>{{50, 10}, {60, 10}}));

    input.InjectTouchUp(1, {60, 10});
    Step(1);
    EXPECT_EQ(touchCount, 1);
    EXPECT_FALSE(press1.IsPressed());

    // A disabled action hears nothing.
    press0.Disable();
    EXPECT_EQ(touchCount, 0) << "disabling releases a held button";
    input.InjectTouchUp(0, {20, 10});
    // A fresh press, which would raise the count to 1 if the disabled action still listened.
    input.InjectTouchDown(0, {20, 10});
    Step(1);
    EXPECT_EQ(touchCount, 0);
}

TEST_F(InputActionTest, TheWheelAndThePointerReportEachChange) {
    InputAction scroll("zoom", InputActionType::Value, "<Mouse>/scroll");
    InputAction pointer("point", InputActionType::Value, "<Pointer>/position");
    InputAction delta("move", InputActionType::Value, "<Pointer>/delta");
    std::vector<float> wheel;
    std::vector<Vector2> moves;
    Subscription a =
        scroll.Performed().Subscribe([&](InputAction& x) { wheel.push_back(x.ReadVector2().y); });
    Subscription b = delta.Performed().Subscribe([&](InputAction& x) { moves.push_back(x.ReadVector2()); });
    scroll.Enable();
    pointer.Enable();
    delta.Enable();

    input.InjectMouseWheel({0, 120});
    input.InjectMouseWheel({0, -40});
    input.InjectMouseMove({100, 200});
    input.InjectTouchDown(3, {300, 300});
    input.InjectTouchMove(3, {310, 290});
    Step(1);
    // Two wheel events in one step arrive as two values, not as their sum of 80.
    EXPECT_EQ(wheel, (std::vector<float>{120, -40}));
    // This action has no subscriber; its latest value can still be read directly.
    EXPECT_EQ(pointer.ReadVector2(), (Vector2{310, 290}));
    // The first move is measured from the origin. The touch landing at (300, 300) adds no delta,
    // so the jump from the mouse position is not reported.
    EXPECT_EQ(moves, (std::vector<Vector2>{{100, 200}, {10, -10}}));
}

TEST_F(InputActionTest, AnUnknownBindingIsAProgrammingError) {
    EXPECT_THROW(InputAction("x", InputActionType::Button, "<Keyboard>/space"), std::logic_error);
    EXPECT_THROW(InputAction("x", InputActionType::Button, "<Touchscreen>/touch0/tap"), std::logic_error);
}

} // namespace
