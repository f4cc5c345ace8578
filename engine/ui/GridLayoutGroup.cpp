/*
 * Arranges children in equal cells, first reporting the size the grid needs and then placing the
 * cells. The horizontal steps derive a column count and size the children; the vertical steps
 * derive rows and set both coordinates. The order matters: a flexible grid reads its actual width
 * to count rows, so that width must be settled before the vertical steps run. Each setter marks
 * the layout dirty so that a change leads to a new pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetCellSize(Vector2 value) {
    cellSize = value;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 value) {
    spacing = value;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner value) {
    startCorner = value;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(StartAxisType value) {
    startAxis = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint value) {
    constraint = value;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int value) {
    // The lower bound of 1 matters because the count is used as a divisor in CeilDiv.
    constraintCount = std::max(1, value);
    SetDirty();
}

namespace {
// Integer division rounded up, for a non-negative `a` and a positive `b`: 7 children in 3 columns
// give (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// How many cells of one axis fit the available length.
int CellsThatFit(float length, float cell, float gap) {
    // A step of zero or less would never use up the length, so the count is unbounded; this also
    // avoids dividing by zero.
    if (cell + gap <= 0.0f) return INT_MAX;
    // The last cell has no gap after it, so one gap is added to the length: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from losing a cell that
    // fits exactly, and at least one cell is returned even when none fits.
    return std::max(1, static_cast<int>(std::floor((length + gap + 0.001f) / (cell + gap))));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = constraintCount;
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
        break;
    case Constraint::Flexible:
        minColumns = 1;
        // Prefers a roughly square grid: 10 children ask for ceil(3.16) = 4 columns, while the
        // minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        break;
    }
    auto width = [&](int columns) {
        // One spacing is taken off because gaps lie only between columns: three columns of 100
        // with gaps of 10 need 3 * 110 - 10 = 320 plus padding.
        return Padding().Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        minRows = CeilDiv(count, constraintCount);
        break;
    case Constraint::FixedRowCount:
        minRows = constraintCount;
        break;
    case Constraint::Flexible: {
        // Uses the current width, not the preferred one, so the row count follows the columns that
        // really fit.
        float width = GetRectTransform().GetRect().width - Padding().Horizontal();
        int columns = CellsThatFit(width, cellSize.x, spacing.x);
        // An unbounded column count means a single row holds all children, or no row when there
        // are none.
        minRows = columns == INT_MAX ? (count > 0 ? 1 : 0) : CeilDiv(count, columns);
        break;
    }
    }
    float height = Padding().Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are the same, since the number of rows is already decided.
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    std::vector<RectTransform*> children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; both positions are set in the vertical pass,
    // once the group's own height is known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // Both anchors sit on the parent's upper-left corner, so the size delta is the child's
            // full size and does not stretch with the parent.
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // Besides having nothing to place, an empty group would give the clamps below an upper bound
    // under their lower bound of 1.
    if (count == 0) return;
    const Vector2 size = GetRectTransform().GetRect().Size();
    int cellsX = 1, cellsY = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        cellsX = constraintCount;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
        break;
    case Constraint::FixedRowCount:
        cellsY = constraintCount;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
        break;
    case Constraint::Flexible:
        cellsX = CellsThatFit(size.x - Padding().Horizontal(), cellSize.x, spacing.x);
        cellsY = CellsThatFit(size.y - Padding().Vertical(), cellSize.y, spacing.y);
        break;
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom. Reordering the enum would break this.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis = 0, actualX = 0, actualY = 0;
    if (startAxis == StartAxisType::Horizontal) {
        cellsPerMainAxis = cellsX;
        // Limited by the number of children so that alignment works on the occupied block: two
        // children in a grid five columns wide are aligned as two cells, not five.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    // The offsets are found for the whole block, so every cell shares the same alignment shift.
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // The remainder runs along the start axis and the quotient counts full lines: with 3 cells
        // per row, child 3 lands at x = 0, y = 1.
        int x = startAxis == StartAxisType::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
        int y = startAxis == StartAxisType::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
        // Starting from the right mirrors the column inside the occupied block: with three
        // columns, x = 0 becomes 2, and a step of 110 puts that child 220 from the block's left
        // edge.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x,
                          1.0f);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y,
                          1.0f);
    }
}

} // namespace engine
