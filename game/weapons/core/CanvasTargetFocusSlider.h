#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Camera;
} // namespace engine

// The focus progress shown over a Focus weapon's target.
class CanvasTargetFocusSlider : public engine::Component {
public:
    engine::Handle<engine::Image> sliderImage; // fill amount 0..1
    engine::Handle<engine::Transform> focusContainer;
    engine::Handle<engine::SceneObject> nonFocusedSliderContainer;
    engine::Handle<engine::SceneObject> focusedContainer;

    void SetSliderPercent(float percent);
    void SwitchOnSliderView();
    void SwitchOnFocusedView();
    // Moves focusContainer to the main camera's screen point of the position.
    void SetPositionToFocus(engine::Vector3 worldPosition);

private:
    engine::Handle<engine::Camera> mainCamera; // found once, again only when it is gone
};
