/*
 * Lays out UI subtrees on demand. A rebuild flattens the active rectangles below a root into one
 * pre-order list, then walks that list backwards to gather sizes and forwards to apply them, once
 * for widths and once for heights. LayoutRoot decides where a rebuild starts by climbing through
 * parents with a layout group. RebuildPending and MarkLayoutForRebuild both go through it, so that
 * nested groups are handled from the top.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/ScratchStack.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The root is added whatever its own active state, which ForceRebuild has checked. An inactive
// child, or one without a RectTransform, cuts off its whole subtree.
void CollectPreOrder(RectTransform& rect, std::vector<RectTransform*>& out) {
    out.push_back(&rect);
    for (Transform* child : rect.Children())
        if (auto* childRect = ComponentCast<RectTransform>(child);
            childRect && childRect->Owner().ActiveSelf())
            CollectPreOrder(*childRect, out);
}

// Calls fn on each enabled T of the rectangle's object, in component order. Components added by
// a call are not visited (the count is read once), as with a list taken first.
template <class T, class Fn> void ForEachEnabled(const RectTransform& rect, Fn&& fn) {
    const auto& components = rect.Owner().Components();
    for (std::size_t i = 0, n = components.size(); i < n; ++i) {
        Component* component = components[i].get();
        if (!component->IsDestroyed() && component->Enabled())
            if (T* t = ComponentCast<T>(component)) fn(*t);
    }
}

bool HasEnabledLayoutGroup(const RectTransform& rect) {
    bool found = false;
    ForEachEnabled<LayoutGroup>(rect, [&](LayoutGroup&) { found = true; });
    return found;
}

// Parents come first in the list, so a child is laid out after its parent's controllers have run.
void SetLayout(const std::vector<RectTransform*>& order, bool horizontal) {
    for (RectTransform* rect : order)
        for (int pass = 0; pass < 2; ++pass)
            ForEachEnabled<LayoutController>(*rect, [&](LayoutController& c) {
                // Pass 0 runs the self controllers and pass 1 the others, so on one rectangle the
                // self controllers finish first whatever the component order.
                if (c.IsSelfController() != (pass == 0)) return;
                if (horizontal)
                    c.SetLayoutHorizontal();
                else
                    c.SetLayoutVertical();
            });
}

void CalculateInputs(const std::vector<RectTransform*>& order, bool horizontal) {
    // Reverse pre-order visits every child before its parent.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        ForEachEnabled<ILayoutElement>(**it, [&](ILayoutElement& element) {
            if (horizontal)
                element.CalculateLayoutInputHorizontal();
            else
                element.CalculateLayoutInputVertical();
        });
}

// Rebuild lists kept between rebuilds (a layout callback may rebuild another layout), so a
// rebuild allocates nothing once warm.
ScratchStack<std::vector<RectTransform*>>& Orders() {
    static ScratchStack<std::vector<RectTransform*>> orders;
    return orders;
}
} // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    if (!root.Owner().ActiveInHierarchy()) return;
    const auto lease = Orders().Acquire();
    std::vector<RectTransform*>& order = lease.Value();
    // The leased list may still hold the pointers of an earlier rebuild; clearing drops them but
    // keeps the capacity.
    order.clear();
    CollectPreOrder(root, order);
    CalculateInputs(order, true);
    SetLayout(order, true);
    // Heights are gathered only after widths are applied, so an element can base its height on its
    // final width.
    CalculateInputs(order, false);
    SetLayout(order, false);
    for (RectTransform* rect : order)
        ForEachEnabled<LayoutController>(*rect, [](LayoutController& c) { c.MarkBuilt(); });
}

// With groups on A and B in the chain A > B > C, C gives A. Without a group on B, C gives itself,
// even though A has one.
RectTransform& LayoutRebuilder::LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform* parent = root->ParentRectTransform()) {
        if (!HasEnabledLayoutGroup(*parent)) break;
        root = parent;
    }
    return *root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    ForEachEnabled<LayoutController>(LayoutRoot(rect), [](LayoutController& c) { c.SetDirty(); });
}

void LayoutRebuilder::RebuildPending() {
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) return;
    const std::vector<LayoutController*>& controllers = scenes->CachedObjectsOfType<LayoutController>();
    // Indexing with a fresh size each turn holds no iterator across ForceRebuild, which runs
    // component callbacks.
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        LayoutController* controller = controllers[i];
        if (controller->Owner().ActiveInHierarchy() && controller->Enabled() && controller->NeedsRebuild())
            if (auto* rect = ComponentCast<RectTransform>(&controller->GetTransform()))
                ForceRebuild(LayoutRoot(*rect));
    }
}

} // namespace engine
