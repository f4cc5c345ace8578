/*
 * Drives an Animator frame by frame and checks its state machine: how time runs within a state,
 * when transitions fire, and how triggers are used up. Setting a parameter changes no state by
 * itself; the next update reads the parameters and takes a transition. Most tests therefore set
 * something, step, and then ask for the state. Play is the direct route and switches at once.
 * Names that do not exist produce warnings at run time, while invalid states or transitions throw
 * during setup.
 */
#include "engine/render/effects/Animator.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Length of one stepped frame in seconds, so Step(60) is one second and Step(30) is half of one.
constexpr float Dt = 1.0f / 60.0f;
constexpr float Tolerance = 1e-3f;

// A soldier: idle (2 s) loops, "Shoot" fires once (0.5 s) and returns to idle at its end;
// "Dead" goes to the death state from anywhere.
class AnimatorTest : public EngineTest {
protected:
    // Idle is added first and is the state the animator starts in. Run has no transition of its
    // own, so it is left only through Play or the Dead transition.
    Animator& MakeSoldier() {
        Animator& a = TestScene().CreateObject("Soldier").AddComponent<Animator>();
        a.AddParameter("Shoot", AnimatorParameterType::Trigger);
        a.AddParameter("Dead", AnimatorParameterType::Bool);
        a.AddParameter("Ammo", AnimatorParameterType::Int);
        a.AddParameter("Speed", AnimatorParameterType::Float);
        a.AddState("Idle", 2.0f);
        a.AddState("Fire", 0.5f);
        a.AddState("Run", 1.0f);
        a.AddState("Death", 1.0f);
        a.AddTransition({"Idle", "Fire", {{"Shoot", AnimatorConditionMode::If}}});
        // No condition, only an exit time of 1.0: the transition is taken once Fire has played
        // through in full.
        a.AddTransition({"Fire", "Idle", {}, 1.0f});
        // The empty source name stands for any state.
        a.AddTransition({"", "Death", {{"Dead", AnimatorConditionMode::If}}});
        return a;
    }
};

} // namespace

TEST_F(AnimatorTest, NormalizedTimeAdvancesWithTimeTimesSpeedOverLength) {
    Animator& a = MakeSoldier();
    EXPECT_TRUE(a.IsInState("Idle"));
    Step(60);
    // One second of a 2 s state is 0.5. The next second at double speed adds 1 * 2 / 2 = 1.0,
    // which makes 1.5.
    EXPECT_NEAR(a.NormalizedTime(), 0.5f, Tolerance);
    a.SetSpeed(2.0f);
    Step(60);
    EXPECT_NEAR(a.NormalizedTime(), 1.5f, Tolerance); // loops count in the whole part

    // Changing the length keeps the normalized time already reached, so half a second of a 1 s
    // state takes 1.5 to 2.0.
    a.SetStateLength("Idle", 1.0f);
    a.SetSpeed(1.0f);
    Step(30);
    EXPECT_NEAR(a.NormalizedTime(), 2.0f, Tolerance);
    const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorTest, TriggerMovesTheStateOnceAndIsConsumed) {
    Animator& a = MakeSoldier();
    Step(10);
    a.SetTrigger("Shoot");
    EXPECT_TRUE(a.IsTriggerSet("Shoot"));
    EXPECT_TRUE(a.IsInState("Idle")); // transitions are taken by the update
    Step(1);
    EXPECT_TRUE(a.IsInState("Fire"));
    // The frame that takes the transition starts the new state at 0 and does not add its own time.
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
    EXPECT_FALSE(a.IsTriggerSet("Shoot"));

    // 29 frames are about 0.483 s, or 0.97 of the shot, which is just short of the exit time. Two
    // more frames pass it with one to spare for rounding.
    Step(29); // the 0.5 s shot ends and its exit-time transition returns to idle
    EXPECT_TRUE(a.IsInState("Fire"));
    Step(2);
    EXPECT_TRUE(a.IsInState("Idle"));

    a.SetTrigger("Shoot");
    // Reset before any update has run, so the trigger never gets to cause a transition.
    a.ResetTrigger("Shoot");
    Step(5);
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateThatUsesIt) {
    Animator& a = MakeSoldier();
    a.Play("Run");
    // The hash reaches the same parameter as the name does.
    a.SetTrigger(Animator::StringToHash("Shoot"));
    Step(5);
    EXPECT_TRUE(a.IsInState("Run"));
    // A trigger is cleared by the transition that uses it and not by the passing of frames, so it
    // is still waiting when Idle is played.
    EXPECT_TRUE(a.IsTriggerSet("Shoot"));
    a.Play("Idle");
    Step(1);
    EXPECT_TRUE(a.IsInState("Fire"));
}

