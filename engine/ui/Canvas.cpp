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
    const std::uint64_t version = SceneObject::HierarchyVersion();
    if (lookupVersion == version && version != 0) return;
    const SceneObject* parent = Owner().Parent();
    parentCanvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    scaler = GetComponent<CanvasScaler>();
    lookupVersion = version;
}

Canvas* Canvas::ParentCanvas() const {
    RefreshLookups();
    return parentCanvas;
}

const CanvasScaler* Canvas::Scaler() const {
    RefreshLookups();
    return scaler;
}

RenderMode Canvas::GetRenderMode() const {
    return IsRootCanvas() ? renderMode : RootCanvas().renderMode;
}

void Canvas::SetScaleFactor(float factor) {
    Require(factor > 0.0f, "Canvas::SetScaleFactor needs a positive factor");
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
    if (root.renderMode != RenderMode::WorldSpace)
        if (const CanvasScaler* rootScaler = root.Scaler(); rootScaler && rootScaler->Enabled())
            return rootScaler->ComputeScaleFactor(ScreenSize());
    return root.scaleFactor;
}

void Canvas::PlaceAsOverlay(float scale) {
    RectTransform& rect = GetRectTransform();
    Vector2 screen = ScreenSize();
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scale);
    PlaceRoot(rect, {screen.x * 0.5f, screen.y * 0.5f, 0.0f}, Quaternion::Identity(), scale);
}

Canvas::RectState Canvas::StateOf(const RectTransform& rect) {
    return {rect.AnchorMin(),     rect.AnchorMax(),  rect.Pivot(),         rect.SizeDelta(),
            rect.LocalPosition(), rect.LocalScale(), rect.LocalRotation(), rect.Parent()};
}

bool Canvas::PlacementIsCurrent(const PlacementInputs& inputs, const RectTransform& rect) const {
    return placed && inputs == placedInputs && StateOf(rect) == placedRect;
}

void Canvas::RememberPlacement(const PlacementInputs& inputs, const RectTransform& rect) {
    placed = true;
    placedInputs = inputs;
    placedRect = StateOf(rect);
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
    for (Canvas* canvas : scenes->FindObjectsOfType<Canvas>())
        if (canvas->Enabled() && canvas->IsRootCanvas()) canvas->UpdateRootPlacement();
    LayoutRebuilder::RebuildPending();
}

} // namespace engine
