/*
 * Exercises a bar built from segments, over which a value from 0 to 1 is spread from first to
 * last. The position is the value times the segment count: its whole part gives the full segments
 * and its fraction fills the next one. Setting a value alone shows it at once; adding a duration
 * stores the value immediately and moves the fills over the following steps, with callbacks on the
 * way. The fixture owns the log of those callbacks and reads the fills back from bar->subSliders.
 * Steps run at 60 per second.
 */
#include "game/core/ui/layout/SliderOfSubSliders.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/ui/layout/SubSlider.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;
using Modules::Gameplay::Common::Scripts::UI::SliderOfSubSliders;

namespace {

constexpr const char* SegmentTemplate = "SubSliderTemplate";

class SliderOfSubSlidersTest : public ui_test::UITest {
protected:
    SliderOfSubSlidersTest() {
        // The template has the same make-up as the segments from AddSegment, a SubSlider whose
        // fill is an Image on its own object, so generated and hand-made segments can be read
        // alike.
        sceneManager.RegisterTemplateWith<RectTransform>(SegmentTemplate, [](SceneObject& root) {
            SubSlider& segment = root.AddComponent<SubSlider>();
            segment.fill = Handle<Image>(&root.AddComponent<Image>());
        });
    }

    // A bar whose container holds `segments` segments, woken with them collected.
    SliderOfSubSliders& MakeBar(int segments) {
        // The bar stays inactive until its container, template name and segments are in place,
        // since it collects the container's children when it is activated.
        bar = &MakeInactive<SliderOfSubSliders>("Bar");
        container = &Make<HorizontalLayoutGroup>("Container", &bar->Owner());
        bar->containerOfSubSliders = Handle<HorizontalLayoutGroup>(container);
        bar->subSliderRef = SegmentTemplate;
        for (int i = 0; i < segments; ++i)
            AddSegment("Segment" + std::to_string(i));
        Activate(*bar);
        return *bar;
    }

    // Needs container to be set already. The fill starts at 0, so that a segment the bar has not
    // touched compares as empty.
    SubSlider& AddSegment(const std::string& name) {
        SubSlider& segment = Make<SubSlider>(name, &container->Owner());
        segment.fill = Handle<Image>(&segment.Owner().AddComponent<Image>());
        segment.SetValue(0.0f);
        return segment;
    }

    std::vector<float> Fills() const {
        std::vector<float> fills;
        for (const Handle<SubSlider>& segment : bar->subSliders)
            fills.push_back(segment.Get()->Value());
        return fills;
    }

    // The sizes are asserted first so that the loop cannot index past the end of expected. A
    // failed ASSERT_EQ leaves this helper only; the calling test goes on.
    void ExpectFills(const std::vector<float>& expected) const {
        const std::vector<float> fills = Fills();
        ASSERT_EQ(fills.size(), expected.size());
        for (std::size_t i = 0; i < fills.size(); ++i)
            EXPECT_NEAR(fills[i], expected[i], 1e-4f) << "segment " << i;
    }

    // Compares addresses, as several segments often have the same fill. A segment that the current
    // bar does not hold gives -1 and would show up in calls as "start -1".
    int IndexOf(const SubSlider& segment) const {
        for (std::size_t i = 0; i < bar->subSliders.size(); ++i)
            if (bar->subSliders[i].Get() == &segment) return static_cast<int>(i);
        return -1;
    }

    // Records the animated fill's callbacks as "start 1", "filled 1", "done".
    void RecordCallbacks() {
        // The callbacks look up bar when they run, not when they are registered, so the indices
        // refer to the bar the fixture holds at that moment. Entries are only ever appended here;
        // a test that goes through several bars has to clear calls itself.
        bar->OnSubSliderStartedFill(
               [this](SubSlider& s) { calls.push_back("start " + std::to_string(IndexOf(s))); })
            .OnSubSliderFilled(
                [this](SubSlider& s) { calls.push_back("filled " + std::to_string(IndexOf(s))); })
            .OnFillTaskCompleted([this] { calls.push_back("done"); });
    }

