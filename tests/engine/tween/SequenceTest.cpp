/*
 * Plays sequences on a stepped clock and checks where tweens, intervals and callbacks land on the
 * timeline and in which order the callbacks run. The fixture's linear tweens write plain floats
 * and its log collects names, so both can be compared after a known number of steps. Steps of 0.25
 * and 0.125 seconds add up without binary rounding, which lets a test stop exactly on a boundary.
 * A tween reads its start value when the timeline reaches it, so the initial values of the floats
 * are part of the arithmetic. Later tests cover killing, jumping, nesting and refused building
 * calls.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

class SequenceTest : public TweenFixture {
protected:
    // Starts away from zero so that a tween to 1 that has not begun (-1) can be told from one that
    // is half way (0).
    float third = -1.0f;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnother) {
    other = -1.0f; // untouched until the second tween starts
    Sequence s = Tweens::CreateSequence()
                     .Append(FloatTo(10.0f, 1.0f).OnStart(Log("first start")))
                     .Append(FloatTo(other, 1.0f, 1.0f).OnStart(Log("second start")))
                     .OnComplete(Log("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(other, -1.0f);
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (Calls{"first start", "second start"})); // the second starts at 1.0 exactly
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.0f); // read its start value (-1) at 1.0 and is half way
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_EQ(calls.back(), "done");
    EXPECT_FALSE(s.IsActive());
}

// Join shares the start of the last appended tween, 0.5, while Insert takes an absolute time. The
// latest end is 3.0, and the prepended second makes the duration 4.0, so each time noted in the
// chain is checked one second later.
TEST_F(SequenceTest, InsertJoinAndIntervalsPlaceTweensInTime) {
    Sequence s = Tweens::CreateSequence();
    s.AppendInterval(0.5f)
        .Append(FloatTo(10.0f, 1.0f))             // 0.5 .. 1.5
        .Join(FloatTo(other, 10.0f, 0.5f))        // 0.5 .. 1.0
        .Insert(2.0f, FloatTo(third, 1.0f, 1.0f)) // 2.0 .. 3.0
        .PrependInterval(1.0f);                   // everything one second later
    EXPECT_FLOAT_EQ(s.Duration(), 4.0f);
    Step(6, 0.25f); // 1.5
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    Step(1, 0.25f); // 1.75
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(other, 5.0f);
    Step(1, 0.25f); // 2.0
    EXPECT_FLOAT_EQ(other, 10.0f);
    Step(4, 0.25f); // 3.0
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(third, -1.0f);
    Step(2, 0.25f); // 3.5
    EXPECT_FLOAT_EQ(third, 0.0f);
    Step(2, 0.25f); // 4.0
    EXPECT_FLOAT_EQ(third, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependMovesEverythingBehindTheNewTween) {
    // The half-second tween takes 0 to 0.5 and pushes the one-second tween to 0.5 to 1.5. After a
    // full second the latter is therefore only half way, at 5.
    Sequence s = Tweens::CreateSequence().Append(FloatTo(10.0f, 1.0f)).Prepend(FloatTo(other, 10.0f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(SequenceTest, NestedTweenDelayShiftsItWithinTheSequence) {
    Sequence s = Tweens::CreateSequence()
                     .Insert(0.0f, FloatTo(10.0f, 1.0f).SetDelay(0.5f))
                     .Insert(0.0f, FloatTo(other, 10.0f, 0.5f));
    // The nested delay counts towards the length: 0.5 of delay plus 1.0 of tween outlasts the
    // other tween's 0.5, although both were inserted at 0.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

// A callback fires in the step that reaches or crosses its time, so the one at 0.6 waits for the
// step from 0.5 to 0.75. Inserting it does not move the end of the timeline, which is why the
// callback appended next still lands at 1.
TEST_F(SequenceTest, CallbacksRunOnceWhenTheirTimeIsReached) {
    Tweens::CreateSequence()
        .AppendCallback(Log("at 0"))
        .Append(FloatTo(10.0f, 1.0f))
        .InsertCallback(0.6f, Log("at 0.6"))
        .AppendCallback(Log("at 1"))
        .AppendInterval(0.5f)
        .OnComplete(Log("done"));
    Step(1, 0.25f);
    EXPECT_EQ(calls, Calls{"at 0"});
    Step(1, 0.25f);
    EXPECT_EQ(calls, Calls{"at 0"});
    Step(1, 0.25f);
    EXPECT_EQ(calls, (Calls{"at 0", "at 0.6"}));
    Step(1, 0.25f);
    EXPECT_EQ(calls, (Calls{"at 0", "at 0.6", "at 1"}));
    Step(2, 0.25f);
    EXPECT_EQ(calls, (Calls{"at 0", "at 0.6", "at 1", "done"}));
}

TEST_F(SequenceTest, OneLongFramePlaysEverythingPassedInOrder) {
    Tweens::CreateSequence()
        .Append(FloatTo(10.0f, 0.2f).OnComplete(Log("first done")))
        .AppendCallback(Log("between"))
        .Append(FloatTo(other, 10.0f, 0.2f).OnStart(Log("second start")).OnComplete(Log("second done")))
        .Append(FloatTo(third, 10.0f, 1.0f).OnStart(Log("third start")))
        .SetUpdate(TimeMode::Unscaled);
    // One step covers 0 to 0.9 while the parts meet at 0.2 and 0.4. Each part must finish before
    // the next starts, or the log order would differ and the third tween would not have run for
    // exactly 0.5 of its second.
    Step(1, 0.9f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_NEAR(third, 4.5f, 1e-4f); // started at 0.4 from -1, half way to 10
    EXPECT_EQ(calls, (Calls{"first done", "between", "second start", "second done", "third start"}));
}

// The start values read in the first loop are kept: loop two runs from 1 again, not from the 4
// where loop one ended. Nested callbacks run once per loop, then the step callback, and the
// completion callback only after the last loop.
TEST_F(SequenceTest, RestartLoopsRewindTheTimeline) {
    value = 1.0f;
    Tweens::CreateSequence()
        .Append(FloatTo(2.0f, 0.5f))
        .Append(FloatTo(4.0f, 0.5f).OnComplete(Log("second done")))
        .AppendCallback(Log("end"))
        .SetLoops(2)
        .OnStepComplete(Log("loop"))
        .OnComplete(Log("done"));
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(calls, (Calls{"second done", "end", "loop"}));
    Step(1, 0.25f); // the second loop starts over from the first tween's start
    EXPECT_FLOAT_EQ(value, 1.5f);
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(calls, (Calls{"second done", "end", "loop", "second done", "end", "loop", "done"}));
}

// The way back mirrors the timeline, so the second tween is undone before the first one moves.
// Half a second back is position 1.5 (other 5, value still 10), and 1.5 seconds back is position
// 0.5 (value 5).
TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence s = Tweens::CreateSequence()
                     .Append(FloatTo(10.0f, 1.0f))
                     .Append(FloatTo(other, 10.0f, 1.0f))
                     .SetLoops(2, LoopType::Yoyo);
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    Step(2, 0.25f); // 0.5 into the way back: the second tween half undone
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InfiniteSequenceRepeatsForever) {
    // A blinker: scale to a low value and back to a high one, forever.
    value = 1.0f;
    Sequence s =
        Tweens::CreateSequence().Append(FloatTo(0.5f, 0.25f)).Append(FloatTo(1.5f, 0.25f)).SetLoops(-1);
    Step(40, 0.125f); // ten loops
    // Forty steps make 5.0 seconds, the exact end of the tenth 0.5-second loop. The value rests at
    // that loop's end, 1.5, and the rewind to 1.0 shows only with the next step.
    EXPECT_FLOAT_EQ(value, 1.5f);
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(value, 0.75f); // from the first tween's start (1.0) towards 0.5 again
    EXPECT_EQ(s.CompletedLoops(), 10);
    EXPECT_TRUE(s.IsPlaying());
}

// The inner sequence takes the slot from 0.5 to 1.0 like a plain tween, so at 0.75 its own tween
// is half way. On the shared last step the inner callback runs before the parent's completion.
TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    Sequence inner =
        Tweens::CreateSequence().Append(FloatTo(other, 10.0f, 0.5f)).AppendCallback(Log("inner end"));
    Tweens::CreateSequence().Append(FloatTo(10.0f, 0.5f)).Append(inner).OnComplete(Log("outer end"));
    EXPECT_TRUE(inner.IsNested());
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 5.0f);
    Step(1, 0.25f);
    EXPECT_EQ(calls, (Calls{"inner end", "outer end"}));
}

TEST_F(SequenceTest, TimeScaleAndDelayOfTheSequence) {
    // The time scale speeds up the delay as well: 0.5 of delay and 1.0 of tween pass in 0.75 real
    // seconds, which is three steps.
    Sequence s = Tweens::CreateSequence().Append(FloatTo(10.0f, 1.0f)).SetDelay(0.5f).SetTimeScale(2.0f);
    Step(1, 0.25f); // 0.5 s of sequence time: still in its delay
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(1, 0.25f);
    EXPECT_FALSE(s.IsActive());
}

// A plain kill runs the parent's kill callback first and then the child's, but no completion
// callback. The value stays at 2.5, where the single step left it.
TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
    Tween child = FloatTo(10.0f, 1.0f).OnKill(Log("child kill")).OnComplete(Log("child complete"));
    Sequence s = Tweens::CreateSequence().Append(child).OnKill(Log("sequence kill"));
    Step(1, 0.25f);
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(calls, (Calls{"sequence kill", "child kill"}));
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(SequenceTest, CompletingTheSequenceFinishesEverythingInOrder) {
    Sequence s = Tweens::CreateSequence()
                     .Append(FloatTo(10.0f, 1.0f).OnComplete(Log("first")))
                     .AppendCallback(Log("between"))
                     .Append(FloatTo(other, 5.0f, 1.0f).OnComplete(Log("second")))
                     .OnComplete(Log("done"))
                     .OnKill(Log("kill"));
    Step(1, 0.25f);
    // Completing from 0.25 plays the remaining timeline as if time had passed, so the callback in
    // the middle is not skipped, and the kill callback comes last because the finished sequence is
    // removed.
    s.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_EQ(calls, (Calls{"first", "between", "second", "done", "kill"}));
}

TEST_F(SequenceTest, KillingANestedTweenTakesItOutAndTheRestPlaysOn) {
    Tween first = FloatTo(10.0f, 1.0f).OnKill(Log("first kill"));
    Sequence s =
        Tweens::CreateSequence().Append(first).Append(FloatTo(other, 10.0f, 1.0f)).OnComplete(Log("done"));
    Step(2, 0.25f);
    // The killed tween's slot stays on the timeline. The second tween still starts at 1.0 and is
    // half way at 1.5, instead of moving up to the moment of the kill.
    first.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(s.IsActive());
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f); // left where it was killed
    EXPECT_FLOAT_EQ(other, 5.0f);
    Step(2, 0.25f);
    EXPECT_EQ(calls, (Calls{"first kill", "done"}));
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsTheRest) {
    // The handle is declared first and captured by reference, because the callback needs the
    // finished sequence, which is assigned only after the chain has been built. The callback runs
    // during a later step, when the handle is set.
    Sequence s;
    s = Tweens::CreateSequence()
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback(Log("after"))
            .Append(FloatTo(10.0f, 1.0f))
            .OnKill(Log("kill"));
    Step(3, 0.25f);
    // Both callbacks sit at time 0, so the kill must take effect in the middle of a step: the
    // second callback and the tween after it do not run.
    EXPECT_EQ(calls, Calls{"kill"});
    EXPECT_FLOAT_EQ(value, 0.0f);
}

// A segmented bar keeps only its last step's segment in the sequence's kill callback, which
// also runs when a finished sequence is removed.
TEST_F(SequenceTest, KillCallbackRunsWhenAFinishedSequenceIsRemoved) {
    Sequence s = Tweens::CreateSequence();
    for (int i = 1; i <= 2; ++i) {
        s.Append(FloatTo(static_cast<float>(i), 0.25f)).AppendInterval(0.1f);
        // Setting the kill callback again replaces the one before, so only the text from the last
        // pass is logged.
        s.OnKill(Log("filled " + std::to_string(i)));
    }
    s.OnComplete(Log("task done"));
    Step(10, 0.1f);
    EXPECT_EQ(calls, (Calls{"task done", "filled 2"}));
}

TEST_F(SequenceTest, GotoBackwardsReplaysQuietlyAndRestartPlaysAgain) {
    Sequence s = Tweens::CreateSequence()
                     .Append(FloatTo(10.0f, 1.0f).OnComplete(Log("first done")))
                     .AppendCallback(Log("middle"))
                     .Append(FloatTo(other, 10.0f, 1.0f))
                     .SetAutoKill(AutoKill::No)
                     .OnComplete(Log("done"));
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_EQ(calls, (Calls{"first done", "middle"}));
    s.Goto(0.5f); // back: values follow, nothing is called again
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    EXPECT_EQ(calls, (Calls{"first done", "middle"}));
    s.Goto(1.25f); // forward again: the first end and the callback are crossed once more
    EXPECT_FLOAT_EQ(other, 2.5f);
    EXPECT_EQ(calls, (Calls{"first done", "middle", "first done", "middle"}));
    s.Play();
    Step(3, 0.25f);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(calls.back(), "done");

    calls.clear();
    s.Restart();
    // Restart puts the values back at once, before any step, and from there all callbacks count as
    // not yet crossed.
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 0.0f);
    Step(8, 0.25f);
    EXPECT_EQ(calls, (Calls{"first done", "middle", "done"}));
}

// With no length there is nothing to wait for: start and completion both run in the first step,
// not while the sequence is being built.
TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstStep) {
    Sequence s = Tweens::CreateSequence().OnStart(Log("start")).OnComplete(Log("done"));
    Step(1);
    EXPECT_EQ(calls, (Calls{"start", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensFollowTheirSequence) {
    Tween child = FloatTo(10.0f, 1.0f);
    Tweens::CreateSequence().Append(child);
    // Once nested, a tween's time belongs to its parent, so these three calls change nothing. Had
    // the jump to 0.9 worked, value would not be 5 after half a second. Changing the time scale
    // throws instead.
    child.Pause();
    child.Goto(0.9f);
    child.Restart();
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_THROW(child.SetTimeScale(2.0f), std::logic_error);
}

TEST_F(SequenceTest, BuildingMistakesAreContractErrors) {
    Tween started = FloatTo(10.0f, 1.0f);
    Sequence running = Tweens::CreateSequence().Append(FloatTo(other, 1.0f, 1.0f));
    // This step makes the first tween and the sequence count as started. Starting closes both: a
    // started tween cannot be nested, and a started sequence takes no more parts.
    Step(1);
    Sequence s = Tweens::CreateSequence();
    EXPECT_THROW(s.Append(started), std::logic_error);
    // An endless tween has no end, so nothing could be placed after it and the sequence would have
    // no duration.
    EXPECT_THROW(s.Append(FloatTo(third, 1.0f, 1.0f).SetLoops(-1)), std::logic_error);
    EXPECT_THROW(s.Append(s), std::logic_error);
    EXPECT_THROW(running.Append(FloatTo(third, 1.0f, 1.0f)), std::logic_error);
    EXPECT_THROW(running.AppendInterval(1.0f), std::logic_error);
    Tween nested = FloatTo(third, 1.0f, 1.0f);
    // The refused calls above leave the sequence usable, so this one succeeds and gives the tween
    // a parent. A second parent is then refused.
    s.Append(nested);
    EXPECT_THROW(Tweens::CreateSequence().Append(nested), std::logic_error);
    EXPECT_THROW(s.Insert(-1.0f, FloatTo(third, 1.0f, 1.0f)), std::logic_error);
    EXPECT_THROW(Tween(s).SetEase(Ease::Linear), std::logic_error);
}
