/*
 * Checks how a text turns markup into displayed characters, links, character rectangles,
 * visibility and preferred size. Character indices count the displayed text, so tags take no
 * index, and links, reveal and per-character animation all use this same numbering. Each test sets
 * a source text on one 400 x 100 label and compares the results with hand-counted positions.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class TextTest : public UiTest {
protected:
    Canvas& canvas = MakeCanvas();
    Text& text = Make<Text>("Label", canvas.Owner(), {}, {400, 100});
};

struct MarkupCase {
    const char* source;
    const char* displayed;
};

TEST_F(TextTest, MarkupIsRemovedFromTheDisplayedCharacters) {
    // Known tags vanish, a break tag becomes a line break and a sprite takes one character.
    // Unknown tags, a lone less-than sign and anything inside noparse stay as written.
    const MarkupCase cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> and <color=#ff0000>red</color>", "bold and red"},
        {"<size=40>big</size><i>it</i>", "bigit"},
        {"one<br>two", "one\ntwo"},
        {"a <unknown>tag</unknown> stays", "a <unknown>tag</unknown> stays"},
        {"<noparse><b>literal</b></noparse>", "<b>literal</b>"},
        {"less < than", "less < than"},
        {"coins <sprite=0> x3", "coins \xEF\xBF\xBC x3"},
        {"<link=\"a\">é€</link>", "é€"},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.source);
        text.SetText(c.source);
        EXPECT_EQ(text.DisplayedText(), c.displayed);
    }
    text.SetText("h\xC3\xA9llo");
    EXPECT_EQ(text.CharacterCount(), 5) << "characters are code points";
    // With rich text off, even known tags are shown as typed.
    text.SetRichText(false);
    text.SetText("<b>x</b>");
    EXPECT_EQ(text.DisplayedText(), "<b>x</b>");
}

TEST_F(TextTest, LinksReportWhichIdContainsACharacter) {
    // The ids come in double quotes, in single quotes and bare. The last link is not closed and
    // runs to the end of the text.
    text.SetText(
        "Read the <link=\"terms\">terms</link> and <link='privacy'><b>policy</b></link>.<link=tail>end");
    // Displayed: "Read the terms and policy.end"
    ASSERT_EQ(text.Links().size(), 3u);
    struct LinkCase {
        int character;
        std::optional<std::string> id;
    };
    // The cases probe both sides of each border: terms covers 9 to 13, policy 19 to 24 and end 26
    // to 28. The indices 29 and -1 lie outside the text and give no id.
    const LinkCase cases[] = {{0, std::nullopt},  {8, std::nullopt}, {9, "terms"},       {13, "terms"},
                              {14, std::nullopt}, {19, "privacy"},   {24, "privacy"},    {25, std::nullopt},
                              {26, "tail"},       {28, "tail"},      {29, std::nullopt}, {-1, std::nullopt}};
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(text.LinkIdAtCharacter(c.character), c.id);
    }
}

TEST_F(TextTest, TheLinkUnderAScreenPointIsFound) {
    // Upper-left aligned, 36 px font: 18 px per character, 43.2 px per line.
    text.SetFontSize(36);
    text.SetText("go <link=\"shop\">shop</link>\nback");
    Rect area = text.GetRectTransform().GetRect(); // (-200, -50) .. (200, 50)
    // Character rectangles are relative to the label's pivot, which sits at the screen's centre,
    // so their centres can go straight to the screen conversion.
    auto screenOf = [&](int character) {
        Vector2 c = text.CharacterRect(character).Center();
        return ScreenAt(c);
    };
    // The result is an index into the links, or -1 for none. Characters 3 to 6 are the link; the
    // line break is 7, so 8 starts the second line.
    EXPECT_EQ(text.FindIntersectingLink(screenOf(3), nullptr), 0);
    EXPECT_EQ(text.FindIntersectingLink(screenOf(6), nullptr), 0);
    EXPECT_EQ(text.FindIntersectingLink(screenOf(0), nullptr), -1);
    EXPECT_EQ(text.FindIntersectingLink(screenOf(8), nullptr), -1) << "second line";
    // Inside the label but on no character.
    EXPECT_EQ(text.FindIntersectingLink(ScreenAt({area.XMax() - 1, area.YMin() + 1}), nullptr), -1);
    EXPECT_NEAR(text.CharacterRect(3).x, area.XMin() + 3 * 18, 1e-3f);
    EXPECT_NEAR(text.CharacterRect(8).YMax(), area.YMax() - 43.2f, 1e-3f);
}

TEST_F(TextTest, RevealAndPerCharacterAnimationAreKeptPerCharacter) {
    text.SetText("ab c");
    EXPECT_EQ(text.VisibleCharacterCount(), 4);
    text.SetMaxVisibleCharacters(2);
    EXPECT_EQ(text.VisibleCharacterCount(), 2);
    EXPECT_TRUE(text.IsCharacterVisible(1));
    EXPECT_FALSE(text.IsCharacterVisible(3)) << "not revealed yet";
    text.SetMaxVisibleCharacters(Text::UnlimitedVisibleCharacters);
    // The space counts towards the reveal, yet it is not reported as visible.
    EXPECT_FALSE(text.IsCharacterVisible(2)) << "white space shows nothing";
    EXPECT_TRUE(text.IsCharacterVisible(3));

    text.SetCharacterOffset(1, {0, -100});
    text.SetCharacterAlpha(1, 0.25f);
    EXPECT_EQ(text.CharacterState(1).offset, (Vector2{0, -100}));
    EXPECT_FLOAT_EQ(text.CharacterState(1).alpha, 0.25f);
    EXPECT_FLOAT_EQ(text.CharacterState(0).alpha, 1.0f);
    // Four characters have indices 0 to 3, so 4 is one too many and must throw.
    EXPECT_THROW(text.SetCharacterAlpha(4, 1), std::logic_error);

    // A mesh rebuild, like a new text, drops the animation.
    text.ForceMeshUpdate();
    EXPECT_EQ(text.CharacterState(1).offset, (Vector2{}));
    // Only the forced update is counted; setting the text, the reveal limit and the animation
    // added nothing.
    EXPECT_EQ(text.MeshUpdateCount(), 1);
}

TEST_F(TextTest, PreferredSizeFollowsTheLongestLineAndTheLineCount) {
    text.SetFontSize(20);
    text.SetText("<b>four</b>\nsix ch");
    // The second line is the longest with six characters of 10. With its tags counted, the first
    // would have been eleven long.
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 6 * 10.0f);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * 24.0f);
}

} // namespace
