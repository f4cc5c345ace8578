#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// Base of the widgets a pointer can operate (Button, Toggle, Slider, Dropdown, InputField).
// Keeps the interactable flag and the visual state a renderer would show.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };

    // Interaction
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    // Active, enabled and interactable: what a pointer event needs to do something.
    bool IsOperable() const { return IsActiveAndEnabled() && IsInteractable(); }

    // Visual state
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return isPointerDown && isPointerInside; }
    bool IsHighlighted() const { return isPointerInside; }
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value) { transition = value; }
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value) { colors = value; }
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The tint the current state gives the target graphic (ColorTint transition).
    Color CurrentTint() const;

    // Pointer
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    bool interactable = true;
    bool isPointerDown = false;
    bool isPointerInside = false;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;
};

} // namespace engine
