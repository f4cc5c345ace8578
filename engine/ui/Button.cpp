/*
 * Emits the click signal only for left clicks while operable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsOperable()) return;
    onClick.Emit();
}

} // namespace engine
