/*
 * Decides when a layout must be rebuilt and asks LayoutRebuilder to do it. MarkBuilt records the
 * children's states and the controller's own size; NeedsRebuild compares the present ones with
 * that record, so changes made without SetDirty are noticed too. LateUpdate runs this check.
 */
#include "engine/ui/LayoutController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& LayoutController::GetRectTransform() const {
    return Owner().GetTransformAs<RectTransform>();
}

LayoutController::ChildState LayoutController::StateOf(const Transform& child) {
    // A child without a RectTransform keeps the default size and counts as not ignored.
    ChildState state{&child, child.Owner().ActiveSelf(), false, {}, child.LocalScale()};
    if (const auto* rect = ComponentCast<RectTransform>(&child)) {
        state.sizeDelta = rect->SizeDelta();
        state.ignored = LayoutUtility::IsIgnoringLayout(*rect);
    }
    return state;
}

bool LayoutController::ChildrenChanged() const {
    const std::vector<Transform*>& children = GetTransform().Children();
    // Equal counts also keep the index below within builtChildren. States are compared by
    // position, so reordered siblings count as a change.
    if (children.size() != builtChildren.size()) return true;
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!(StateOf(*children[i]) == builtChildren[i])) return true;
    return false;
}

bool LayoutController::NeedsRebuild() const {
    if (dirty) return true;
    const auto* rect = ComponentCast<RectTransform>(&GetTransform());
    if (!rect) return false;
    return rect->GetRect().Size() != builtSize || ChildrenChanged();
}

void LayoutController::MarkBuilt() {
    dirty = false;
    builtChildren.clear(); // keeps its capacity
    for (const Transform* child : GetTransform().Children())
        builtChildren.push_back(StateOf(*child));
    if (const auto* rect = ComponentCast<RectTransform>(&GetTransform())) builtSize = rect->GetRect().Size();
}

void LayoutController::OnEnable() {
    SetDirty();
    if (auto* rect = ComponentCast<RectTransform>(&GetTransform()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutController::OnDisable() {
    // The parent is marked, not this rectangle, because the parent's layout may have used this
    // object's sizes.
    if (auto* rect = ComponentCast<RectTransform>(&GetTransform()))
        if (RectTransform* parent = rect->ParentRectTransform())
            LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutController::LateUpdate() {
    if (!NeedsRebuild()) return;
    // Starts at the layout root, since a new size here can alter the groups above.
    if (auto* rect = ComponentCast<RectTransform>(&GetTransform()))
        LayoutRebuilder::ForceRebuild(LayoutRebuilder::LayoutRoot(*rect));
}

} // namespace engine
