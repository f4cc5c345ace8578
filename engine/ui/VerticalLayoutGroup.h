/*
 * Maps the four layout passes to the shared axis helpers, with axis 0 for horizontal and 1 for
 * vertical.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children stacked top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    // The LayoutGroup step runs before the axis 0 calculation; the vertical pass has none.
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalculateAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace engine
