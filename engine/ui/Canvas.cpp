/*
 * Places root canvases on the screen and lets nested canvases take render mode and scale from
 * their root. OnEnable, Update and LateUpdate all run the same placement, and ForceUpdateCanvases
 * runs it on demand. The remembered inputs and change stamp tell whether an earlier placement
 * still holds.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Require.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
} // namespace

void Canvas::RefreshLookups() const {
    // Searching from the parent object keeps the canvas from finding itself.
    const SceneObject* parent = Owner().Parent();
    parentCanvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    scaler = GetComponent<CanvasScaler>();
    // Ties the pointers to the hierarchy they were read from; a different version later means they
    // may be out of date.
    lookupVersion = SceneObject::HierarchyVersion();
}

RectTransform& Canvas::CachedRect() const {
    if (rectTransform == nullptr) rectTransform = &GetRectTransform();
    return *rectTransform;
}

RenderMode Canvas::GetRenderMode() const {
    return IsRootCanvas() ? renderMode : RootCanvas().renderMode;
}

void Canvas::SetScaleFactor(float factor) {
    Require(factor > 0.0f, "Canvas::SetScaleFactor needs a positive factor");
    // ScaleFactor reads the root's value, so a factor set on a nested canvas doesn't change what
    // it returns.
    scaleFactor = factor;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas())
        canvas = parent;
    return *canvas;
}

Canvas& Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* parent = canvas->ParentCanvas())
        canvas = parent;
    return *canvas;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        const Canvas* parent = canvas->ParentCanvas();
        // Ends at the root, which is the answer when no canvas on the way up overrides sorting.
        if (!parent) break;
        canvas = parent;
    }
    return *canvas;
}

RectTransform& Canvas::GetRectTransform() const {
    return Owner().GetTransformAs<RectTransform>();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    // An enabled scaler on the root takes precedence over the factor set by hand, except in world
    // space.
    if (root.renderMode != RenderMode::WorldSpace)
        if (const CanvasScaler* rootScaler = root.Scaler(); rootScaler && rootScaler->Enabled())
            return rootScaler->ComputeScaleFactor(ScreenSize());
    return root.scaleFactor;
}

void Canvas::PlaceAsOverlay(float scale) {
    RectTransform& rect = CachedRect();
    Vector2 screen = ScreenSize();
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    // At 1920 by 1080 and scale 2 the size is 960 by 540, which the local scale brings back to the
    // full screen; the centred pivot then belongs at (960, 540).
    rect.SetSizeDelta(screen / scale);
    PlaceRoot(rect, {screen.x * 0.5f, screen.y * 0.5f, 0.0f}, Quaternion::Identity(), scale);
}

bool Canvas::PlacementIsCurrent(const PlacementInputs& inputs, const RectTransform& rect) const {
    // The stamp catches a rect changed elsewhere while the inputs stayed equal.
    return placed && rect.ChangeStamp() == placedStamp && inputs == placedInputs;
}

void Canvas::RememberPlacement(const PlacementInputs& inputs, const RectTransform& rect) {
    placed = true;
    placedInputs = inputs;
    // Call this after placing the rect: a stamp taken earlier would make the placement itself look
    // like an outside change.
    placedStamp = rect.ChangeStamp();
}

void Canvas::PlaceRoot(RectTransform& rect, Vector3 position, Quaternion rotation, float scale) {
    // Only touch the transform on a change: a move notifies the whole UI tree below.
    if (rect.Position() != position || rect.Rotation() != rotation)
        rect.SetPositionAndRotation(position, rotation);
    Vector3 localScale{scale, scale, scale};
    if (rect.LocalScale() != localScale) rect.SetLocalScale(localScale);
}

void Canvas::OnEnable() {
    UpdateRootPlacement();
}
void Canvas::Update() {
    UpdateRootPlacement();
}
void Canvas::LateUpdate() {
    UpdateRootPlacement();
}

void Canvas::ForceUpdateCanvases() {
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) return;
    const std::vector<Canvas*>& canvases = scenes->CachedObjectsOfType<Canvas>();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        if (canvas->Owner().ActiveInHierarchy() && canvas->Enabled() && canvas->IsRootCanvas())
            canvas->UpdateRootPlacement();
    }
    // Comes after the loop so that layouts are rebuilt against the new root placement.
    LayoutRebuilder::RebuildPending();
}

} // namespace engine
