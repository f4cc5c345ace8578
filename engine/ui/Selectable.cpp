/*
 * Tracks whether a pointer is over the widget and whether it is pressed, and derives the visual
 * state and tint from these on request. Nothing derived is stored, so a change in the flags or in
 * a canvas group shows up at the next query.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    // Forgets the press, so enabling the widget again under the pointer does not show it as
    // pressed.
    if (!value) isPointerDown = false;
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(Owner());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order sets priority: disabled hides a press, and a press hides the highlight.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = Handle<Graphic>(graphic);
}

Color Selectable::CurrentTint() const {
    Color tint = colors.normalColor;
    switch (CurrentSelectionState()) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        tint = colors.pressedColor;
        break;
    case SelectionState::Selected:
        tint = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        tint = colors.disabledColor;
        break;
    }
    // Alpha is scaled too: a disabled alpha of 0.5 with multiplier 2 becomes 1.
    return {tint.r * colors.colorMultiplier, tint.g * colors.colorMultiplier, tint.b * colors.colorMultiplier,
            tint.a * colors.colorMultiplier};
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsInteractable()) return;
    isPointerDown = true;
    // A press counts as inside even if no enter event came first.
    isPointerInside = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Works while not interactable too, so a press cannot get stuck.
    if (eventData.button != InputButton::Left) return;
    isPointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    isPointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    // The press is kept, so returning with the button held shows Pressed again.
    isPointerInside = false;
}

void Selectable::OnDisable() {
    isPointerDown = false;
    isPointerInside = false;
}

} // namespace engine
