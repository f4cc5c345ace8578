#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class CanvasScaler;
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
    RenderMode GetRenderMode() const; // the root's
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
    void SetScaleFactor(float factor); // Require: positive

    // Hierarchy
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The canvas whose sorting order this one draws with: itself when root or overriding.
    const Canvas& SortingCanvas() const;
    RectTransform& GetRectTransform() const; // Require: the object has a RectTransform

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

    // The nearest canvas above this one and the scaler on this object, looked up again only
    // when the hierarchy changed (SceneObject::HierarchyVersion).
    Canvas* ParentCanvas() const {
        if (lookupVersion != SceneObject::HierarchyVersion()) RefreshLookups();
        return parentCanvas;
    }
    const CanvasScaler* Scaler() const {
        if (lookupVersion != SceneObject::HierarchyVersion()) RefreshLookups();
        return scaler;
    }
    void RefreshLookups() const;

    // What the last placement was computed from, and the rectangle it left: placing again
    // with the same inputs on an untouched rectangle changes nothing, so it is skipped.
    struct PlacementInputs {
        Vector2 screen; // overlay
        float scale = 0.0f;
        const Camera* camera = nullptr;
        std::uint32_t cameraStamp = 0; // its transform's ChangeStamp
        Rect pixelRect;
        bool orthographic = false;
        float orthographicSize = 0.0f;
        float fieldOfView = 0.0f;
        float planeDistance = 0.0f;
        bool operator==(const PlacementInputs&) const = default;
    };
    bool PlacementIsCurrent(const PlacementInputs& inputs, const RectTransform& rect) const;
    void RememberPlacement(const PlacementInputs& inputs, const RectTransform& rect);
    RectTransform& CachedRect() const;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = DefaultPlaneDistance;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;

    mutable std::uint64_t lookupVersion = 0; // 0: never looked up (versions start at 1)
    mutable Canvas* parentCanvas = nullptr;
    mutable const CanvasScaler* scaler = nullptr;
    mutable RectTransform* rectTransform = nullptr; // an object keeps its transform for life
    bool placed = false;
    PlacementInputs placedInputs;
    std::uint32_t placedStamp = 0; // the rectangle's ChangeStamp after the placement
};

} // namespace engine
