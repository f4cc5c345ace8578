#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places children in a row or a column with spacing. With ChildControlWidth/Height the group
// sizes its children from their layout sizes (between min and preferred, then shares surplus
// space by flexible size); ChildForceExpand makes every child at least flexible 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value);
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value);
    bool ChildScaleWidth() const { return childScaleWidth; }
    void SetChildScaleWidth(bool value);
    bool ChildScaleHeight() const { return childScaleHeight; }
    void SetChildScaleHeight(bool value);
    bool ReverseArrangement() const { return reverseArrangement; }
    void SetReverseArrangement(bool value);

protected:
    void CalculateAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;
};

} // namespace engine
