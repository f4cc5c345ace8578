#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the components that place their children. The children are the active child
// rectangles not ignoring layout, in sibling order. Placed children are anchored to the
// group's upper-left corner. Game layouts derive from it: gather children in
// CalculateLayoutInputHorizontal (call the base first), report sizes with
// SetLayoutInputForAxis, and place children with SetChildAlongAxis.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value);
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // Layout sizes of the group itself, from its children.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totalMinSize[0]; }
    float PreferredWidth() const override { return totalPreferredSize[0]; }
    float FlexibleWidth() const override { return totalFlexibleSize[0]; }
    float MinHeight() const override { return totalMinSize[1]; }
    float PreferredHeight() const override { return totalPreferredSize[1]; }
    float FlexibleHeight() const override { return totalFlexibleSize[1]; }

protected:
    std::vector<RectTransform*> RectChildren() const;
    float TotalMinSize(int axis) const { return totalMinSize[axis]; }
    float TotalPreferredSize(int axis) const { return totalPreferredSize[axis]; }
    float TotalFlexibleSize(int axis) const { return totalFlexibleSize[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of the given size starts on an axis (from the left or the top), by alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const { return engine::AlignmentOnAxis(childAlignment, axis); }
    // Places a child at pos from the group's left (axis 0) or top (axis 1) edge, with or without
    // setting its size; scaleFactor is the child's scale counted by the layout.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const;

private:
    // A negative size keeps the child's size.
    void PlaceChild(RectTransform& child, int axis, float pos, float size, float scaleFactor) const;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::vector<Handle<RectTransform>> rectChildren;
    float totalMinSize[2] = {0.0f, 0.0f};
    float totalPreferredSize[2] = {0.0f, 0.0f};
    float totalFlexibleSize[2] = {0.0f, 0.0f};
};

} // namespace engine
