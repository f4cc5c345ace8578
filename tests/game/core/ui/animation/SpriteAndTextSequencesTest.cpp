/*
 * Checks two components that change what is shown on a timer, one stepping through sprites and one
 * through texts. The tests let time run one frame at a time and note the shown value when it
 * changes, then compare the list with the expected order. That makes both the order and a missing
 * or extra change visible.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/animation/DummyTextSwitcher.h"
#include "game/core/ui/animation/UIGifAnimation.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

class SpriteAndTextSequencesTest : public ui_test::UITest {
protected:
    UIGifAnimation& MakeGif() {
        UIGifAnimation& gif = MakeInactive<UIGifAnimation>("Gif");
        // The image, the sprites and the speed are all in place before Activate, because the
        // animation starts with it. At 0.1 s a sprite stays for about 6 frames.
        image = &gif.Owner().AddComponent<Image>();
        gif.m_Image = Handle<Image>(image);
        gif.m_SpriteArray = {"a", "b", "c"};
        gif.m_Speed = 0.1f;
        Activate(gif);
        return gif;
    }
    // The sprites shown over the frames, each change once.
    std::vector<std::string> Watch(int frames) {
        // The first entry is what is shown after the first step, so a list can begin with a sprite
        // set before the call.
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Step(1);
            if (shown.empty() || shown.back() != image->Sprite()) shown.push_back(image->Sprite());
        }
        return shown;
    }

    Image* image = nullptr;
};

} // namespace

TEST_F(SpriteAndTextSequencesTest, AGifShowsItsSpritesInALoopOnePerStep) {
    MakeGif();
    Step(1);
    EXPECT_EQ(image->Sprite(), ""); // the first frame comes after one step
    // 31 frames are about 0.52 s, which holds five steps of 0.1 s: a, b, c and then a, b again.
    EXPECT_EQ(Watch(30), (std::vector<std::string>{"", "a", "b", "c", "a", "b"}));
}

TEST_F(SpriteAndTextSequencesTest, AStoppedGifStillShowsThePendingFrameThenStops) {
    UIGifAnimation& gif = MakeGif();
    Step(9); // 0.15 s: "a" shown, the step for "b" waiting
    EXPECT_EQ(image->Sprite(), "a");
    gif.Func_StopUIAnim();
    // The step already waiting still changes the sprite once; the rest of the second brings
    // nothing new.
    EXPECT_EQ(Watch(60), (std::vector<std::string>{"a", "b"}));

    // Playing again carries on with "c", the sprite after the last one shown, and does not start
    // over from "a".
    gif.Func_PlayUIAnim();
    EXPECT_FALSE(gif.IsDone);
    EXPECT_EQ(Watch(13), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(SpriteAndTextSequencesTest, PlayingARunningGifStartsASecondChainBesideTheFirst) {
    UIGifAnimation& gif = MakeGif();
    // Half a step of 6 frames, so the two chains change the sprite on different frames and both
    // changes can be counted.
    Step(3);
    gif.Func_PlayUIAnim();
    Step(60); // a second of two chains: about twenty frames instead of ten
    EXPECT_GE(gif.m_IndexSprite, 1);
    int changes = 0;
    std::string last = image->Sprite();
    for (int i = 0; i < 60; ++i) {
        Step(1);
        if (image->Sprite() != last) ++changes;
        last = image->Sprite();
    }
    // Two chains make about 20 changes in 60 frames, one chain about 10. The bound of 18 leaves
    // room for frame rounding.
    EXPECT_GE(changes, 18);
}

TEST_F(SpriteAndTextSequencesTest, TheTextSwitcherShowsEachTextOnceAndKeepsTheLast) {
    DummyTextSwitcher& switcher = MakeInactive<DummyTextSwitcher>("Loading");
    Text& label = switcher.Owner().AddComponent<Text>();
    switcher.textHolder = Handle<Text>(&label);
    switcher.dummyTexts = {"Loading", "Almost", "Done"};
    switcher.textSwitchInterval = 0.5f;
    Activate(switcher);

    std::vector<std::string> shown;
    // 0.5 s is 30 frames, so the last text is due after about 1 s. The remaining 1.5 s show that
    // the list does not start again.
    for (int i = 0; i < 150; ++i) {
        Step(1);
        if (shown.empty() || shown.back() != label.GetText()) shown.push_back(label.GetText());
        if (i == 20) {
            EXPECT_EQ(label.GetText(), "Loading");
        }
        if (i == 50) {
            EXPECT_EQ(label.GetText(), "Almost");
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading", "Almost", "Done"}));
}

TEST_F(SpriteAndTextSequencesTest, TheTextSwitcherOutlivingItsLabelStopsQuietly) {
    DummyTextSwitcher& switcher = MakeInactive<DummyTextSwitcher>("Loading");
    // The label has its own object here, so it can be destroyed while the switcher lives on.
    Text& label = Make<Text>("Label");
    switcher.textHolder = Handle<Text>(&label);
    switcher.dummyTexts = {"One", "Two"};
    switcher.textSwitchInterval = 0.2f;
    Activate(switcher);
    Step(2);
    // Two frames in, with the second text due at 0.2 s, so the switch falls after the label is
    // gone. Running past it without a failure is the whole check.
    label.Owner().Destroy();
    Step(60);
}
