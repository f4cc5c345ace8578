/*
 * Draws the focus progress at a target's place on the screen, with either the slider container or
 * the focused container active. Each handle is checked before use, so an absent part is skipped.
 */
#include "game/weapons/core/CanvasTargetFocusSlider.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

void CanvasTargetFocusSlider::SetSliderPercent(float percent) {
    if (engine::Image* image = sliderImage.Get()) image->SetFillAmount(percent);
}

void CanvasTargetFocusSlider::SwitchOnSliderView() {
    if (engine::SceneObject* o = nonFocusedSliderContainer.Get()) o->SetActive(true);
    if (engine::SceneObject* o = focusedContainer.Get()) o->SetActive(false);
}

void CanvasTargetFocusSlider::SwitchOnFocusedView() {
    if (engine::SceneObject* o = nonFocusedSliderContainer.Get()) o->SetActive(false);
    if (engine::SceneObject* o = focusedContainer.Get()) o->SetActive(true);
}

void CanvasTargetFocusSlider::SetPositionToFocus(engine::Vector3 worldPosition) {
    engine::Transform* container = focusContainer.Get();
    if (container == nullptr) return;
    // Looked up only while the handle is empty; with no main camera the container stays where it
    // was.
    if (!mainCamera) mainCamera = engine::Camera::Main();
    engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) return;
    container->SetPosition(camera->WorldToScreenPoint(worldPosition));
}
