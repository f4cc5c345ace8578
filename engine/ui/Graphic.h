#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;

// Base of the UI's visible elements. Holds what a renderer would draw with (colour) and
// whether the element takes pointer hits; needs a RectTransform on its object.
class Graphic : public Component {
public:
    // Appearance
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The alpha a renderer would show: the colour's alpha times the canvas groups' alpha.
    float VisibleAlpha() const;
    // The material drawn with; none means the default UI material.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    // Hits
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Whether a screen point seen through the camera (none for overlay canvases) lies on the
    // graphic's rectangle and inside every mask above it.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

    // Placement
    RectTransform& GetRectTransform() const; // Require: the object has a RectTransform
    Canvas* GetCanvas() const;               // the nearest canvas above, itself included

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Asks the layout around this graphic to be rebuilt (its preferred size changed).
    void SetLayoutDirty();

private:
    Color color = Color::White();
    std::shared_ptr<Material> material;
    bool raycastTarget = true;
};

} // namespace engine