    SliderOfSubSliders* bar = nullptr;
    HorizontalLayoutGroup* container = nullptr;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(SliderOfSubSlidersTest, ImmediateValueFillsWholeSegmentsThenTheFraction) {
    struct Case {
        int segments;
        float value;
        float storedValue;
        float position;
        std::vector<float> fills;
    };
    // For 0.3 on five segments the position is 0.3 x 5 = 1.5: one full segment and half of the
    // second. SetValue returns this position, while Value() keeps the share of the whole bar. An
    // excessive 2.0 is stored as 1.0 and returns 3.0 on three segments.
    const Case cases[] = {
        {5, 0.3f, 0.3f, 1.5f, {1, 0.5f, 0, 0, 0}}, {4, 0.6f, 0.6f, 2.4f, {1, 1, 0.4f, 0}},
        {4, 1.0f, 1.0f, 4.0f, {1, 1, 1, 1}},       {4, 0.0f, 0.0f, 0.0f, {0, 0, 0, 0}},
        {3, 2.0f, 1.0f, 3.0f, {1, 1, 1}},  // clamped
        {3, -0.5f, 0.0f, 0.0f, {0, 0, 0}}, // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.segments << " segments, value " << c.value);
        MakeBar(c.segments);
        EXPECT_EQ(bar->NumberOfSubSliders(), c.segments);
        EXPECT_NEAR(bar->SetValue(c.value), c.position, 1e-4f);
        EXPECT_FLOAT_EQ(bar->Value(), c.storedValue);
        ExpectFills(c.fills);
    }
}

TEST_F(SliderOfSubSlidersTest, ABarWithoutSegmentsRefusesAnImmediateValueAndIgnoresAnAnimatedOne) {
    MakeBar(0);
    try {
        bar->SetValue(0.5f);
        ADD_FAILURE() << "no exception";
    } catch (const GameLogicException& e) {
        EXPECT_STREQ(e.what(), "Setting value to SliderOfSubSlider that has no sub sliders");
    }
    // With no segment to animate, the call still returns the bar for chaining but stores nothing.
    // The steps after it would give a sequence, had one been started, time to act on the empty
    // list.
    EXPECT_EQ(&bar->SetValue(0.5f, 1.0f), bar);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    Step(120);
}

TEST_F(SliderOfSubSlidersTest, ANegativeFillDurationIsRefusedAndChangesNothing) {
    // The empty bar is tried as well because it ignores an animated value with a valid duration:
    // the duration has to be checked before that case is let through.
    for (int segments : {0, 4}) {
        SCOPED_TRACE(segments);
        MakeBar(segments);
        try {
            bar->SetValue(0.5f, -1.0f);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "eachFillDuration for SliderOfSubSliders can't be negative");
        }
        EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    }
}

TEST_F(SliderOfSubSlidersTest, CrossingSegmentsFillsThemOneAfterTheOtherWithAnIntervalAfterEach) {
    MakeBar(4);
    // On four segments 0.25 is position 1 and 0.75 is position 3, so only segments 1 and 2
    // animate. Segment 1 fills until 1.0 s, the interval lasts until 1.5 s, segment 2 fills until
    // 2.5 s and the last interval ends at 3.0 s.
    bar->SetValue(0.25f);
    bar->SetIntervalBetweenSubSliders(0.5f);
    RecordCallbacks();
    bar->SetValue(0.75f, 1.0f);
    // The target is stored at once, before any step has moved a fill.
    EXPECT_FLOAT_EQ(bar->Value(), 0.75f);

    Step(30); // 0.5 s: segment 1 half way
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1"}));
    EXPECT_GT(Fills()[1], 0.0f);
    EXPECT_LT(Fills()[1], 1.0f);
    Step(45); // 1.25 s: segment 1 full, in the interval
    ExpectFills({1, 1, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "filled 1"}));
    Step(60); // 2.25 s: segment 2 filling
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "filled 1", "start 2"}));
    Step(60); // 3.25 s: past the last interval
    ExpectFills({1, 1, 1, 0});
    // The sequence going away reports its last segment once more.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"start 1", "filled 1", "start 2", "filled 2", "done", "filled 2"}));
    Step(60);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(SliderOfSubSlidersTest, AChangeWithinASegmentAnimatesItToItsFraction) {
    MakeBar(5);
    bar->SetValue(0.3f);
    RecordCallbacks();
    // The position goes from 0.3 x 5 = 1.5 to 0.36 x 5 = 1.8, so segment 1 moves from 0.5 to 0.8.
    // It is reported as filled on reaching its target, although it is not full.
    bar->SetValue(0.36f, 0.5f);
    Step(40);
    ExpectFills({1, 0.8f, 0, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "filled 1", "done", "filled 1"}));
}

