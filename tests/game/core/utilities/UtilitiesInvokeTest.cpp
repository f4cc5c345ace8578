/*
 * Checks the two forms of Utilities::Invoke, one that waits for a delay and one that waits for a
 * condition. Both run as a routine on an owner component, so the tests step frames, disturb the
 * owner or stop the handle, and then count the calls.
 */
#include "game/core/utilities/Utilities.h"

#include "engine/scene/SceneObject.h"
#include "tests/game/support/GameTest.h"

namespace {

class Host : public engine::Component {};

class UtilitiesInvokeTest : public GameTest {
protected:
    Host& owner = TestScene().Spawn<Host>("Owner");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

// Even without a delay the action does not run inside Invoke, unlike a condition that already
// holds.
TEST_F(UtilitiesInvokeTest, ZeroDelayRunsInTheNextFrame) {
    Utilities::Invoke(owner, count, 0.0f);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilitiesInvokeTest, DelayIsGameTime) {
    const engine::RoutineHandle handle = Utilities::Invoke(owner, count, 0.5f);
    EXPECT_TRUE(handle.IsRunning());
    // 29 frames are about 0.483 s, just short of the delay; the 30th reaches 0.5 s.
    Step(29);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsRunning());

    // At half speed the same delay takes twice as many frames.
    frameLoop.SetTimeScale(0.5f);
    Utilities::Invoke(owner, count, 0.5f);
    Step(59);
    EXPECT_EQ(calls, 1);
    Step(1);
    EXPECT_EQ(calls, 2);
}

// Any loss of an active owner drops the call for good; it is not merely paused.
TEST_F(UtilitiesInvokeTest, CallIsDroppedWithItsOwner) {
    struct Case {
        const char* name;
        std::function<void(Host&)> interrupt;
    };
    const Case cases[] = {
        {"deactivated", [](Host& o) { o.Owner().SetActive(false); }},
        {"disabled", [](Host& o) { o.SetEnabled(false); }},
        {"destroyed", [](Host& o) { o.Owner().Destroy(); }},
        {"parent deactivated", [](Host& o) { o.GetTransform().Parent()->Owner().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& parent = TestScene().CreateObject("Parent");
        Host& child = TestScene().CreateObject("Child", &parent).AddComponent<Host>();
        // The destroyed case leaves no component behind, so the child is reached through a handle
        // that then yields null.
        const engine::Handle<Host> childHandle(child);
        calls = 0;
        Utilities::Invoke(child, count, 0.2f);
        // 0.05 s into a delay of 0.2 s, so the call is still pending when it is interrupted.
        Step(3);
        c.interrupt(child);
        Step(30);
        EXPECT_EQ(calls, 0);
        // Coming back does not bring the call back.
        parent.SetActive(true);
        // Undoes whichever interruption the case made, without needing to know which it was.
        if (Host* alive = childHandle.Get()) {
            alive->Owner().SetActive(true);
            alive->SetEnabled(true);
        }
        Step(30);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(UtilitiesInvokeTest, HandleStopsTheCall) {
    engine::RoutineHandle handle = Utilities::Invoke(owner, count, 0.2f);
    owner.StopRoutine(handle);
    Step(30);
    EXPECT_EQ(calls, 0);
}

// Nothing is started on an inactive owner: the handle is empty, and activating the owner later
// does not make up for it.
TEST_F(UtilitiesInvokeTest, InactiveOwnerNeverCalls) {
    owner.Owner().SetActive(false);
    const engine::RoutineHandle handle = Utilities::Invoke(owner, count, 0.0f);
    EXPECT_TRUE(handle.IsEmpty());
    owner.Owner().SetActive(true);
    Step(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(UtilitiesInvokeTest, ConditionAlreadyTrueCallsBeforeReturning) {
    Utilities::Invoke(owner, count, [] { return true; });
    EXPECT_EQ(calls, 1);
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilitiesInvokeTest, ConditionIsTestedOncePerFrameUntilItHolds) {
    int tests = 0;
    bool ready = false;
    Utilities::Invoke(owner, count, [&] {
        ++tests;
        return ready;
    });
    // The first test of the condition happens inside Invoke; three frames then add three more,
    // which makes 4.
    EXPECT_EQ(tests, 1);
    Step(3);
    EXPECT_EQ(tests, 4);
    EXPECT_EQ(calls, 0);
    ready = true;
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(3);
    // The fifth test found the condition true, and after the call it is not tested again.
    EXPECT_EQ(tests, 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilitiesInvokeTest, ConditionThatNeverHoldsStopsWithItsOwner) {
    int tests = 0;
    Utilities::Invoke(owner, count, [&] {
        ++tests;
        return false;
    });
    Step(10);
    EXPECT_EQ(tests, 11);
    owner.Owner().Destroy();
    Step(10);
    // One test inside Invoke and ten in frames make 11; one more is allowed for the frame in which
    // the owner goes.
    EXPECT_LE(tests, 12);
    EXPECT_EQ(calls, 0);
}

// An empty function is refused at the call itself, where the mistake is, and not frames later when
// it would be run.
TEST_F(UtilitiesInvokeTest, MissingActionIsAProgrammingError) {
    EXPECT_THROW(Utilities::Invoke(owner, std::function<void()>(), 1.0f), std::logic_error);
    EXPECT_THROW(Utilities::Invoke(owner, count, std::function<bool()>()), std::logic_error);
}

} // namespace
