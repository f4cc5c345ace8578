// The camera-dependent UI conversions.
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(screenPoint);
    return {{screenPoint.x, screenPoint.y, 0.0f}, Vector3::Forward()};
}

// Drops the depth, so a point behind the camera cannot be told apart from the result.
Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                Camera* camera) {
    Ray ray = ScreenPointToRay(camera, screenPoint);
    // The plane goes through the pivot and faces the rectangle's local -Z, so it follows the
    // rectangle's rotation.
    Plane plane = Plane::FromNormalAndPoint(rect.Rotation() * Vector3::Back(), rect.Position());
    float facing = Vector3::Dot(plane.normal, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(facing) < 1e-6f) return std::nullopt;
    // Without a camera, an unrotated rectangle at z 5 is 5 from the ray's origin and facing is -1,
    // so the distance is 5. At z -5 it is -5, and the point still keeps the screen x and y.
    float distance = -plane.GetDistanceToPoint(ray.origin) / facing;
    // Through a camera only what lies in front of it counts; an overlay canvas is met wherever
    // its plane is.
    if (camera && distance < 0.0f) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                Camera* camera) {
    std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    // Undoes the rectangle's position, rotation and scale, which puts the point in the same space
    // as GetRect. Its z is dropped because the point lies on the rectangle's plane.
    Vector3 local = rect.InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        Camera* camera) {
    std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    // A ray that misses the plane counts as outside.
    if (!local) return false;
    // Edges count as inside so a point on a shared border hits the top-most of both.
    Rect r = rect.GetRect();
    // A rectangle 100 wide with its pivot at 0.5 accepts x from -50 to 50, both included.
    return local->x >= r.XMin() && local->x <= r.XMax() && local->y >= r.YMin() && local->y <= r.YMax();
}

} // namespace engine
