#pragma once

#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own rectangle to the layout size of its object (for example a text's preferred
// size, or a layout group's).
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }
    bool IsSelfController() const override { return true; }

private:
    void FitAlongAxis(int axis);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

} // namespace engine
