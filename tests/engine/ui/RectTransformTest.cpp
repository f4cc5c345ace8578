/*
 * Checks how anchors, pivot, size delta and anchored position decide a rectangle and its world
 * corners, and how these values react to resizing, direct moves and reparenting. Most tests place
 * children under a 400 x 200 parent whose corners lie at (340, 860) and (740, 1060), so expected
 * world positions can be worked out by hand from these numbers.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public UiTest {
protected:
    Canvas& canvas = MakeCanvas();
    // 400 x 200, pivot in the middle, at the centre of the screen (540, 960).
    RectTransform& parent = MakeRect("Parent", canvas.Owner(), {0, 0}, {400, 200});
};

// One row of inputs with the rectangle they must give, both around its own pivot and in the world.
// The size is the anchors' span of the parent plus the size delta: stretched over 400 x 200 with
// (-20, -10) it is 380 x 190.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the pivot, so x is minus the pivot's share of the width: a pivot of 0.25
    // across a width of 80 gives -20.
    Rect rect;          // local
    Vector3 lowerLeft;  // world
    Vector3 upperRight; // world
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangleAndItsWorldCorners) {
    // To trace the last row: the anchor is the parent's centre (540, 960), the position moves the
    // pivot to (560, 960), and going back 20 and down 30 gives the lower-left corner (540, 930).
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {490, 935, 0},
         {590, 985, 0}},
        {"lower-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {350, 880, 0},
         {450, 930, 0}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {-190, -95, 380, 190},
         {350, 865, 0},
         {730, 1055, 0}},
        {"upper-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {50, 50},
         {-50, -50, 50, 50},
         {685, 1005, 0},
         {735, 1055, 0}},
        {"top bar",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 40},
         {-200, -40, 400, 40},
         {340, 1010, 0},
         {740, 1050, 0}},
        {"off-centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {20, 0},
         {80, 40},
         {-20, -30, 80, 40},
         {540, 930, 0},
         {620, 970, 0}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = MakeRect(c.name, parent.Owner());
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);

        Rect r = rect.GetRect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-3f);
        EXPECT_NEAR(r.y, c.rect.y, 1e-3f);
        EXPECT_NEAR(r.width, c.rect.width, 1e-3f);
        EXPECT_NEAR(r.height, c.rect.height, 1e-3f);
        // The corners run clockwise from the lower left: 0 lower-left, 1 upper-left, 2
        // upper-right, 3 lower-right.
        auto corners = rect.WorldCorners();
        ExpectNear(corners[0], c.lowerLeft);
        ExpectNear(corners[2], c.upperRight);
        // The rectangle is not rotated, so the other two corners share their coordinates with the
        // two given ones.
        ExpectNear(corners[1], {c.lowerLeft.x, c.upperRight.y, 0});
        ExpectNear(corners[3], {c.upperRight.x, c.lowerLeft.y, 0});
        ExpectNear(rect.AnchoredPosition(), c.anchoredPosition);
        // The world position is the pivot's place.
        ExpectNear(rect.Position(), rect.TransformPoint({0, 0, 0}));
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentIsResized) {
    RectTransform& stretched = MakeRect("Stretched", parent.Owner());
    stretched.SetAnchors({0, 0}, {1, 1});
    // On a stretched rectangle a negative size delta is a margin: it stays 20 smaller than its
    // parent on both axes.
    stretched.SetSizeDelta({-20, -20});
    RectTransform& corner = MakeRect("Corner", parent.Owner(), {}, {10, 10});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-5, -5});
    RectTransform& grandchild = MakeRect("Grandchild", stretched.Owner(), {}, {10, 10});
    grandchild.SetAnchors({0, 0}, {0, 0});
    grandchild.SetAnchoredPosition({5, 5});

    // Only the parent is changed; child and grandchild must follow through their anchors without
    // being set again.
    parent.SetSizeDelta({600, 300});

    EXPECT_EQ(stretched.GetRect().Size(), (Vector2{580, 280}));
    ExpectNear(corner.AnchoredPosition(), {-5, -5});
    // The parent now reaches 300 to the right and 150 up from its centre, so its corner is (840,
    // 1110) and the child sits 5 inside it.
    ExpectNear(corner.Position(), {540 + 300 - 5, 960 + 150 - 5, 0});
    // The grandchild sits on the stretched child's moved lower-left corner.
    ExpectNear(grandchild.Position(), {540 - 290 + 5, 960 - 140 + 5, 0});
    ExpectNear(grandchild.AnchoredPosition(), {5, 5});
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    RectTransform& rect = MakeRect("Rect", parent.Owner(), {}, {10, 10});
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPosition({400, 900, 0});
    // The parent's lower-left corner is at (340, 860).
    ExpectNear(rect.AnchoredPosition(), {60, 40});
    // Local zero is the parent's pivot, here its centre, which lies (200, 100) from the lower-left
    // anchor.
    rect.SetLocalPosition({0, 0, 0});
    ExpectNear(rect.AnchoredPosition(), {200, 100});
}

TEST_F(RectTransformTest, AnObjectCreatedUnderAParentStartsAtItsAnchors) {
    // With the parent's pivot in its lower-left corner, the centre anchor is not the parent's origin.
    parent.SetPivot({0, 0});
    SceneObject& child = TestScene().CreateObjectWith<RectTransform>("Child", &parent.Owner());
    auto& rect = child.GetTransformAs<RectTransform>();
    ExpectNear(rect.AnchoredPosition(), {0, 0});
    ExpectNear(rect.WorldCenter(), parent.WorldCenter());
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacementOrTheAnchoredLayout) {
    RectTransform& other = MakeRect("Other", canvas.Owner(), {100, 100}, {200, 200});
    RectTransform& rect = MakeRect("Rect", parent.Owner(), {30, 0}, {10, 10});
    const Vector3 world = rect.Position();

    // The rectangle stays at (570, 960) while its new anchor is the other parent's centre, (640,
    // 1060), so the anchored position becomes (-70, -100).
    rect.SetParent(&other, true);
    ExpectNear(rect.Position(), world);
    ExpectNear(rect.AnchoredPosition(), {30 - 100, -100});

    // Without keeping the world placement, the anchored layout carries over: in a parent whose
    // pivot is its lower-left corner the centre anchor is (100, 50) from its origin.
    RectTransform& cornerPivot = MakeRect("CornerPivot", canvas.Owner(), {}, {200, 100});
    // Changing the pivot keeps the anchored position, so the lower-left corner now lies at (540,
    // 960).
    cornerPivot.SetPivot({0, 0});
    rect.SetParent(&cornerPivot, false);
    ExpectNear(rect.AnchoredPosition(), {-70, -100});
    // The same anchored position in the new parent gives (570, 910), 50 below the place it had
    // before.
    ExpectNear(rect.Position(), {540 + 100 - 70, 960 + 50 - 100, 0});
}

TEST_F(RectTransformTest, OffsetsAndEdgeInsetsSetTheRectangleAgainstItsParent) {
    RectTransform& rect = MakeRect("Rect", parent.Owner());
    rect.SetAnchors({0, 0}, {1, 1});
    // Each offset runs from an anchor to the corner of the same side, so positive values move the
    // lower-left corner inwards and negative ones the upper-right.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    auto corners = rect.WorldCorners();
    ExpectNear(corners[0], {340 + 10, 860 + 20, 0});
    ExpectNear(corners[2], {740 - 30, 1060 - 40, 0});
    ExpectNear(rect.OffsetMin(), {10, 20});
    ExpectNear(rect.OffsetMax(), {-30, -40});

    RectTransform& docked = MakeRect("Docked", parent.Owner());
    // Each call settles one axis: this one the vertical placement, the next one the horizontal,
    // and the second must leave the first intact.
    docked.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    docked.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 15, 60);
    corners = docked.WorldCorners();
    ExpectNear(corners[1], {340 + 15, 1060 - 5, 0});
    // The lower-right corner adds the sizes to the insets: 15 + 60 across and 5 + 50 down.
    ExpectNear(corners[3], {340 + 75, 1060 - 55, 0});

    docked.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_FLOAT_EQ(docked.GetRect().width, 120);
}

} // namespace
