#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

class UIGradient;

// One decoration of a ButtonInteractable: an image tinted by the button's interactable state and
// an optional gradient effect that is on only while the button is interactable.
class ButtonInteractableTransition : public engine::Component {
public:
    engine::Handle<engine::Image> image;
    engine::Color normalColor = engine::Color::White();
    engine::Color disabledColor = engine::Color::White();
    engine::Handle<UIGradient> gradientComp; // fetched from the same object when created

    void Apply(bool interactable);

protected:
    void Awake() override;
};
