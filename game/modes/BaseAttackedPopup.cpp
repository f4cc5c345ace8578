/*
 * Drops the plan and notifies listeners before the fade-in starts, so they run ahead of Show.
 */
#include "game/modes/BaseAttackedPopup.h"

void BaseAttackedPopup::ShowPopup() {
    planedForShowing = false;
    OnBaseAttackPopupShown.Emit();
    Show(FadeSeconds);
}

void BaseAttackedPopup::ClosePopup(bool force) {
    Hide(force ? 0.0f : FadeSeconds);
}
