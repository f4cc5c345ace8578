#pragma once
// Camera: projection, viewport, culling, conversions between world, viewport and screen
// points, and the render target it clears and that pictures are read from.
//
// Spaces:
//   view space      the camera's own: +X right, +Y up, +Z forward (the transform's forward),
//                   so visible points have a positive z;
//   viewport space  (0, 0) bottom-left to (1, 1) top-right of the camera's rect; z is the
//                   distance along the view axis;
//   screen space    pixels of the target texture, or of the Screen when there is none,
//                   (0, 0) bottom-left; z as in viewport space.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTexture;

enum class CameraProjection { Perspective, Orthographic };
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t EverythingMask = 0xFFFFFFFFu;
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr float MinFieldOfView = 0.00001f;
    static constexpr float MaxFieldOfView = 179.0f;

    Camera() = default;

    // Cameras. Only enabled cameras on active objects count, in the order they were enabled.
    static Camera* Main(); // the first whose object is tagged "MainCamera"
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();

    // Projection
    CameraProjection Projection() const { return projection; }
    void SetProjection(CameraProjection value) { projection = value; }
    bool IsOrthographic() const { return projection == CameraProjection::Orthographic; }
    // Vertical field of view in degrees, kept within [MinFieldOfView, MaxFieldOfView].
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the vertical size of the orthographic view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    // Clip planes are kept as set; the matrices keep near > 0 and far > near on their own.
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float distance) { nearClipPlane = distance; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float distance) { farClipPlane = distance; }
    // Width over height of the pixel rect, unless set explicitly.
    float Aspect() const;
    void SetAspect(float widthOverHeight);
    void ResetAspect() { aspectOverride = 0.0f; }

    // Viewport
    // Normalized rect on the target (0..1 each way), clamped into it.
    Rect ViewportRect() const { return viewportRect; }
    void SetViewportRect(Rect normalized);
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Cameras draw in ascending depth.
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }

    // Target and clearing
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture = std::move(texture); }
    CameraClearFlags ClearFlags() const { return clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags = flags; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Color& colour) { backgroundColor = colour; }
    // Renders once. Nothing is drawn headless: with SolidColor or Skybox clearing the target is
    // filled with the background colour, otherwise it keeps what it holds.
    void Render();
    int RenderCount() const { return renderCount; }
    // Reads the render target into a picture; an error when the camera has no target.
    Result<Picture> CaptureTarget() const;
    // Takes every setting of the other camera, its transform's position and rotation and its
    // object's layer.
    void CopyFrom(const Camera& other);

    // Culling
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
    bool DrawsLayer(int layer) const; // Require: layer in 0..31
    // Per-layer cull distances; 0 means the far clip plane. A distance beyond the far clip
    // plane changes nothing: the far plane still clips.
    const std::array<float, LayerCount>& LayerCullDistances() const { return layerCullDistances; }
    void SetLayerCullDistances(std::span<const float> distances); // Require: 32 entries
    void SetLayerCullDistance(int layer, float distance);         // Require: layer in 0..31
    float EffectiveCullDistance(int layer) const;
    // Distances measured from the camera's position (true) or along its view axis (false).
    bool LayerCullSpherical() const { return layerCullSpherical; }
    void SetLayerCullSpherical(bool spherical) { layerCullSpherical = spherical; }
    // Whether something on the layer, at that distance, is drawn: the layer is in the culling
    // mask and the distance is within the layer's effective cull distance.
    bool IsVisibleAtDistance(int layer, float distance) const;

    // Matrices. The view matrix ignores the transform's scale.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    // Conversions
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane and point away from the camera (z of the point is ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // Frustum
    bool IsPointInFrustum(Vector3 world) const;
    bool IsBoundsInFrustum(const Bounds& world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float SafeNear() const;
    float SafeFar() const;
    Vector2 TargetSize() const;

    CameraProjection projection = CameraProjection::Perspective;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float aspectOverride = 0.0f; // 0: from the pixel rect
    Rect viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color::Black();
    int renderCount = 0;
    std::uint32_t cullingMask = EverythingMask;
    std::array<float, LayerCount> layerCullDistances{};
    bool layerCullSpherical = false;
};

} // namespace engine
