/*
 * Follows a message popup that opens on ShowMessage, lifts its frame, fades the text and closes
 * itself. The fixture builds it inactive, and the tests then step frames and read whether it is
 * open, how high the frame is and how opaque the label is. Frame counts stand for time at 60
 * frames a second, so 27 frames are 0.45 s.
 */
#include "game/core/ui/popups/SimpleMessagePopup.h"

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

class SimpleMessagePopupTest : public ui_test::UITest {
protected:
    SimpleMessagePopupTest() {
        popup = &MakeInactive<SimpleMessagePopup>("MessagePopup");
        popup->canvasGroup = Handle<CanvasGroup>(&popup->Owner().AddComponent<CanvasGroup>());
        container = &MakeRect("Frame", &popup->Owner(), {0, -300});
        label = &Make<Text>("Message", &container->Owner());
        popup->messageText = Handle<Text>(label);
        popup->messageTextContainer = Handle<Transform>(container);
        popup->containerMoveOffsetOnY = 200.0f;
        // A child of the popup and not of the frame, so the rise does not carry it along.
        okButton = &Make<Image>("Ok", &popup->Owner(), {0, 300}).Owner().AddComponent<Button>();
    }
    // Localization is one shared instance; without the reset a language loaded here would reach
    // the tests that run later.
    ~SimpleMessagePopupTest() override { Localization::Instance().Reset(); }

    bool IsOpen() const { return popup->Owner().ActiveSelf(); }
    float FrameY() const { return container->LocalPosition().y; }

    SimpleMessagePopup* popup = nullptr;
    RectTransform* container = nullptr;
    Text* label = nullptr;
    Button* okButton = nullptr;
};

} // namespace

TEST_F(SimpleMessagePopupTest, AMessageRisesForASecondFadingInItsSecondHalfThenThePopupCloses) {
    const float startY = container->LocalPosition().y;
    popup->ShowMessage("Not enough coins", 1.0f);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(label->GetText(), "Not enough coins");
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(FrameY(), startY);

    Step(27); // 0.45 s: rising, not fading yet
    EXPECT_GT(FrameY(), startY);
    EXPECT_LT(FrameY(), startY + 200.0f);
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    Step(18); // 0.75 s: fading
    EXPECT_GT(label->Alpha(), 0.0f);
    EXPECT_LT(label->Alpha(), 1.0f);
    EXPECT_TRUE(IsOpen());
    Step(17); // 1.03 s
    EXPECT_FALSE(IsOpen());
    // The frame stays at the top after closing, so the next message has to put it back before it
    // rises again.
    EXPECT_FLOAT_EQ(FrameY(), startY + 200.0f);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);
}

TEST_F(SimpleMessagePopupTest, ANewMessageRestartsTheRiseFromTheRememberedPlace) {
    const float startY = container->LocalPosition().y;
    popup->ShowMessage("First", 1.0f);
    Step(36); // 0.6 s
    popup->ShowMessage("Second", 1.0f);
    // Taking the current place as the new start would leave the frame higher by what it rose in
    // 0.6 s, and it would climb further with every interrupted message.
    EXPECT_FLOAT_EQ(FrameY(), startY);
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    EXPECT_EQ(label->GetText(), "Second");

    Step(30); // 1.1 s after the first: its close was killed with its rise
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    // 62 frames after the second message, 1.03 s, just past its own duration.
    Step(32);
    EXPECT_FALSE(IsOpen());
}

TEST_F(SimpleMessagePopupTest, ItsButtonsWorkOnlyWhileItIsOpen) {
    int clicks = 0;
    // Declared after clicks, so the subscription ends before the counter it refers to.
    Subscription click = okButton->OnClick().Subscribe([&] { ++clicks; });
    EXPECT_FALSE(input.ClickWidget(*okButton));

    popup->ShowMessage("Hello", 1.0f);
    EXPECT_TRUE(input.ClickWidget(*okButton));
    EXPECT_EQ(clicks, 1);

    // About 1.17 s, enough for the popup to have closed by itself.
    Step(70);
    ASSERT_FALSE(IsOpen());
    EXPECT_FALSE(input.ClickWidget(*okButton));
    EXPECT_EQ(clicks, 1);
}

// The English sentence is the key of the term, and the text comes from the language current at the
// time of the call.
TEST_F(SimpleMessagePopupTest, TheNoVideoMessageIsTheTranslatedTerm) {
    Localization& terms = Localization::Instance();
    terms.Reset();
    ASSERT_TRUE(
        terms.LoadLanguageFromText("French", R"({"No ad video available now":"Aucune vidéo"})", "test"));
    ASSERT_TRUE(terms.SetCurrentLanguage("French"));
    EXPECT_EQ(SimpleMessagePopup::NoAdVideoAvailableMassage(), "Aucune vidéo");
}
