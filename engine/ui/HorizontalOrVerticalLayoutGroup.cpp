/*
 * Lays children out in a row or a column, one axis at a time, in two passes. CalculateAlongAxis
 * measures the children and stores the group's totals, and SetChildrenAlongAxis reads those totals
 * back to divide the real rectangle, so an axis must be measured before it is placed. Both passes
 * take each child's numbers from ChildSizes, which keeps them in agreement. Axis 0 is width and
 * axis 1 is height. The setters store a value and mark the group dirty; children move at the next
 * rebuild.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    spacing = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) {
    childForceExpandWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    childForceExpandHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) {
    childControlWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) {
    childControlHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool value) {
    childScaleWidth = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool value) {
    childScaleHeight = value;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) {
    reverseArrangement = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const {
    if (!controlSize) {
        // With no size control the current size serves as both min and preferred, so blending
        // between them gives the same size however little room there is.
        min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises a flexible size of 0 to 1 but leaves 3 at 3. It also applies to children whose size
    // is not controlled: they get a larger slot and are aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // The cross axis: each child alone must fit; along the layout axis, sizes add up.
    const bool alongOtherAxis = isVertical != (axis == 1);

    // Starting from the padding means a group with no children still reports its padding as its
    // size.
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    std::vector<RectTransform*> children = RectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Spacing is added after each child and the last one is taken off below: three
            // children of 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below min, so the division by their difference in
    // SetChildrenAlongAxis has no negative divisor.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const Vector2 rectSize = GetRectTransform().GetRect().Size();
    const float size = axis == 0 ? rectSize.x : rectSize.y;
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    // True on the cross axis: a column (isVertical) on axis 0, or a row on axis 1.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();

    std::vector<RectTransform*> children = RectChildren();
    auto scaleOf = [&](const RectTransform& child) {
        return useScale ? (axis == 0 ? child.LocalScale().x : child.LocalScale().y) : 1.0f;
    };
    auto ownSize = [axis](const RectTransform& child) {
        return axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = scaleOf(*child);
            // The child fills the inner size within its limits. With an inner size of 100, a child
            // of min 20 and preferred 60 gets 60, or 100 if it is flexible; a min of 150 overflows
            // the group.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            // StartOffset adds the padding itself, so the size goes in without it.
            float start = StartOffset(axis, required * scale);
            // A child that keeps its own size is aligned inside the slot: a 60 wide child in a
            // slot of 100 at alignment 0.5 moves by 20.
            if (controlSize)
                SetChildAlongAxis(*child, axis, start, required, scale);
            else
                SetChildAlongAxis(*child, axis, start + (required - ownSize(*child)) * alignment, scale);
        }
        return;
    }

    float pos = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    // Spare room is either shared by flexible size or, when nothing is flexible, left around the
    // block by alignment. With size 300, preferred 200 and flexible sizes 1 and 3, the multiplier
    // is 25 and the children gain 25 and 75.
    if (surplus > 0.0f) {
        if (TotalFlexibleSize(axis) == 0.0f)
            pos = StartOffset(axis, TotalPreferredSize(axis) - combinedPadding);
        else if (TotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    // How far children grow from min to preferred. Totals of 100 and 300 in a size of 200 give
    // 0.5, so a child of 20 to 60 gets 40. Equal totals skip the division by zero.
    float minToPreferred = 0.0f;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minToPreferred =
            Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));

    // Reverses the local list alone; the sibling order in the scene stays. The cross axis has
    // returned already, since order does not matter there.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(*child);
        float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - ownSize(*child)) * alignment, scale);
        // Advances by the scaled size, as measured: a child of 100 at a counted scale of 0.5 takes
        // 50 plus spacing.
        pos += childSize * scale + spacing;
    }
}

} // namespace engine
