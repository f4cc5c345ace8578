/*
 * Resolves the handles stored in pointer data here, where the full Camera and SceneObject types
 * that the header only declares are included.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool RaycastResult::IsValid() const {
    return static_cast<bool>(object);
}

Camera* PointerEventData::PressEventCamera() const {
    return pointerPressRaycast.eventCamera.Get();
}
Camera* PointerEventData::EnterEventCamera() const {
    return pointerCurrentRaycast.eventCamera.Get();
}

} // namespace engine
