#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void CollectPreOrder(RectTransform& rect, std::vector<RectTransform*>& out) {
    out.push_back(&rect);
    for (Transform* child : rect.Children())
        if (auto* childRect = ComponentCast<RectTransform>(child);
            childRect && childRect->Owner().ActiveSelf())
            CollectPreOrder(*childRect, out);
}

template <class T> std::vector<T*> EnabledOn(const RectTransform& rect) {
    std::vector<T*> out;
    for (const auto& component : rect.Owner().Components())
        if (!component->IsDestroyed() && component->Enabled())
            if (auto* t = ComponentCast<T>(component.get())) out.push_back(t);
    return out;
}

bool HasEnabledLayoutGroup(const RectTransform& rect) {
    return !EnabledOn<LayoutGroup>(rect).empty();
}

void SetLayout(const std::vector<RectTransform*>& order, bool horizontal) {
    for (RectTransform* rect : order) {
        std::vector<LayoutController*> controllers = EnabledOn<LayoutController>(*rect);
        for (int pass = 0; pass < 2; ++pass)
            for (LayoutController* c : controllers) {
                if (c->IsSelfController() != (pass == 0)) continue;
                if (horizontal)
                    c->SetLayoutHorizontal();
                else
                    c->SetLayoutVertical();
            }
    }
}

void CalculateInputs(const std::vector<RectTransform*>& order, bool horizontal) {
    // Reverse pre-order visits every child before its parent.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (ILayoutElement* element : EnabledOn<ILayoutElement>(**it)) {
            if (horizontal)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        }
}
} // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    if (!root.Owner().ActiveInHierarchy()) return;
    std::vector<RectTransform*> order;
    CollectPreOrder(root, order);
    CalculateInputs(order, true);
    SetLayout(order, true);
    CalculateInputs(order, false);
    SetLayout(order, false);
    for (RectTransform* rect : order)
        for (LayoutController* c : EnabledOn<LayoutController>(*rect))
            c->MarkBuilt();
}

RectTransform& LayoutRebuilder::LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform* parent = root->ParentRectTransform()) {
        if (!HasEnabledLayoutGroup(*parent)) break;
        root = parent;
    }
    return *root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    for (LayoutController* c : EnabledOn<LayoutController>(LayoutRoot(rect)))
        c->SetDirty();
}

void LayoutRebuilder::RebuildPending() {
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) return;
    for (LayoutController* controller : scenes->FindObjectsOfType<LayoutController>())
        if (controller->Enabled() && controller->NeedsRebuild())
            if (auto* rect = ComponentCast<RectTransform>(&controller->GetTransform()))
                ForceRebuild(LayoutRoot(*rect));
}

} // namespace engine
