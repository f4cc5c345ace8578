// The parts of the canvas that go through a Camera.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Camera* Canvas::WorldCamera() const {
    return worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = Handle<Camera>(camera);
}

// The mode is read from the root, so a nested canvas converts points through the same camera as
// the canvas it belongs to, whatever its own fields hold.
Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root.WorldCamera();
    case RenderMode::WorldSpace:
        return root.WorldCamera() ? root.WorldCamera() : Camera::Main();
    }
    return nullptr;
}

// Nested canvases and world-space roots return at once and keep the rectangle they have.
void Canvas::UpdateRootPlacement() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const float scale = ScaleFactor();
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    RectTransform& rect = CachedRect();
    // Fields that a branch leaves at their defaults still take part in the comparison, so going
    // from overlay to camera mode changes `camera` and forces a new placement.
    PlacementInputs inputs;
    inputs.scale = scale;
    if (!camera) {
        inputs.screen = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        if (PlacementIsCurrent(inputs, rect)) return;
        PlaceAsOverlay(scale);
        RememberPlacement(inputs, rect);
        return;
    }
    const Transform& view = camera->GetTransform();
    inputs.camera = camera;
    // The stamp stands for the camera's whole transform, so a camera that moved or turned makes
    // the remembered placement stale.
    inputs.cameraStamp = view.ChangeStamp();
    inputs.pixelRect = camera->PixelRect();
    inputs.orthographic = camera->IsOrthographic();
    inputs.orthographicSize = camera->OrthographicSize();
    inputs.fieldOfView = camera->FieldOfView();
    inputs.planeDistance = planeDistance;
    if (PlacementIsCurrent(inputs, rect)) return;
    // Fill the camera's view at the plane distance: one canvas unit spans `scale` pixels.
    const Vector2 pixels{static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(pixels / scale);
    // The world height visible at the plane distance: twice the half-height for an orthographic
    // camera, otherwise from the tangent of half the field of view, which is in degrees.
    const float viewHeight =
        camera->IsOrthographic()
            ? 2.0f * camera->OrthographicSize()
            : 2.0f * planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // With orthographic size 5, 1000 pixels of height and scale 2, the canvas is 500 units high
    // and each unit spans 10 / 1000 * 2 = 0.02 world units, which gives back the visible height of
    // 10.
    const float worldPerCanvasUnit = viewHeight / pixels.y * scale;
    PlaceRoot(rect, view.Position() + view.Forward() * planeDistance, view.Rotation(), worldPerCanvasUnit);
    // Must follow PlaceRoot, because the stamp to remember is the one the rectangle has after
    // being placed.
    RememberPlacement(inputs, rect);
}

} // namespace engine
