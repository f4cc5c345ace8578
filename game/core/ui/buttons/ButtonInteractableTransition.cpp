/*
 * Shows an interactable flag through an image colour and an optional gradient on the same object,
 * with each part skipped when absent.
 */
#include "game/core/ui/buttons/ButtonInteractableTransition.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/ui/effects/UIGradient.h"

void ButtonInteractableTransition::Awake() {
    gradientComp = engine::Handle<UIGradient>(GetComponent<UIGradient>());
}

void ButtonInteractableTransition::Apply(bool interactable) {
    if (engine::Image* target = image.Get()) target->SetColor(interactable ? normalColor : disabledColor);
    // A button may apply its state before this transition woke up.
    if (!gradientComp) gradientComp = engine::Handle<UIGradient>(GetComponent<UIGradient>());
    // The gradient is switched on only while interactable, so the disabled state shows
    // disabledColor without it.
    if (UIGradient* gradient = gradientComp.Get()) gradient->SetEnabled(interactable);
}
