/*
 * Keeps one list of enabled cameras and turns a camera's transform, lens settings and viewport
 * into matrices, point conversions, rays and culling answers. Matrices and the pixel rect are
 * worked out anew from the current fields on each call, so setters may run in any order and
 * nothing needs invalidating. World and screen points convert through viewport space, which
 * depends on the aspect and so, unless that is overridden, on the target's size. The camera list
 * is shared by all cameras and has no lock.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled. Handles, so a camera freed without a
// disable notice simply drops out.
std::vector<Handle<Camera>>& EnabledCameras() {
    // Built on first use, so a camera enabled during static initialisation still finds a
    // constructed list.
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

void RequireLayer(int layer, const char* what) {
    Require(layer >= 0 && layer < Camera::LayerCount,
            [&] { return Str(what, ": layer ", layer, " outside 0..31"); });
}
} // namespace

// Cameras

std::vector<Camera*> Camera::AllCameras() {
    auto& cameras = EnabledCameras();
    // Dead handles must go first: the loop below dereferences Get() without a null check. Cameras
    // that are merely inactive stay listed and keep their place.
    std::erase_if(cameras, [](const Handle<Camera>& h) { return !h; });
    std::vector<Camera*> out;
    out.reserve(cameras.size());
    for (const Handle<Camera>& h : cameras)
        if (Camera* c = h.Get(); c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::AllCamerasCount() {
    return static_cast<int>(AllCameras().size());
}

Camera* Camera::Main() {
    for (Camera* c : AllCameras())
        if (c->Owner().CompareTag(MainCameraTag)) return c;
    return nullptr;
}

void Camera::OnEnable() {
    Handle<Camera> self(this);
    auto& cameras = EnabledCameras();
    // A repeated enable notice keeps the camera's original position; enabling after a disable puts
    // it at the end, which can change what Main() returns.
    if (std::find(cameras.begin(), cameras.end(), self) == cameras.end()) cameras.push_back(self);
}

void Camera::OnDisable() {
    Handle<Camera> self(this);
    std::erase(EnabledCameras(), self);
}

// Projection

void Camera::SetFieldOfView(float degrees) {
    if (std::isnan(degrees)) return; // a NaN would poison every matrix; keep the last good value
    fieldOfView = Mathf::Clamp(degrees, MinFieldOfView, MaxFieldOfView);
}

float Camera::Aspect() const {
    // An override wins even over an empty rect. Otherwise a 960x1080 pixel rect gives about 0.889,
    // and a rect without area gives 1 instead of dividing by zero.
    if (aspectOverride > 0.0f) return aspectOverride;
    Rect r = PixelRect();
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float widthOverHeight) {
    // Zero, negative, NaN and infinite values leave the current aspect alone; since 0 marks "no
    // override", only ResetAspect() goes back to the pixel rect.
    if (widthOverHeight > 0.0f && std::isfinite(widthOverHeight)) aspectOverride = widthOverHeight;
}

float Camera::SafeNear() const {
    // Orthographic views use the near plane as set, even zero or negative; perspective raises it
    // to at least 0.0001.
    if (IsOrthographic()) return nearClipPlane;
    return std::max(nearClipPlane, 1e-4f);
}

float Camera::SafeFar() const {
    float n = SafeNear();
    // With near 0.3 and far 0.1 this gives 0.301, so the depth range does not collapse or invert.
    return std::max(farClipPlane, n + 1e-3f);
}

// Viewport

void Camera::SetViewportRect(Rect normalized) {
    // Edges are clamped, not the size, so a rect hanging off the target is cropped: x -0.25 with
    // width 0.5 becomes 0 to 0.25.
    float x0 = Mathf::Clamp01(normalized.XMin()), y0 = Mathf::Clamp01(normalized.YMin());
    float x1 = Mathf::Clamp01(normalized.XMax()), y1 = Mathf::Clamp01(normalized.YMax());
    viewportRect = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Vector2 Camera::TargetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
    Vector2 size = TargetSize();
    // Fractions are kept here; only PixelWidth() and PixelHeight() round.
    return {viewportRect.x * size.x, viewportRect.y * size.y, viewportRect.width * size.x,
            viewportRect.height * size.y};
}

int Camera::PixelWidth() const {
    return Mathf::RoundToInt(PixelRect().width);
}
int Camera::PixelHeight() const {
    return Mathf::RoundToInt(PixelRect().height);
}

// Target and clearing

void Camera::Render() {
    // Counted before the target check, so a camera without a target still counts its renders.
    ++renderCount;
    if (!targetTexture) return;
    if (clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox)
        targetTexture->Fill(Color32::FromColor(backgroundColor));
}

Result<Picture> Camera::CaptureTarget() const {
    if (!targetTexture) return Result<Picture>::Fail(Str("camera ", Name(), " has no render target to read"));
    return Picture::FromRenderTexture(*targetTexture);
}

void Camera::CopyFrom(const Camera& other) {
    projection = other.projection;
    fieldOfView = other.fieldOfView;
    orthographicSize = other.orthographicSize;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    aspectOverride = other.aspectOverride;
    viewportRect = other.viewportRect;
    depth = other.depth;
    // The texture is shared, not duplicated: both cameras then clear and capture the same pixels.
    // The render count is not copied.
    targetTexture = other.targetTexture;
    clearFlags = other.clearFlags;
    backgroundColor = other.backgroundColor;
    cullingMask = other.cullingMask;
    layerCullDistances = other.layerCullDistances;
    layerCullSpherical = other.layerCullSpherical;
    GetTransform().SetPositionAndRotation(other.GetTransform().Position(), other.GetTransform().Rotation());
    Owner().SetLayer(other.Owner().Layer());
}

// Culling

bool Camera::DrawsLayer(int layer) const {
    RequireLayer(layer, "Camera::DrawsLayer");
    // The range check comes first because shifting a 32-bit mask by a negative amount or by 32 is
    // undefined. With mask 5, layer 2 is drawn and layer 1 is not.
    return ((cullingMask >> layer) & 1u) != 0;
}

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    Require(distances.size() == LayerCount,
            [&] { return Str("Camera::SetLayerCullDistances needs 32 distances, got ", distances.size()); });
    std::copy(distances.begin(), distances.end(), layerCullDistances.begin());
}

void Camera::SetLayerCullDistance(int layer, float distance) {
    RequireLayer(layer, "Camera::SetLayerCullDistance");
    layerCullDistances[static_cast<std::size_t>(layer)] = distance;
}

float Camera::EffectiveCullDistance(int layer) const {
    RequireLayer(layer, "Camera::EffectiveCullDistance");
    float d = layerCullDistances[static_cast<std::size_t>(layer)];
    // With the far plane at 1000, a layer distance of 50 gives 50, while 2000, 0 or a negative one
    // gives 1000.
    return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

bool Camera::IsVisibleAtDistance(int layer, float distance) const {
    // The limit is inclusive. The caller measures the distance and must itself honour
    // LayerCullSpherical(), which is not consulted here.
    return DrawsLayer(layer) && distance <= EffectiveCullDistance(layer);
}

// Matrices

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform& t = GetTransform();
    return Matrix4x4::TRS(t.Position(), t.Rotation().Normalized(), Vector3::One());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    Quaternion inverse = Quaternion::Inverse(t.Rotation().Normalized());
    // Undoing "rotate, then move" means the translation must itself be rotated back. An unrotated
    // camera at z -10 sees the world origin at view z 10.
    return Matrix4x4::TRS(-(inverse * t.Position()), inverse, Vector3::One());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (IsOrthographic()) return Matrix4x4::Orthographic(orthographicSize, Aspect(), SafeNear(), SafeFar());
    return Matrix4x4::Perspective(fieldOfView, Aspect(), SafeNear(), SafeFar());
}

// Conversions

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = ProjectionMatrix() * Vector4{view.x, view.y, view.z, 1.0f};
    float w = clip.w;
    // Keeps the sign while avoiding a division by zero.
    if (std::fabs(w) < 1e-7f) w = w < 0.0f ? -1e-7f : 1e-7f; // a point in the camera's own plane
    // The returned z is the view depth, not clip depth, so a negative value tells that the point
    // is behind the camera.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Matrix4x4 p = ProjectionMatrix();
    float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    // In perspective a depth of 0 collapses every viewport point onto the camera's position, so
    // callers must supply a real z. At depth 10, with a projection diagonal of 1, viewport x 0.75
    // becomes view x 5.
    float scale = IsOrthographic() ? 1.0f : viewport.z; // perspective widens with depth
    Vector3 view{nx * scale / p.At(0, 0), ny * scale / p.At(1, 1), viewport.z};
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    // An empty rect divides by 1 rather than 0.
    float w = r.width > 0.0f ? r.width : 1.0f, h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    float n = SafeNear();
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, n});
    // Orthographic rays are parallel and differ only in origin.
    if (IsOrthographic()) return {origin, GetTransform().Forward()};
    Matrix4x4 p = ProjectionMatrix();
    // This is the view-space point at depth 1; transforming it as a vector leaves out the camera's
    // position.
    Vector3 viewDirection{(viewport.x * 2.0f - 1.0f) / p.At(0, 0), (viewport.y * 2.0f - 1.0f) / p.At(1, 1),
                          1.0f};
    return {origin, CameraToWorldMatrix().MultiplyVector(viewDirection).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// Frustum

bool Camera::IsPointInFrustum(Vector3 world) const {
    // The planes are rebuilt for each query, so testing many points pays that cost every time.
    FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(*this);
    return GeometryUtility::TestPlanesPoint(planes, world);
}

bool Camera::IsBoundsInFrustum(const Bounds& world) const {
    FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(*this);
    return GeometryUtility::TestPlanesAABB(planes, world);
}

} // namespace engine
