#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A surface that UI objects below it are drawn on; needs a RectTransform on its object.
//
// A root canvas in a screen-space mode drives its own RectTransform: it covers the screen
// (Screen in overlay mode, the camera's pixels in camera mode) in canvas units of
// 1 / ScaleFactor pixels. In overlay mode world units are screen pixels (origin at the lower-left
// corner), so a world point of an overlay canvas is its screen point. In camera mode the canvas
// faces its camera at PlaneDistance and fills its view; without a camera it behaves as overlay.
// A world-space canvas is placed and sized like any RectTransform.
//
// Nested canvases take the render mode and scale of their root; one that overrides sorting
// is drawn (and hit) by its own sorting order, otherwise with its parent canvas.
class Canvas : public Component {
public:
    static constexpr float DefaultPlaneDistance = 100.0f;

    // Settings
    RenderMode GetRenderMode() const;  // the root's
    void SetRenderMode(RenderMode mode) { renderMode = mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float distance) { planeDistance = distance; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    // The factor used without a CanvasScaler on the object.
    void SetScaleFactor(float factor);  // Require: positive

    // Hierarchy
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The canvas whose sorting order this one draws with: itself when root or overriding.
    const Canvas& SortingCanvas() const;
    RectTransform& GetRectTransform() const;  // Require: the object has a RectTransform

    // Placement
    // Screen pixels per canvas unit (the root's; a CanvasScaler on the root decides it).
    float ScaleFactor() const;
    // The camera screen points go through for this canvas: none for overlay (and for camera mode
    // without a camera), the world camera for camera mode, the world camera or the main camera
    // for world space.
    Camera* EventCamera() const;
    // Re-places a root screen-space canvas for the current screen and camera.
    void UpdateRootPlacement();
    // Re-places every root canvas of the loaded scenes and runs pending layout rebuilds.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The screen-space placement of a root canvas without a camera.
    void PlaceAsOverlay(float scale);
    static void PlaceRoot(RectTransform& rect, Vector3 position, Quaternion rotation, float scale);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = DefaultPlaneDistance;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
};

} // namespace engine
