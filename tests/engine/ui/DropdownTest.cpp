/*
 * Checks that a dropdown keeps its value within its options, shows it in the caption and reports
 * only real changes, and that items can be chosen only while the list is open.
 */
#include "engine/ui/Dropdown.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class DropdownTest : public UiTest {
protected:
    Canvas& canvas = MakeCanvas();
    Dropdown& dropdown = Make<Dropdown>("Quality", canvas.Owner());
    Text& caption = Make<Text>("Label", dropdown.Owner());
    // Declared before the subscription, whose callback writes to it. Members are destroyed in
    // reverse order, so the subscription goes first.
    std::vector<int> notices;
    Subscription listening = dropdown.OnValueChanged().Subscribe([this](int v) { notices.push_back(v); });
};

TEST_F(DropdownTest, TheValueStaysAnOptionAndTheCaptionShowsIt) {
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(std::vector<std::string>{"Low", "Medium", "High"});
    EXPECT_EQ(caption.GetText(), "Low");
    dropdown.SetValue(2);
    // With three options 7 is limited to 2, which is already the value, so no notice is sent. -1
    // is limited to 0, a change, hence the notices 2 and 0.
    dropdown.SetValue(7);
    dropdown.SetValue(-1);
    EXPECT_EQ(notices, (std::vector<int>{2, 0}));
    EXPECT_EQ(caption.GetText(), "Low");
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(caption.GetText(), "Medium");
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.GetText(), "");
}

TEST_F(DropdownTest, ItemsAreChosenFromTheOpenList) {
    dropdown.AddOptions(std::vector<std::string>{"A", "B"});
    EXPECT_FALSE(dropdown.SelectItem(1)) << "closed";
    PointerEventData click;
    dropdown.OnPointerClick(click);
    ASSERT_TRUE(dropdown.IsExpanded());
    // Index 2 is past the last of the two items. The refusal leaves the list open, so the next
    // choice still works, closes the list and sends the only notice.
    EXPECT_FALSE(dropdown.SelectItem(2));
    EXPECT_TRUE(dropdown.SelectItem(1));
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(notices, (std::vector<int>{1}));
}

} // namespace
