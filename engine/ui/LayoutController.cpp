#include "engine/ui/LayoutController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutController::GetRectTransform() const {
    return Owner().GetTransformAs<RectTransform>();
}

std::vector<LayoutController::ChildState> LayoutController::CurrentChildren() const {
    std::vector<ChildState> out;
    for (const Transform* child : GetTransform().Children()) {
        ChildState state{child, child->Owner().ActiveSelf(), false, {}, child->LocalScale()};
        if (const auto* rect = ComponentCast<RectTransform>(child)) {
            state.sizeDelta = rect->SizeDelta();
            state.ignored = LayoutUtility::IsIgnoringLayout(*rect);
        }
        out.push_back(state);
    }
    return out;
}

bool LayoutController::NeedsRebuild() const {
    if (dirty) return true;
    const auto* rect = ComponentCast<RectTransform>(&GetTransform());
    if (!rect) return false;
    return rect->GetRect().Size() != builtSize || CurrentChildren() != builtChildren;
}

void LayoutController::MarkBuilt() {
    dirty = false;
    builtChildren = CurrentChildren();
    if (const auto* rect = ComponentCast<RectTransform>(&GetTransform())) builtSize = rect->GetRect().Size();
}

void LayoutController::OnEnable() {
    SetDirty();
    if (auto* rect = ComponentCast<RectTransform>(&GetTransform()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutController::OnDisable() {
    if (auto* rect = ComponentCast<RectTransform>(&GetTransform()))
        if (RectTransform* parent = rect->ParentRectTransform())
            LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutController::LateUpdate() {
    if (!NeedsRebuild()) return;
    if (auto* rect = ComponentCast<RectTransform>(&GetTransform()))
        LayoutRebuilder::ForceRebuild(LayoutRebuilder::LayoutRoot(*rect));
}

} // namespace engine
