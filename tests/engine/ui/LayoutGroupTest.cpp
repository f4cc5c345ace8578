/*
 * Checks where vertical, horizontal and grid groups place their children, how a size fitter wraps
 * a group, and when layouts update on their own. The tests build children under a fixed 300 x 400
 * box or a fitted list, then either force a rebuild or let a frame pass before measuring.
 * Positions are compared as offsets from the group's upper-left corner, so they do not depend on
 * where the group stands on the screen.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class LayoutGroupTest : public UiTest {
protected:
    // Upper-left corner of a child rectangle, measured from the group's upper-left corner
    // (x to the right, y downwards).
    static Vector2 OffsetInGroup(const RectTransform& group, const RectTransform& child) {
        // Corner 1 is the upper-left one. World y grows upwards, so the child's y is subtracted
        // from the group's to get a distance downwards.
        auto g = group.WorldCorners();
        auto c = child.WorldCorners();
        return {c[1].x - g[1].x, g[1].y - c[1].y};
    }

    Canvas& canvas = MakeCanvas();
    RectTransform& box = MakeRect("Box", canvas.Owner(), {}, {300, 400});
};

TEST_F(LayoutGroupTest, AVerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto& group = box.Owner().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the expected values below use 10 and 20 for the
    // width, 30 above the first child and 40 under the last.
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    // With height control and expansion off, the children keep their own heights of 60, 70 and 80.
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    RectTransform& a = MakeRect("A", box.Owner(), {}, {50, 60});
    RectTransform& b = MakeRect("B", box.Owner(), {}, {50, 70});
    RectTransform& hidden = MakeRect("Hidden", box.Owner(), {}, {50, 999});
    // An inactive child takes neither height nor spacing. Its 999 would show up at once in the
    // offset of C and in the preferred height.
    hidden.Owner().SetActive(false);
    RectTransform& c = MakeRect("C", box.Owner(), {}, {50, 80});

    LayoutRebuilder::ForceRebuild(box);

    ExpectNear(OffsetInGroup(box, a), {10, 30});
    ExpectNear(OffsetInGroup(box, b), {10, 30 + 60 + 5});
    ExpectNear(OffsetInGroup(box, c), {10, 30 + 60 + 5 + 70 + 5});
    // Widths are controlled and expanded to the inner width.
    EXPECT_FLOAT_EQ(a.GetRect().width, 300 - 10 - 20);
    EXPECT_FLOAT_EQ(c.GetRect().height, 80);
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 30 + 60 + 5 + 70 + 5 + 80 + 40);
}

TEST_F(LayoutGroupTest, AHorizontalGroupSharesSurplusByFlexibleSize) {
    auto& group = box.Owner().AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildControlHeight(false);
    group.SetSpacing(10);
    RectTransform& fixed = MakeRect("Fixed", box.Owner(), {}, {10, 50});
    auto& fixedLayout = fixed.Owner().AddComponent<LayoutElement>();
    // The group controls widths, so this 80 replaces the rectangle's own width of 10.
    fixedLayout.SetPreferredWidth(80);
    RectTransform& one = MakeRect("One", box.Owner(), {}, {10, 50});
    // A flexible width is a weight, not a length: this child gets one share of the surplus and the
    // next one gets two.
    one.Owner().AddComponent<LayoutElement>().SetFlexibleWidth(1);
    RectTransform& two = MakeRect("Two", box.Owner(), {}, {10, 50});
    two.Owner().AddComponent<LayoutElement>().SetFlexibleWidth(2);
    // This child is left out of the layout, so three children remain with two gaps of 10, and its
    // own position must survive the rebuild.
    RectTransform& ignored = MakeRect("Ignored", box.Owner(), {77, 77}, {10, 50});
    ignored.Owner().AddComponent<LayoutElement>().SetIgnoreLayout(true);

    LayoutRebuilder::ForceRebuild(box);

    // 300 wide, 20 of spacing, 80 preferred: 200 left over, shared 1 : 2.
    EXPECT_NEAR(fixed.GetRect().width, 80, 1e-3f);
    EXPECT_NEAR(one.GetRect().width, 200.0f / 3, 1e-3f);
    EXPECT_NEAR(two.GetRect().width, 400.0f / 3, 1e-3f);
    ExpectNear(OffsetInGroup(box, two), {80 + 10 + 200.0f / 3 + 10, 0});
    ExpectNear(ignored.AnchoredPosition(), {77, 77});
}

TEST_F(LayoutGroupTest, AGridFillsRowsFromItsStartCorner) {
    auto& grid = box.Owner().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({80, 50});
    grid.SetSpacing({10, 5});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cells in three columns give a full row and a second row of two.
    grid.SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeRect("Cell" + std::to_string(i), box.Owner()));

    LayoutRebuilder::ForceRebuild(box);

    // A column step is 80 + 10 = 90 and a row step is 50 + 5 = 55, so the fourth cell wraps to (0,
    // 55).
    const Vector2 expected[] = {{0, 0}, {90, 0}, {180, 0}, {0, 55}, {90, 55}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(OffsetInGroup(box, *cells[static_cast<std::size_t>(i)]), expected[i]);
        // The cells were made without a size; the grid gives them the cell size.
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->GetRect().Size(), (Vector2{80, 50}));
    }
    EXPECT_FLOAT_EQ(grid.PreferredHeight(), 50 + 5 + 50);

    // Two settings work together here: the alignment shifts the block of cells by the 40 left
    // over, and the start corner puts the first cell in the third column, at 180 within the block.
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    grid.SetChildAlignment(TextAnchor::UpperRight);
    LayoutRebuilder::ForceRebuild(box);
    // Three cells take 260 of 300: aligned right, the first cell is the right-most.
    ExpectNear(OffsetInGroup(box, *cells[0]), {40 + 180, 0});
    // The fourth cell starts the second row, again from the right.
    ExpectNear(OffsetInGroup(box, *cells[3]), {40 + 180, 55});
}

TEST_F(LayoutGroupTest, ASizeFitterWrapsAGroupOfTexts) {
    RectTransform& list = MakeRect("List", canvas.Owner(), {}, {10, 10});
    // With the pivot on the top edge, a change of height moves only the bottom edge.
    list.SetPivot({0.5f, 1.0f});
    auto& group = list.Owner().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    group.SetPadding({0, 0, 4, 4});
    auto& fitter = list.Owner().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto& first = Make<Text>("First", list.Owner());
    first.SetFontSize(10);
    first.SetText("12345678");
    auto& second = Make<Text>("Second", list.Owner());
    second.SetFontSize(10);
    second.SetText("a\nb");

    LayoutRebuilder::ForceRebuild(list);
    // The longest line sets the width: eight characters at half the font size, 5 each, make 40.
    EXPECT_FLOAT_EQ(list.GetRect().width, 8 * 5.0f);
    // A line is 1.2 times the font size, so one line is 12 and two are 24; with 4 of padding at
    // both ends the list is 44 high.
    EXPECT_FLOAT_EQ(list.GetRect().height, 4 + 12 + 24 + 4);
    EXPECT_FLOAT_EQ(second.GetRectTransform().GetRect().height, 24);
    ExpectNear(OffsetInGroup(list, second.GetRectTransform()), {0, 4 + 12});
}

TEST_F(LayoutGroupTest, LayoutsRebuildThemselvesAfterChanges) {
    auto& group = box.Owner().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlHeight(false);
    group.SetChildForceExpandHeight(false);
    RectTransform& a = MakeRect("A", box.Owner(), {}, {50, 100});
    // No rebuild is forced in this test; passing a frame has to be enough.
    Step(1);
    ExpectNear(OffsetInGroup(box, a), {0, 0});

    // A new child, a resized child and a child switched off are all noticed at frame end.
    RectTransform& b = MakeRect("B", box.Owner(), {}, {50, 100});
    Step(1);
    ExpectNear(OffsetInGroup(box, b), {0, 100});
    // B moves up from 100 to 30 although only its sibling was touched.
    a.SetSizeDelta({50, 30});
    Step(1);
    ExpectNear(OffsetInGroup(box, b), {0, 30});
    a.Owner().SetActive(false);
    Step(1);
    ExpectNear(OffsetInGroup(box, b), {0, 0});

    // A text's new preferred size reaches the group around it.
    group.SetChildControlHeight(true);
    auto& label = Make<Text>("Label", box.Owner());
    label.SetFontSize(10);
    label.SetText("x");
    Step(1);
    EXPECT_FLOAT_EQ(label.GetRectTransform().GetRect().height, 12);
    // Three lines of 12 must make the label 36 high after one frame.
    label.SetText("x\ny\nz");
    Step(1);
    EXPECT_FLOAT_EQ(label.GetRectTransform().GetRect().height, 36);
}

} // namespace
