/*
 * Gathers the children a group lays out, holds its measured totals and turns positions into
 * anchored rectangles. CalculateLayoutInputHorizontal must run first, because RectChildren returns
 * the list it gathered, for both axes. Positions count rightwards from the left edge or downwards
 * from the top.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(const RectOffset& value) {
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment = value;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren.clear();
    for (Transform* child : GetTransform().Children()) {
        auto* rect = ComponentCast<RectTransform>(child);
        if (!rect || rect->IsDestroyed() || !rect->Owner().ActiveInHierarchy()) continue;
        if (LayoutUtility::IsIgnoringLayout(*rect)) continue;
        rectChildren.emplace_back(rect);
    }
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    out.reserve(rectChildren.size());
    // Handles that no longer resolve are dropped, so the result can be shorter than the gathered
    // list.
    for (const Handle<RectTransform>& h : rectChildren)
        if (RectTransform* rect = h.Get()) out.push_back(rect);
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMinSize[axis] = min;
    totalPreferredSize[axis] = preferred;
    totalFlexibleSize[axis] = flexible;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    Vector2 size = GetRectTransform().GetRect().Size();
    float available = axis == 0 ? size.x : size.y;
    // With width 200, padding 10 on each side and centred content of 80, the surplus is 100 and
    // the start 10 + 50 = 60. Oversized content gives a negative surplus, so when centred it
    // spills over both sides.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, float size, float scaleFactor) const {
    // Anchor to the group's left or top edge first, so the size delta is the size.
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    if (axis == 0)
        anchorMin.x = anchorMax.x = 0.0f;
    else
        anchorMin.y = anchorMax.y = 1.0f;
    child.SetAnchors(anchorMin, anchorMax);
    if (size >= 0.0f) {
        Vector2 delta = child.SizeDelta();
        (axis == 0 ? delta.x : delta.y) = size;
        child.SetSizeDelta(delta);
    }
    // Read again, as the size may just have been set.
    Vector2 delta = child.SizeDelta();
    float extent = axis == 0 ? delta.x : delta.y;
    Vector2 anchored = child.AnchoredPosition();
    // The anchored position refers to the pivot, not the edge. At pos 10 with a centred pivot and
    // scale 1, a width of 100 gives x = 60 and a height of 40 gives y = -30, since y points up.
    if (axis == 0)
        anchored.x = pos + extent * child.Pivot().x * scaleFactor;
    else
        anchored.y = -pos - extent * (1.0f - child.Pivot().y) * scaleFactor;
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) const {
    PlaceChild(child, axis, pos, -1.0f, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size,
                                    float scaleFactor) const {
    // A negative size becomes 0 here, because PlaceChild would take it as a request to keep the
    // old size.
    PlaceChild(child, axis, pos, size < 0.0f ? 0.0f : size, scaleFactor);
}

} // namespace engine
