/*
 * Checks the tween shortcuts for UI widgets by stepping them partway and reading the widget's own
 * properties back. Each shortcut ties its tween to the widget it changes, so tests can find, kill
 * or complete tweens by the widget's address without keeping a handle. That is also how one
 * animation takes over from another: the running tween is killed or completed first, and the next
 * one starts from what the widget then shows.
 */
#include "engine/tween/UiTweens.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

class UiTweensTest : public TweenFixture {
protected:
    SceneObject& NewUiObject(const std::string& name) {
        // The object is created with a RectTransform as its transform, which
        // GetTransformAs<RectTransform> in the position test relies on.
        return TestScene().CreateObjectWith<RectTransform>(name, nullptr);
    }
    template <class T> T& Make(const std::string& name) { return NewUiObject(name).AddComponent<T>(); }
};

} // namespace

TEST_F(UiTweensTest, AnchoredPositionAndSizeDelta) {
    RectTransform& rect = NewUiObject("Panel").GetTransformAs<RectTransform>();
    rect.SetAnchoredPosition({10, 0});
    Tweens::AnchorPos(rect, {110, 50}, 1.0f).SetEase(Ease::Linear);
    Tweens::SizeDelta(rect, {300, 200}, 1.0f).SetEase(Ease::Linear).From(Vector2{100, 100});
    // Half time gives the midpoints: (10, 0) to (110, 50) is at (60, 25), and (100, 100) to (300,
    // 200) is at (200, 150).
    Step(2, 0.25f);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{60, 25}));
    EXPECT_EQ(rect.SizeDelta(), (Vector2{200, 150}));
    EXPECT_TRUE(Tweens::IsTweening(&rect));
    // Ends both tweens, which would otherwise go on moving the rectangle during the next step. x
    // stays at 60, the value checked below.
    Tweens::KillTweensOf(&rect);

    // An icon that rises to y = 64 and keeps its x.
    Tweens::AnchorPosY(rect, 64.0f, 0.3f);
    // The step lasts the whole duration, so the default ease doesn't affect the result.
    Step(1, 0.3f);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{60, 64}));
}

// The base Show of a fading view, with a real canvas group.
TEST_F(UiTweensTest, FadeInAfterAKilledFadeOutNeverRunsTheDeactivation) {
    SceneObject& viewObject = NewUiObject("View");
    CanvasGroup& group = viewObject.AddComponent<CanvasGroup>();
    auto hide = [&](float time) {
        // Kills any fade still running on this group, so that two tweens don't write the same
        // alpha.
        Tweens::KillTweensOf(&group);
        Tweens::Fade(group, 0.0f, time).OnComplete([o = &viewObject] { o->SetActive(false); });
    };
    auto show = [&](float time, std::function<void()> onComplete) {
        // Must come before the new fade. A hide left running would reach its OnComplete and
        // deactivate the object that has just been shown; Kill drops that callback.
        Tweens::KillTweensOf(&group);
        viewObject.SetActive(true);
        group.SetAlpha(0.0f);
        Tweens::Fade(group, 1.0f, time).OnComplete(std::move(onComplete));
    };
    hide(0.5f);
    Step(1, 0.25f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    show(0.5f, Log("shown"));
    // 0.75 s covers the whole show and also passes the moment when the killed hide would have
    // ended.
    Step(3, 0.25f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(viewObject.ActiveSelf());
    EXPECT_EQ(calls, Calls{"shown"});
}

TEST_F(UiTweensTest, GraphicFadeKeepsTheColourAndColorToChangesIt) {
    Image& image = Make<Image>("Image");
    image.SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    // Only alpha moves, from 1 to 0.5 at half time. ColorTo below drives all four channels, and
    // alpha stays 1 there because both black and white are opaque.
    Tweens::Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_EQ(image.GetColor(), (Color{1.0f, 0.5f, 0.0f, 0.5f}));
    Tweens::KillTweensOf(&image);

    Text& label = Make<Text>("Label");
    label.SetColor(Color::Black());
    Tweens::ColorTo(label, Color::White(), 0.5f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_EQ(label.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(UiTweensTest, FillAmountAndSliderValue) {
    Image& fill = Make<Image>("Fill");
    fill.SetFillAmount(0.0f);
    Tweens::FillAmount(fill, 0.5f, 1.0f).SetEase(Ease::Linear);
    Slider& slider = Make<Slider>("Slider");
    // Raised before the tween is created so that its end value of 8 lies within the slider's
    // range.
    slider.SetMaxValue(10.0f);
    float notified = -1.0f;
    auto subscription = slider.OnValueChanged().Subscribe([&](float v) { notified = v; });
    Tweens::Value(slider, 8.0f, 0.5f).SetEase(Ease::OutSine);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    // The tween sets the value in a way that notifies listeners, so the last notice carries the
    // end value.
    EXPECT_FLOAT_EQ(notified, 8.0f);
}

TEST_F(UiTweensTest, CounterCountsTheTextAndCanBeCompleted) {
    Text& label = Make<Text>("Amount");
    label.SetText("40");
    // The start is parsed from the label: 40 to 140 shows 90 at half time.
    Tweens::Counter(label, std::stoi(label.GetText()), 140, 0.5f).SetEase(Ease::Linear);
    Step(1, 0.25f);
    EXPECT_EQ(label.GetText(), "90");
    // A new amount arrives: finish the running count, then count on from what the label shows.
    EXPECT_EQ(Tweens::CompleteTweensOf(&label), 1);
    EXPECT_EQ(label.GetText(), "140");
    Tweens::Counter(label, std::stoi(label.GetText()), 1500000, 0.5f);
    Step(2, 0.25f);
    EXPECT_EQ(label.GetText(), "1500000"); // no thousands separators by default

    // The last argument turns each number into text. A label written this way can't be parsed by
    // std::stoi, as the plain counts above are.
    Tweens::Counter(label, 0, 2000, 0.5f, [](int v) { return "x" + std::to_string(v); });
    Step(2, 0.25f);
    EXPECT_EQ(label.GetText(), "x2000");
}

TEST_F(UiTweensTest, WidgetDestroyedMidTweenIsLeftAlone) {
    Image& image = Make<Image>("Doomed");
    Tween fill = Tweens::FillAmount(image, 1.0f, 1.0f).OnComplete(Log("complete"));
    Step(1, 0.25f);
    image.Owner().Destroy();
    // Runs past the tween's planned end. The tween must end without OnComplete, as the image it
    // would write to has been destroyed.
    Step(4, 0.25f);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_TRUE(calls.empty());
}
