/*
 * Drives a small view through fades, immediate shows and hides, and timed closes, then reads the
 * outcome from the CanvasGroup's alpha and the owner's active flag. The fixture puts both
 * components on one object and leaves it inactive, so a test starts with the view closed. Frames
 * last 1/60 s here, which lets the tests place a check before, during or after a fade by counting
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/base/GameUIView.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class ProbeView final : public GameUIView<ProbeView> {};

class GameUIViewTest : public GameTest {
protected:
    GameUIViewTest() {
        SceneObject& object = TestScene().CreateObjectWith<RectTransform>("ProbeView", nullptr);
        group = &object.AddComponent<CanvasGroup>();
        view = &object.AddComponent<ProbeView>();
        view->canvasGroup = Handle<CanvasGroup>(group);
        // Deactivated last, once the view has its canvas group, so that Show has something to
        // open.
        object.SetActive(false);
    }
    bool IsOpen() const { return view->Owner().ActiveSelf(); }

    CanvasGroup* group = nullptr;
    ProbeView* view = nullptr;
};

} // namespace

TEST_F(GameUIViewTest, InactiveViewIsFoundAndShowAtOnceCallsBackBeforeReturning) {
    ASSERT_EQ(ProbeView::Instance(), view);
    bool called = false;
    view->Show(0, [&] {
        called = true;
        // Checked inside the callback: full opacity must be set before the call, not merely by the
        // time Show returns.
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(IsOpen());
}

TEST_F(GameUIViewTest, ShowFadesInThenCallsBack) {
    int calls = 0;
    view->Show(0.5f, [&] { ++calls; });
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Step(15); // 0.25 s
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_EQ(calls, 0);
    // 15 + 16 = 31 frames, one more than the 30 that 0.5 s takes, which leaves room for rounding
    // in the summed frame times.
    Step(16);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameUIViewTest, ShowDuringHideKillsTheFadeOutSoTheViewStaysOpen) {
    view->Show(0);
    view->Hide(0.5f);
    Step(10);
    view->Show(0.5f);
    // The new fade starts from 0, not from the alpha that the interrupted fade-out had reached.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // Long enough for both fades to end: a fade-out still running would have closed the view by
    // now.
    Step(60);
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(GameUIViewTest, HideDuringShowNeverCallsTheShowCallback) {
    int calls = 0;
    view->Show(0.5f, [&] { ++calls; });
    Step(5);
    view->Hide(0.3f);
    Step(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(GameUIViewTest, HideAtOnceDuringFadeInDeactivatesAtOnceAndLeavesAlpha) {
    view->Show(0.5f);
    Step(6);
    float alpha = group->Alpha();
    view->Hide(0);
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(group->Alpha(), alpha);
}

TEST_F(GameUIViewTest, SecondTimerCloseReplacesTheFirstAndShowCancelsIt) {
    view->Show(0);
    view->TimerClose(5);
    Step(60); // 1 s
    view->TimerClose(2);
    Step(119); // just under 2 s after the second call
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    Step(2); // the 0.2 s fade starts
    EXPECT_TRUE(IsOpen());
    // The fade takes 12 frames at 0.2 s, so 13 more are enough to end it and deactivate the view.
    Step(13);
    EXPECT_FALSE(IsOpen());

    view->Show(0);
    view->TimerClose(1);
    Step(30);
    view->Show(0); // cancels the pending close
    // 2 s, well past the 1 s close that was pending.
    Step(120);
    EXPECT_TRUE(IsOpen());
}

TEST_F(GameUIViewTest, ScreenChangesAreReportedOncePerOpenAndClose) {
    std::vector<std::string> lines;
    Subscription sub =
        ScreenLog::Changed().Subscribe([&](const std::string& line) { lines.push_back(line); });
    view->Show(0.2f);
    view->Show(0); // already open: no second line
    view->Hide(0.2f);
    Step(20);
    view->Hide(0); // already closed
    EXPECT_EQ(lines, (std::vector<std::string>{"view ProbeView shown", "view ProbeView hidden"}));
}

TEST_F(GameUIViewTest, MissingCanvasGroupIsAnAuthoringError) {
    view->canvasGroup = {};
    EXPECT_THROW(view->Show(0.3f), InspectorInitializationException);
}
