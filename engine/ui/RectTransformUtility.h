#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is the canvas's event camera:
// none for an overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    // Where the screen point's ray meets the rectangle's plane, in world space; none when the
    // ray misses the plane (parallel, or the plane behind the camera).
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screenPoint, Camera* camera);
    // The same point in the rectangle's local space (the pivot at the origin).
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screenPoint, Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Camera* camera);
    // Screen pixels of a world point; without a camera the world point's x and y.
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);
    // The ray of a screen point; without a camera it starts on the screen plane facing +Z.
    static Ray ScreenPointToRay(Camera* camera, Vector2 screenPoint);
};

} // namespace engine
