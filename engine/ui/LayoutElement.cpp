/*
 * Stores layout overrides for one object and turns each change into rebuild requests. The setters
 * store first and then call SetDirty, which marks the object's own rectangle and its parent's;
 * enabling and disabling take the same path. Setting an equal value still makes the request.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty() {
    // On an object without a RectTransform the value is stored and no rebuild is requested.
    if (auto* rect = ComponentCast<RectTransform>(&Owner().GetTransform())) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
        // Ignoring layout changes the parent's set of children.
        if (RectTransform* parent = rect->ParentRectTransform())
            LayoutRebuilder::MarkLayoutForRebuild(*parent);
    }
}

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout = value;
    SetDirty();
}
void LayoutElement::SetMinWidth(float value) {
    minWidth = value;
    SetDirty();
}
void LayoutElement::SetMinHeight(float value) {
    minHeight = value;
    SetDirty();
}
void LayoutElement::SetPreferredWidth(float value) {
    preferredWidth = value;
    SetDirty();
}
void LayoutElement::SetPreferredHeight(float value) {
    preferredHeight = value;
    SetDirty();
}
void LayoutElement::SetFlexibleWidth(float value) {
    flexibleWidth = value;
    SetDirty();
}
void LayoutElement::SetFlexibleHeight(float value) {
    flexibleHeight = value;
    SetDirty();
}
// Priority decides which component's sizes win, so changing it can change the layout.
void LayoutElement::SetLayoutPriority(int value) {
    layoutPriority = value;
    SetDirty();
}

} // namespace engine
