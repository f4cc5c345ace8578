#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Overrides the layout sizes of its object (priority 1 beats the object's graphics and groups),
// or takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    // Negative values leave the size to the other components.
    float MinWidth() const override { return minWidth; }
    void SetMinWidth(float value);
    float MinHeight() const override { return minHeight; }
    void SetMinHeight(float value);
    float PreferredWidth() const override { return preferredWidth; }
    void SetPreferredWidth(float value);
    float PreferredHeight() const override { return preferredHeight; }
    void SetPreferredHeight(float value);
    float FlexibleWidth() const override { return flexibleWidth; }
    void SetFlexibleWidth(float value);
    float FlexibleHeight() const override { return flexibleHeight; }
    void SetFlexibleHeight(float value);
    int LayoutPriority() const override { return layoutPriority; }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

} // namespace engine
