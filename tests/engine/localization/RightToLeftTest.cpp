/*
 * Table-driven checks of the conversion from typing order to drawing order, and of the letter
 * detection beside it. Each row goes through FixRightToLeft once with its own direction, and the
 * result must match a string written as it appears on screen from left to right. A second test
 * applies the conversion twice to pure right-to-left text, which must restore the input. The last
 * one asks only whether a string holds right-to-left letters.
 */
#include "engine/localization/RightToLeft.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One row of the table. The input is in reading order, while the expected string is in drawing
// order, so an editor that reorders text itself may show the two misleadingly. With Auto, the
// first letter with a direction decides the line: "Hi שלום!" stays left to right and only the
// Hebrew run is reversed, while "שלום!" runs right to left and its mark lands on the left.
struct FixCase {
    const char* what;
    const char* input;
    TextDirection direction;
    const char* expected;
};

// Expected strings are in drawing order, left to right.
constexpr FixCase FixCases[] = {
    {"empty", "", TextDirection::Auto, ""},
    {"latin is untouched", "Hello, world! 3.5 (x2)", TextDirection::Auto, "Hello, world! 3.5 (x2)"},
    {"hebrew word", "שלום", TextDirection::Auto, "םולש"},
    {"hebrew words swap places", "שלום עולם", TextDirection::Auto, "םלוע םולש"},
    {"final punctuation ends on the left", "שלום!", TextDirection::Auto, "!םולש"},
    {"hebrew inside latin", "Hi שלום!", TextDirection::Auto, "Hi םולש!"},
    {"forced left-to-right keeps the mark at the end", "שלום!", TextDirection::LeftToRight, "םולש!"},
    {"brackets are mirrored", "(שלום)", TextDirection::Auto, "(םולש)"},
    {"numbers keep their order", "מחיר 1,000.50", TextDirection::Auto, "1,000.50 ריחמ"},
    {"percent stays with its number", "עולם 50%", TextDirection::Auto, "50% םלוע"},
    {"arabic word", "مرحبا", TextDirection::Auto, "ابحرم"},
    {"digits after arabic", "عدد 123", TextDirection::Auto, "123 ددع"},
    {"arabic-indic digits", "٣ أيام", TextDirection::Auto, "مايأ ٣"},
    {"latin word inside arabic", "مرحبا world", TextDirection::Auto, "world ابحرم"},
    {"latin first in a right-to-left line", "Flak لعبة", TextDirection::RightToLeft, "ةبعل Flak"},
    {"latin first decides an automatic line", "Flak لعبة", TextDirection::Auto, "Flak ةبعل"},
    {"marks stay after their letter", "\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD", TextDirection::Auto,
     "\u05DD\u05D5\u05B9\u05DC\u05E9\u05B8\u05C1"},
    {"arabic vowel marks", "\u0643\u064E\u062A\u064E\u0628\u064E", TextDirection::Auto,
     "\u0628\u064E\u062A\u064E\u0643\u064E"},
    {"each line on its own", "שלום\nעולם\nok", TextDirection::Auto, "םולש\nםלוע\nok"},
    {"not utf-8 is left alone", "\xD7\x90\xD7", TextDirection::Auto, "\xD7\x90\xD7"},
    {"overlong form is not utf-8", "\xC0\xAF\xD7\x90\xD7\x91", TextDirection::Auto,
     "\xC0\xAF\xD7\x90\xD7\x91"},
};

} // namespace

TEST(RightToLeft, ReordersRightToLeftRunsForDisplay) {
    for (const FixCase& c : FixCases) {
        // Adds the row's label to a failure message, since every row fails on the same line below.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FixRightToLeft(c.input, c.direction), c.expected);
    }
}

TEST(RightToLeft, FixingTwiceGivesBackPlainRightToLeftText) {
    // A pure right-to-left line read back in drawing order is the original: a check that the
    // reorder loses no characters and never splits a letter from its marks.
    for (const char* text : {"שלום עולם", "\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD", "مرحبا بالعالم"}) {
        // The second string has two marks on its first letter. Reversing single code points would
        // put them in front of it, so letter and marks must move as one unit.
        SCOPED_TRACE(text);
        EXPECT_EQ(FixRightToLeft(FixRightToLeft(text)), text);
    }
}

TEST(RightToLeft, DetectsRightToLeftLetters) {
    // One Hebrew word after Latin text is enough, wherever it stands in the string.
    EXPECT_TRUE(ContainsRightToLeft("Level שלב"));
    EXPECT_TRUE(ContainsRightToLeft("مستوى"));
    EXPECT_FALSE(ContainsRightToLeft("Level 5 (x2)"));
    EXPECT_FALSE(ContainsRightToLeft("٣٤")); // digits alone have no direction of their own
    EXPECT_FALSE(ContainsRightToLeft(""));
}