TEST_F(SliderOfSubSlidersTest, AnAnimatedFillEndsShowingTheStoredValue) {
    struct Case {
        const char* name;
        float from;
        float to;
        std::vector<float> fills;
    };
    // The expected fills follow from the target alone, whatever the start: 0.6 x 4 = 2.4 leaves
    // two full segments and 0.4, and 0.3 x 4 = 1.2 leaves one and 0.2.
    const Case cases[] = {
        {"up by whole segments", 0.25f, 0.75f, {1, 1, 1, 0}},
        {"up into a segment", 0.25f, 0.6f, {1, 1, 0.4f, 0}},
        {"up to full", 0.5f, 1.0f, {1, 1, 1, 1}},
        {"down by a whole segment", 0.5f, 0.25f, {1, 0, 0, 0}},
        {"down into a segment", 0.75f, 0.3f, {1, 0.2f, 0, 0}},
        {"down to empty", 1.0f, 0.0f, {0, 0, 0, 0}},
        {"down within a segment", 0.7f, 0.6f, {1, 1, 0.4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBar(4);
        bar->SetValue(c.from);
        bar->SetIntervalBetweenSubSliders(0.1f);
        bar->SetValue(c.to, 0.2f);
        // The longest case empties four segments at 0.2 s plus an interval of 0.1 s each, 1.2 s or
        // 72 steps, so 120 steps see every case finish.
        Step(120);
        EXPECT_FLOAT_EQ(bar->Value(), c.to);
        ExpectFills(c.fills);
        // The immediate form agrees with what the animation left.
        bar->SetValue(bar->Value());
        ExpectFills(c.fills);
    }
}

TEST_F(SliderOfSubSlidersTest, AFullBarCanBeAnimatedAgainWithoutReachingPastItsLastSegment) {
    for (int segments : {2, 3, 4, 8}) {
        SCOPED_TRACE(segments);
        MakeBar(segments);
        // A full bar has a position equal to its segment count, one past the last index: 1.0 x 4 =
        // 4, where the last segment is 3. The animated fill must settle on that last segment
        // instead.
        bar->SetValue(1.0f);
        // Drops the entries of the previous bar, which front() would otherwise return.
        calls.clear();
        RecordCallbacks();
        bar->SetValue(1.0f, 0.1f);
        Step(60);
        EXPECT_EQ(calls.front(), "start " + std::to_string(segments - 1));
        EXPECT_EQ(calls.back(), "filled " + std::to_string(segments - 1));
        ExpectFills(std::vector<float>(static_cast<std::size_t>(segments), 1.0f));
    }
}

TEST_F(SliderOfSubSlidersTest, ANewAnimatedFillKillsTheRunningOneAndStartsFromTheStoredValue) {
    MakeBar(4);
    RecordCallbacks();
    // Going from 0 to 0.5 covers segments 0 and 1. This is why killing the fill reports segment 1,
    // even though only segment 0 has started by then.
    bar->SetValue(0.5f, 1.0f);
    Step(30); // segment 0 half full
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0"}));

    // The new fill starts from the stored 0.5, position 2, and not from the half-full segment 0 on
    // screen, so the next segment to start is 2.
    bar->SetValue(1.0f, 1.0f);
    // The killed sequence reported its last step's segment; the stored 0.5 shows at once.
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0", "filled 1"}));
    ExpectFills({1, 1, 0, 0});

    Step(240);
    ExpectFills({1, 1, 1, 1});
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0", "filled 1", "start 2", "filled 2", "start 3",
                                               "filled 3", "done", "filled 3"}));
}

TEST_F(SliderOfSubSlidersTest, DestroyingTheBarMidFillCallsNothingMore) {
    MakeBar(4);
    RecordCallbacks();
    bar->SetValue(1.0f, 1.0f);
    Step(10);
    // A replaced fill reports its last segment, but a destroyed bar must report nothing on its way
    // out. The fixture's bar pointer must not be used after this; the rest of the test reads calls
    // only.
    bar->Owner().Destroy();
    Step(300);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 0"}));
}

