/*
 * Gives UI elements their hit test, effective alpha and link to the layout system. Raycast checks
 * the element's own rectangle first and then each clipping ancestor. Enabling and disabling both
 * ask for a layout rebuild, as either can change what the surrounding layout has to make room for.
 * RaycastTarget is not consulted here, so callers have to check it themselves.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Graphic::VisibleAlpha() const {
    // A colour alpha of 0.8 under a single group of alpha 0.5 shows as 0.4.
    return color.a * CanvasGroup::EffectiveAlpha(Owner());
}

RectTransform& Graphic::GetRectTransform() const {
    return Owner().GetTransformAs<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
    // A graphic on an object without a rectangle has no area to hit.
    const auto* rect = ComponentCast<RectTransform>(&Owner().GetTransform());
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera))
        return false;
    // Masks clip hits as they clip drawing: the point must also lie on every masking ancestor.
    for (const SceneObject* o = Owner().Parent(); o != nullptr; o = o->Parent()) {
        // The walk starts at the parent, so a mask on the graphic's own object is not tested.
        // Either kind of mask counts, but only while enabled.
        bool clips = false;
        if (const Mask* mask = o->GetComponent<Mask>(); mask && mask->Enabled()) clips = true;
        if (const RectMask2D* mask = o->GetComponent<RectMask2D>(); mask && mask->Enabled()) clips = true;
        const auto* clipRect = ComponentCast<RectTransform>(&o->GetTransform());
        // A masking ancestor without a RectTransform has no area to test and is passed over, not
        // treated as a miss.
        if (clips && clipRect &&
            !RectTransformUtility::RectangleContainsScreenPoint(*clipRect, screenPoint, eventCamera))
            return false;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    // Does nothing on an object without a RectTransform, since the rebuilder works on rectangles.
    if (auto* rect = ComponentCast<RectTransform>(&Owner().GetTransform()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::OnEnable() {
    SetLayoutDirty();
}
void Graphic::OnDisable() {
    SetLayoutDirty();
}

} // namespace engine