TEST_F(AnimatorTest, ConditionsCompareParameters) {
    struct ConditionCase {
        AnimatorCondition condition;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*set)(Animator&);
        bool moves;
    };
    // Greater is strict, so 2 against a threshold of 2 does not move.
    const ConditionCase cases[] = {
        {{"Dead", AnimatorConditionMode::IfNot}, [](Animator& a) { a.SetBool("Dead", false); }, true},
        {{"Ammo", AnimatorConditionMode::Greater, 2}, [](Animator& a) { a.SetInteger("Ammo", 3); }, true},
        {{"Ammo", AnimatorConditionMode::Greater, 2}, [](Animator& a) { a.SetInteger("Ammo", 2); }, false},
        {{"Ammo", AnimatorConditionMode::Equals, 2}, [](Animator& a) { a.SetInteger("Ammo", 2); }, true},
        {{"Ammo", AnimatorConditionMode::NotEqual, 2}, [](Animator& a) { a.SetInteger("Ammo", 2); }, false},
        {{"Speed", AnimatorConditionMode::Less, 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.25f); }, true},
        {{"Speed", AnimatorConditionMode::Less, 0.5f},
         [](Animator& a) { a.SetFloat("Speed", 0.75f); },
         false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const ConditionCase& c = cases[i];
        // Each case builds a new animator, so no state or parameter carries over from the one
        // before.
        Animator& a = TestScene().CreateObject("Runner").AddComponent<Animator>();
        a.AddParameter("Dead", AnimatorParameterType::Bool);
        a.AddParameter("Ammo", AnimatorParameterType::Int);
        a.AddParameter("Speed", AnimatorParameterType::Float);
        a.AddState("Walk");
        a.AddState("Run");
        // Starts above the 0.5 threshold of the Less cases, so a move there must come from the
        // value the case sets.
        a.SetFloat("Speed", 1.0f);
        a.AddTransition({"Walk", "Run", {c.condition}});
        c.set(a);
        Step(1);
        EXPECT_EQ(a.IsInState("Run"), c.moves);
    }
}

TEST_F(AnimatorTest, AnyStateTransitionWinsFromEveryState) {
    Animator& a = MakeSoldier();
    // The arguments after the name are the layer and the normalized time to start from.
    a.Play("Run", 0, 0.3f);
    EXPECT_TRUE(a.IsInState("Run"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.3f);
    a.SetBool("Dead", true);
    EXPECT_TRUE(a.GetBool("Dead"));
    Step(1);
    EXPECT_TRUE(a.IsInState("Death"));
    Step(30);
    EXPECT_TRUE(a.IsInState("Death")); // it does not restart itself
    // Death was entered at 0, and half a second of its 1 s length gives 0.5. Had the still-true
    // Dead condition restarted it, the time would have fallen back.
    EXPECT_NEAR(a.NormalizedTime(), 0.5f, Tolerance);
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    Animator& a = MakeSoldier();
    LogCapture log;
    a.Play("Dance");
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetTrigger("Jump");
    a.SetFloat("Shoot", 1.0f); // wrong type
    // Reading an unknown parameter also warns, and returns 0. That is the fourth warning, after
    // the unknown state, the unknown trigger and the wrong type.
    EXPECT_EQ(a.GetInteger("Nothing"), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("Dance"));
    EXPECT_TRUE(log.Contains("Jump"));
    EXPECT_FALSE(a.IsTriggerSet("Shoot"));

    EXPECT_THROW(a.AddTransition({"Idle", "Nowhere", {{"Shoot"}}}), std::logic_error);
    // Without a condition or an exit time nothing would say when to move, so this is rejected. The
    // Fire to Idle transition has no condition either but is accepted for its exit time.
    EXPECT_THROW(a.AddTransition({"Idle", "Run", {}}), std::logic_error);
    // Normalized time is time over length, so a length of zero is refused.
    EXPECT_THROW(a.AddState("Bad", 0.0f), std::logic_error);
}

TEST_F(AnimatorTest, LayersPlayTheirOwnStates) {
    Animator& a = MakeSoldier();
    // The last argument is the layer; adding a state to layer 1 is enough to create that layer.
    a.AddState("Aim", 1.0f, 1);
    a.AddState("Reload", 1.0f, 1);
    EXPECT_EQ(a.LayerCount(), 2);
    a.Play("Reload"); // -1: the first layer that has it
    EXPECT_TRUE(a.IsInState("Reload", 1));
    EXPECT_TRUE(a.IsInState("Idle", 0));
    {
        // The inner scope limits the capture to this one call.
        LogCapture log;
        a.Play("Idle", 1); // not on layer 1
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    EXPECT_TRUE(a.IsInState("Reload", 1));
    Step(30);
    EXPECT_NEAR(a.NormalizedTime(1), 0.5f, Tolerance);
    // Both layers advance by the same half second, but Idle is 2 s long and Reload 1 s, hence 0.25
    // against 0.5.
    EXPECT_NEAR(a.NormalizedTime(0), 0.25f, Tolerance);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndUnscaledModeIgnoresTimeScale) {
    Animator& a = MakeSoldier();
    a.SetEnabled(false);
    // The trigger is stored even while the animator is disabled, and it fires on the first step
    // after enabling.
    a.SetTrigger("Shoot");
    Step(30);
    EXPECT_TRUE(a.IsInState("Idle"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);

    a.SetEnabled(true);
    a.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // With game time stopped, progress can only come from the unscaled clock.
    Time::SetTimeScale(0.0f);
    Step(1);
    EXPECT_TRUE(a.IsInState("Fire"));
    Step(15);
    EXPECT_NEAR(a.NormalizedTime(), 15 * Dt / 0.5f, Tolerance);
}
