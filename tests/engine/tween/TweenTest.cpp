/*
 * Drives tweens frame by frame and checks the values they write, the callbacks they log and the
 * state of their handles. A test usually builds a tween over the fixture's value or other,
 * advances it with Step(frames, seconds per frame) and compares the result with one worked out by
 * hand. Many steps are a quarter of a second, which a float holds exactly, so a tween lands right
 * on the end of a loop and not just beside it. FloatTo tweens move linearly unless a test sets
 * another ease, which is why half of the way from 0 to 10 reads 5.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Math.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

class TweenTest : public TweenFixture {};

using Calls = std::vector<std::string>;

} // namespace

// Values

TEST_F(TweenTest, ValueFollowsItsEaseAtKnownTimes) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InCubic, Ease::OutBack, Ease::OutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Each ease starts again from 2 and covers a distance of 10, so Linear expects 4.5 after
        // the first quarter. The start differs from zero so that a tween that ignored it would
        // fail.
        value = 2.0f;
        Tween t = FloatTo(12.0f, 1.0f).SetEase(ease);
        for (int i = 1; i <= 4; ++i) {
            Step(1, 0.25f);
            EXPECT_NEAR(value, 2.0f + 10.0f * EvaluateEase(ease, 0.25f * i), 1e-4f) << i;
        }
        // The fourth step reaches the full second, and a finished tween is killed by default, so
        // its handle goes inactive.
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // Built without FloatTo, whose tweens are linear. At half time OutQuad gives 1 - 0.5 * 0.5 =
    // 0.75, hence 7.5 where a linear tween would show 5.
    Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
    Step(2, 0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, TweensEveryValueType) {
    Vector2 v2;
    Vector3 v3;
    Color color = Color::Clear();
    int count = 0;
    int big = 0;
    Quaternion rotation = Quaternion::Identity();
    // With linear easing, the expected values below are plain fractions of the end value.
    auto linear = [](Tween t) { t.SetEase(Ease::Linear); };
    // The getters and setters capture locals by reference. The steps below add up to the full
    // second, so the tweens end before those locals go out of scope.
    linear(Tweens::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{10, -20}, 1.0f));
    linear(Tweens::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{10, 20, 30}, 1.0f));
    linear(Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1.0f));
    linear(Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f));
    linear(Tweens::To<int>([&] { return big; }, [&](int v) { big = v; }, 123456789, 1.0f));
    linear(Tweens::To<Quaternion>([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
                                  Quaternion::Euler(0, 90, 0), 1.0f));

    Step(1, 0.25f);
    EXPECT_EQ(count, 3); // 2.5 rounds away from zero
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(v2.x, 5.0f);
    EXPECT_FLOAT_EQ(v2.y, -10.0f);
    EXPECT_EQ(v3, (Vector3{5, 10, 15}));
    EXPECT_EQ(color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(count, 5);
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0, 45, 0)), 0.01f);
    Step(2, 0.25f);
    // A float has 24 significant bits and would turn this number into 123456792, so an int tween
    // can't simply pass its end value through float.
    EXPECT_EQ(big, 123456789); // exact, beyond what a float holds
    EXPECT_LT(Quaternion::Angle(rotation, Quaternion::Euler(0, 90, 0)), 0.01f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
    FloatTo(10.0f, 1.0f).SetDelay(0.5f).OnStart(Log("start"));
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(calls.empty());
    value = 4.0f; // changed by someone else during the delay
    // This step uses up the delay exactly, leaving no time for the tween itself. It starts, reads
    // 4 as its start value and still shows 4; half a second later it is at 4 + (10 - 4) * 0.5 = 7.
    Step(1, 0.25f);
    EXPECT_EQ(calls, Calls{"start"});
    EXPECT_FLOAT_EQ(value, 4.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, DelayCarriesTheRestOfTheFrameIntoTheTween) {
    FloatTo(10.0f, 1.0f).SetDelay(0.3f);
    Step(1, 0.2f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(1, 0.2f); // 0.1 s of this frame is past the delay
    EXPECT_NEAR(value, 1.0f, 1e-4f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 5.0f;
    // The end is 5 + 3 = 8, so half time shows 6.5. Taken as an absolute end, 3 would make the
    // value fall.
    FloatTo(3.0f, 1.0f).SetRelative();
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 6.5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 8.0f);
}

TEST_F(TweenTest, FromSetsTheStartAtOnce) {
    value = 2.0f;
    // Without an argument, From swaps the ends: the given 10 becomes the start and the current 2
    // becomes the end. The start is written during the call, before any frame runs.
    FloatTo(10.0f, 1.0f).From(); // from 10 back to 2
    EXPECT_FLOAT_EQ(value, 10.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);

    FloatTo(other, 10.0f, 1.0f).From(4.0f); // from 4 to 10
    EXPECT_FLOAT_EQ(other, 4.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(other, 7.0f);

    // The start value must have the tween's own type; a Vector3 on a float tween is a contract
    // error.
    EXPECT_THROW(FloatTo(1.0f, 1.0f).From(Vector3{}), std::logic_error);
}

// Loops

TEST_F(TweenTest, RestartLoopsJumpBackAndReportEachLoop) {
    Tween t = FloatTo(10.0f, 1.0f).SetLoops(3).OnStepComplete(Log("step")).OnComplete(Log("complete"));
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Four quarter steps make one loop. The boundary belongs to the loop that ends, so the value
    // reads 10 here and not the 0 that the next loop starts from.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f); // a loop's end shows its end value
    EXPECT_EQ(t.CompletedLoops(), 1);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(7, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(CountOf("step"), 3);
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, YoyoLoopsPlayEveryOtherLoopBackwards) {
    FloatTo(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutQuad).OnComplete(Log("complete"));
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The way back retraces the curve: a quarter into it is where the way out was at three quarters.
    Step(1, 0.25f);
    // OutQuad at 0.75 is 0.9375, so the value is 9.375. Easing the way back afresh from 10 would
    // give 5.625 instead.
    EXPECT_FLOAT_EQ(value, 10.0f * EvaluateEase(Ease::OutQuad, 0.75f));
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(calls, Calls{"complete"});
}

TEST_F(TweenTest, IncrementalLoopsContinueFromTheLastEnd) {
    value = 1.0f;
    // Each loop adds the first loop's distance, 3 - 1 = 2, so the loops run 1 to 3, 3 to 5 and 5
    // to 7.
    FloatTo(3.0f, 1.0f).SetLoops(3, LoopType::Incremental);
    Step(6, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f); // 1.5 loops of +2
    Step(6, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteAndCannotBeCompleted) {
    Tween t = FloatTo(10.0f, 1.0f).SetLoops(-1).OnStepComplete(Log("step")).OnComplete(Log("complete"));
    // 101 steps are 25.25 seconds: 25 whole loops and a quarter of the next, which puts the value
    // at 2.5.
    Step(101, 0.25f);
    EXPECT_EQ(CountOf("step"), 25);
    EXPECT_EQ(t.CompletedLoops(), 25);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // An endless tween has no end to jump to, so Complete leaves it playing and its value
    // untouched.
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Kill(Complete::Yes); // nothing to complete: killed where it is
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(CountOf("complete"), 0);
}

TEST_F(TweenTest, OneLongFrameCrossesSeveralLoops) {
    FloatTo(10.0f, 1.0f).SetLoops(3).SetUpdate(TimeMode::Unscaled).OnStepComplete(Log("step"));
    // 2.5 seconds end two loops and reach the middle of the third within one frame. OnStepComplete
    // runs once for each loop that ended, not once per frame.
    Step(1, 2.5f);
    EXPECT_EQ(CountOf("step"), 2);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

// Callbacks

TEST_F(TweenTest, CallbacksRunInOrder) {
    FloatTo(10.0f, 0.5f)
        .SetLoops(2)
        .OnStart(Log("start"))
        .OnUpdate(Log("update"))
        .OnStepComplete(Log("step"))
        .OnComplete(Log("complete"))
        .OnKill(Log("kill"));
    // Each loop takes two frames. In a frame the update comes first, then the loop's end, and
    // after the last loop complete and kill. The tween is gone after the fourth frame, so the
    // fifth adds nothing to the log.
    Step(5, 0.25f);
    EXPECT_EQ(calls,
              (Calls{"start", "update", "update", "step", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, SettingACallbackReplacesTheLastOne) {
    FloatTo(10.0f, 1.0f).OnComplete(Log("first")).OnComplete(Log("second"));
    Step(4, 0.25f);
    EXPECT_EQ(calls, Calls{"second"});
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> action;
        float expected;
        Calls expectedCalls;
    };
    // Each action runs halfway, at value 5. A plain Kill keeps that value and skips OnComplete,
    // while both ways of completing write the end value and run OnComplete before OnKill.
    const Case cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, 5.0f, {"kill"}},
        {"Complete", [](Tween& t) { t.Complete(); }, 10.0f, {"complete", "kill"}},
        {"Kill(Complete::Yes)", [](Tween& t) { t.Kill(Complete::Yes); }, 10.0f, {"complete", "kill"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        value = 0.0f;
        Tween t = FloatTo(10.0f, 1.0f).OnComplete(Log("complete")).OnKill(Log("kill"));
        Step(2, 0.25f);
        c.action(t);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_FALSE(t.IsActive());
        // Enough time for the tween to have finished by itself, which shows that neither the value
        // nor the log changes once it has ended.
        Step(4, 0.25f);
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST_F(TweenTest, HandleIsSafeAfterItsTweenEnded) {
    Tween t = FloatTo(10.0f, 0.5f).OnKill(Log("kill"));
    Step(2, 0.25f);
    ASSERT_FALSE(t.IsActive());
    // Calls on an ended tween do nothing, and setters still return a handle that can be chained.
    // The log must stay at one "kill", without the "late" callback set here.
    t.Kill();
    t.Complete();
    t.Pause();
    t.Play();
    t.Restart();
    t.Goto(0.1f);
    t.SetEase(Ease::Linear).SetDelay(1.0f).OnComplete(Log("late"));
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0.0f);
    EXPECT_EQ(calls, Calls{"kill"});

    // The freed slot is reused; the old handle must not reach the new tween.
    Step(1);
    Tween u = FloatTo(other, 10.0f, 1.0f);
    EXPECT_EQ(u.Id().slot, t.Id().slot);
    // Both handles name the same slot, so the slot number alone can't tell their tweens apart. If
    // it were the only check, this call would kill u.
    t.Kill();
    EXPECT_TRUE(u.IsActive());
    Tween none;
    none.Kill();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenStaysAndCanRestart) {
    // With AutoKill::No, reaching the end runs OnComplete but not OnKill. The tween stays active,
    // though not playing, until Kill is called explicitly.
    Tween t = FloatTo(10.0f, 1.0f).SetAutoKill(AutoKill::No).OnComplete(Log("complete")).OnKill(Log("kill"));
    Step(4, 0.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(calls, Calls{"complete"});
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(2, 0.25f);
    EXPECT_EQ(calls, (Calls{"complete", "complete"}));
    t.Kill();
    EXPECT_EQ(calls.back(), "kill");
}

TEST_F(TweenTest, RestartWaitsForTheDelayAgain) {
    Tween t = FloatTo(10.0f, 1.0f).SetDelay(0.5f).OnStart(Log("start"));
    // Half of this second goes to the delay and half to the tween, so the value is 5. After
    // Restart the same second has to pass again to get there.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, Calls{"start"}); // OnStart runs once
}

TEST_F(TweenTest, PauseAndPlay) {
    Tween t = FloatTo(10.0f, 1.0f);
    Step(1, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t.Play();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, GotoJumpsAndPausesUnlessAskedToPlay) {
    Tween t = FloatTo(10.0f, 1.0f).OnComplete(Log("complete"));
    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_FALSE(t.IsPlaying());
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // Goto takes effect without a frame. With AndPlay::Yes the tween runs on from 0.25 s, so one
    // more quarter brings it to 5.
    t.Goto(0.25f, AndPlay::Yes);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // A time past the end stops at the end value and counts as completion: OnComplete runs and the
    // tween is killed.
    t.Goto(5.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, Calls{"complete"});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ZeroDurationFinishesOnItsFirstStep) {
    FloatTo(10.0f, 0.0f).OnComplete(Log("complete"));
    // Even with no duration, the end value isn't written when the tween is created but on its
    // first frame.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, Calls{"complete"});
}

// Time

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    frameLoop.SetTimeScale(0.0f);
    FloatTo(10.0f, 1.0f);
    FloatTo(other, 10.0f, 1.0f).SetUpdate(TimeMode::Unscaled);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 5.0f);
    frameLoop.SetTimeScale(2.0f);
    // At time scale 2 the frame gives the scaled tween 0.25 s, its first progress, while the
    // unscaled one goes from 0.5 s to 0.625 s.
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(other, 6.25f);
}

TEST_F(TweenTest, TimeScalesOfTheTweenAndTheManagerMultiply) {
    FloatTo(10.0f, 1.0f).SetTimeScale(2.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    tweens.SetTimeScale(0.5f);
    // The first frame advanced 0.25 * 2 = 0.5 s. Now the manager's scale halves that to 0.25 s,
    // for 0.75 s in all and a value of 7.5.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_THROW(FloatTo(other, 1.0f, 1.0f).SetTimeScale(-1.0f), std::logic_error);
}

// Changes during callbacks

TEST_F(TweenTest, KillingItselfInACallbackStopsAtOnce) {
    // Declared before the tween is created because the callback captures the handle by reference
    // and uses it on later frames.
    Tween t;
    t = FloatTo(10.0f, 1.0f).OnUpdate([&] {
        calls.push_back("update");
        if (value >= 5.0f) t.Kill();
    });
    t.OnComplete(Log("complete"));
    // The second update sees exactly 5 and kills the tween. The two frames left must add neither
    // an update nor a completion.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, (Calls{"update", "update"}));
}

TEST_F(TweenTest, KillingAnotherTweenInACallbackIsSafe) {
    Tween later;
    // The callback refers to the variable, which gets its tween on the next line. This tween was
    // created first and updates first; on the second frame it kills an ended tween, which has no
    // further effect.
    FloatTo(10.0f, 1.0f).OnUpdate([&] { later.Kill(); });
    later = FloatTo(other, 10.0f, 1.0f).OnKill(Log("later killed"));
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.0f); // killed before its turn in the first frame
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, Calls{"later killed"});
}

TEST_F(TweenTest, TweenCreatedInACallbackStartsOnTheNextFrame) {
    FloatTo(10.0f, 0.5f).OnComplete([&] { FloatTo(other, 10.0f, 1.0f); });
    // The first tween completes on the second frame and creates the other one there. That frame
    // gives the new tween no time, so its first quarter comes with the next Step.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(other, 2.5f);
}

TEST_F(TweenTest, ThrowingCallbackIsReportedAndKillsOnlyItsTween) {
    int updates = 0;
    Tween bad = FloatTo(10.0f, 1.0f).SetId("boom").OnUpdate([&] {
        // The setter runs before OnUpdate, so the value has already reached 5 when the second
        // update throws.
        if (++updates == 2) throw std::runtime_error("broken view");
    });
    bad.OnComplete(Log("bad complete")).OnKill(Log("bad kill"));
    FloatTo(other, 10.0f, 1.0f).OnComplete(Log("good complete"));
    Step(4, 0.25f);
    ExpectReportedExceptions(1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Tween \"boom\""));
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "broken view"));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    // A tween ended by an exception runs neither OnComplete nor OnKill, and the other tween still
    // plays to its end in the same frames.
    EXPECT_EQ(calls, Calls{"good complete"});
}

TEST_F(TweenTest, ThrowingSetterIsReportedAndKillsItsTween) {
    Tween t = Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("no setter"); },
                                1.0f, 1.0f)
                  .OnKill(Log("kill"));
    // Two frames but a single report: the first failed write kills the tween, so the setter isn't
    // called again.
    Step(2);
    ExpectReportedExceptions(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(calls.empty());
}

// Contract

TEST_F(TweenTest, BrokenSettingsAreContractErrors) {
    EXPECT_THROW(FloatTo(1.0f, -1.0f), std::logic_error);
    EXPECT_THROW(Tweens::To<float>([] { return 0.0f; }, nullptr, 1.0f, 1.0f), std::logic_error);
    // -1 means endless, so -2 is the first count that is refused.
    EXPECT_THROW(FloatTo(1.0f, 1.0f).SetLoops(-2), std::logic_error);
    EXPECT_THROW(FloatTo(1.0f, 1.0f).SetDelay(-0.5f), std::logic_error);
    Tween started = FloatTo(other, 1.0f, 1.0f);
    // After its first frame a tween has fixed its start value and timing, so the settings that
    // feed into them are refused from then on.
    Step(1);
    EXPECT_THROW(started.SetDelay(1.0f), std::logic_error);
    EXPECT_THROW(started.SetLoops(2), std::logic_error);
    EXPECT_THROW(started.SetRelative(), std::logic_error);
    EXPECT_THROW(started.From(), std::logic_error);
}
