/*
 * Drives an input field through focus, typing, submitting, content filters and masking, and checks
 * both its text and its events. The fixture hangs a label and a placeholder image under the field
 * and logs value changes and finished edits in two lists. Typing counts only while the field has
 * focus, so tests click it or activate it first.
 */
#include "engine/ui/InputField.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class InputFieldTest : public UiTest {
protected:
    Canvas& canvas = MakeCanvas();
    InputField& field = Make<InputField>("Name", canvas.Owner(), {}, {300, 60});
    Text& shown = Make<Text>("Text", field.Owner());
    Image& hint = Make<Image>("Placeholder", field.Owner());
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    // Declared after both lists, so it is destroyed before the lists that the callbacks write to.
    SubscriptionSet subscriptions;

    InputFieldTest() {
        field.SetTextComponent(&shown);
        field.SetPlaceholder(&hint);
        subscriptions.Add(
            field.OnValueChanged().Subscribe([this](const std::string& t) { changes.push_back(t); }));
        subscriptions.Add(field.OnEndEdit().Subscribe([this](const std::string& t) { ends.push_back(t); }));
    }
};

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheCharacterLimit) {
    field.SetCharacterLimit(5);
    EXPECT_EQ(field.TypeText("abc"), 0) << "not focused";
    PointerEventData click;
    field.OnPointerClick(click);
    ASSERT_TRUE(field.IsFocused());
    // The limit counts characters, not bytes: the accented letter takes two bytes, so five
    // characters are accepted as six bytes.
    EXPECT_EQ(field.TypeText("h\xC3\xA9llo world"), 5);
    EXPECT_EQ(field.GetText(), "h\xC3\xA9llo");
    // One notice per accepted character, each with the whole text so far.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"h", "h\xC3\xA9", "h\xC3\xA9l", "h\xC3\xA9ll", "h\xC3\xA9llo"}));
    EXPECT_FALSE(hint.Enabled());
    field.Submit();
    EXPECT_EQ(ends, (std::vector<std::string>{"h\xC3\xA9llo"}));
    EXPECT_FALSE(field.IsFocused());

    // Text set from code is cut to the same limit, with the space counted as one of the five
    // characters.
    field.SetText("a much longer name");
    EXPECT_EQ(field.GetText(), "a muc");
    field.SetText("");
    EXPECT_TRUE(hint.Enabled());
}

struct FilterCase {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
};

TEST_F(InputFieldTest, TheContentTypeFiltersCharacters) {
    // A minus counts only in front, a second point or at sign is dropped, and a doubled space in a
    // name shrinks to one.
    const FilterCase cases[] = {
        {InputField::ContentType::Standard, "Ab 1!<b>", "Ab 1!<b>"},
        {InputField::ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {InputField::ContentType::DecimalNumber, "3.1.4x", "3.14"},
        {InputField::ContentType::Pin, "12-34", "1234"},
        {InputField::ContentType::Alphanumeric, "a_b 9!", "ab9"},
        {InputField::ContentType::Name, "Jo  Ann-Lee7", "Jo Ann-Lee"},
        {InputField::ContentType::EmailAddress, "me@x@y.com", "me@xy.com"},
        {InputField::ContentType::Standard, "line\nbreak", "linebreak"},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.typed);
        field.SetContentType(c.type);
        // Empties the field so that the previous case's text does not mix with the new typing.
        field.SetTextWithoutNotify("");
        field.ActivateInputField();
        field.TypeText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept);
        field.SetText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << "text from code is filtered the same way";
    }
}

TEST_F(InputFieldTest, TheLabelShowsTheTextAsTypedOrMasked) {
    field.ActivateInputField();
    field.TypeText("<link=\"x\">hi");
    EXPECT_EQ(shown.DisplayedText(), "<link=\"x\">hi") << "typed markup is not interpreted";
    EXPECT_TRUE(shown.Links().empty());
    field.SetContentType(InputField::ContentType::Password);
    // The twelve characters typed, markup included, become twelve stars as soon as the type
    // changes.
    EXPECT_EQ(shown.GetText(), std::string(12, '*'));
    field.Backspace();
    EXPECT_EQ(field.GetText(), "<link=\"x\">h");
}

TEST_F(InputFieldTest, ANonInteractableOrReadOnlyFieldTakesNoFocus) {
    field.SetInteractable(false);
    field.ActivateInputField();
    EXPECT_FALSE(field.IsFocused());
    field.SetInteractable(true);
    field.SetReadOnly(true);
    field.ActivateInputField();
    EXPECT_FALSE(field.IsFocused());
    // A refused activation must not report a finished edit either.
    EXPECT_TRUE(ends.empty());
}

} // namespace
