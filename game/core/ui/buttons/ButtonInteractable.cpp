/*
 * Pushes the button's interactable flag to the linked transitions, on Awake and after each
 * SetInteractable call.
 */
#include "game/core/ui/buttons/ButtonInteractable.h"

#include "engine/ui/Button.h"
#include "game/core/ui/buttons/ButtonInteractableTransition.h"

void ButtonInteractable::Awake() {
    ApplyTransitions();
}

void ButtonInteractable::SetInteractable(bool interactable) {
    if (engine::Button* button = _button.Get()) button->SetInteractable(interactable);
    ApplyTransitions();
}

void ButtonInteractable::ApplyTransitions() {
    const engine::Button* button = _button.Get();
    if (button == nullptr) return;
    // The flag is read back from the button, so the transitions show its actual state; without a
    // button they stay untouched.
    const bool interactable = button->Interactable();
    for (const engine::Handle<ButtonInteractableTransition>& transition : _transitions)
        if (ButtonInteractableTransition* live = transition.Get()) live->Apply(interactable);
}
