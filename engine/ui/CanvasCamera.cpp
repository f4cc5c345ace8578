// The parts of the canvas that go through a Camera.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Camera* Canvas::WorldCamera() const {
    return worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = Handle<Camera>(camera);
}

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

void Canvas::UpdateRootPlacement() {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    float scale = ScaleFactor();
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    if (!camera) {
        PlaceAsOverlay(scale);
        return;
    }
    // Fill the camera's view at the plane distance: one canvas unit spans `scale` pixels.
    RectTransform& rect = GetRectTransform();
    Vector2 pixels{static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(pixels / scale);
    const Transform& view = camera->GetTransform();
    float viewHeight = camera->IsOrthographic()
                           ? 2.0f * camera->OrthographicSize()
                           : 2.0f * planeDistance * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    float worldPerCanvasUnit = viewHeight / pixels.y * scale;
    PlaceRoot(rect, view.Position() + view.Forward() * planeDistance, view.Rotation(), worldPerCanvasUnit);
}

} // namespace engine