TEST_F(SliderOfSubSlidersTest, CollectingSkipsAndReportsAChildWithoutASegment) {
    bar = &MakeInactive<SliderOfSubSliders>("Bar");
    container = &Make<HorizontalLayoutGroup>("Container", &bar->Owner());
    bar->containerOfSubSliders = Handle<HorizontalLayoutGroup>(container);
    AddSegment("A");
    MakeRect("Spacer", &container->Owner());
    AddSegment("B");
    Activate(*bar);

    EXPECT_EQ(bar->NumberOfSubSliders(), 2);
    EXPECT_TRUE(logCapture.Contains(
        LogLevel::Warning,
        "There is a child in sub sliders' container that has no SubSlider component attached to it. "
        "Unintended UI layout may be noticed.Object path: /Canvas/Bar/Container/Spacer"));
    // The spacer takes no share of the value: two segments give 0.5 x 2 = 1, where three would
    // give 1.5.
    EXPECT_FLOAT_EQ(bar->SetValue(0.5f), 1.0f);
    ExpectFills({1, 0});
}

TEST_F(SliderOfSubSlidersTest, AGeneratingBarCollectsNothingWhenCreatedAndGeneratesCopiesOfItsTemplate) {
    bar = &MakeInactive<SliderOfSubSliders>("Bar");
    container = &Make<HorizontalLayoutGroup>("Container", &bar->Owner());
    bar->containerOfSubSliders = Handle<HorizontalLayoutGroup>(container);
    bar->shouldGenerateSubSliderAtRuntime = true;
    bar->subSliderRef = SegmentTemplate;
    // This child is there to be passed over: with the generating flag set, waking must leave
    // subSliders empty although the container has a segment.
    AddSegment("Authored");
    Activate(*bar);
    EXPECT_EQ(bar->NumberOfSubSliders(), 0);

    bar->GenerateSubSliders(3);
    EXPECT_EQ(bar->NumberOfSubSliders(), 3);
    // Three children and not four: the authored segment is gone from the container too, not merely
    // left out of the list.
    EXPECT_EQ(container->GetTransform().ChildCount(), 3);
    EXPECT_NEAR(bar->SetValue(0.5f), 1.5f, 1e-4f);
    ExpectFills({1, 0.5f, 0});

    bar->GenerateSubSliders(2); // replaces the copies
    Step(1);
    EXPECT_EQ(bar->NumberOfSubSliders(), 2);
    EXPECT_EQ(container->GetTransform().ChildCount(), 2);
    EXPECT_NEAR(bar->SetValue(0.5f), 1.0f, 1e-4f);
}

TEST_F(SliderOfSubSlidersTest, GeneratingNeedsATemplateAndAPositiveCount) {
    MakeBar(2);
    for (int count : {0, -3}) {
        try {
            bar->GenerateSubSliders(count);
            ADD_FAILURE() << "no exception for " << count;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Arguments 'numberOfSubSliders' should be greater from zero.");
        }
    }
    // The count passed next is valid, so the exception comes from the empty template name. The two
    // segments collected on waking must outlast every refused call, which means that nothing may
    // be removed before the arguments are checked.
    bar->subSliderRef.clear();
    EXPECT_THROW(bar->GenerateSubSliders(3), InspectorInitializationException);
    EXPECT_EQ(bar->NumberOfSubSliders(), 2);
}

TEST_F(SliderOfSubSlidersTest, EditorHooksApplyTheSpacingAndShowTheValue) {
    MakeBar(4);
    // Writing the fields directly goes round SetValue, so the container and the fills are out of
    // step until OnValidate applies them. It also raises a negative spacing to 0.
    bar->spacing = -5.0f;
    bar->currentFillValue = 0.5f;
    bar->OnValidate();
    EXPECT_FLOAT_EQ(bar->spacing, 0.0f);
    EXPECT_FLOAT_EQ(container->Spacing(), 0.0f);
    ExpectFills({1, 1, 0, 0});

    bar->spacing = 8.0f;
    // Reset takes the value back to 0 but keeps the spacing and applies it to the container.
    bar->Reset();
    EXPECT_FLOAT_EQ(container->Spacing(), 8.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    ExpectFills({0, 0, 0, 0});
}
