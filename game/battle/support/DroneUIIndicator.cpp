/*
 * Keeps a HUD marker over the drone. Show stores the drone, activates the marker and starts a
 * routine that converts the drone's world position to canvas coordinates each frame; Hide
 * deactivates the marker without stopping that routine.
 */
#include "game/battle/support/DroneUIIndicator.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/support/DroneController.h"
#include "game/core/utilities/Utilities.h"

void DroneUIIndicator::Hide() {
    if (engine::RectTransform* marker = container.Get()) marker->Owner().SetActive(false);
}

bool DroneUIIndicator::IsShown() const {
    const engine::RectTransform* marker = container.Get();
    // Reads the marker's own active flag, so a missing marker counts as not shown.
    return marker != nullptr && marker->Owner().ActiveSelf();
}

void DroneUIIndicator::Show(DroneController& drone) {
    droneController = engine::Handle<DroneController>(&drone);
    if (engine::RectTransform* marker = container.Get()) marker->Owner().SetActive(true);
    // A repeated Show replaces the running loop instead of adding a second one.
    StopRoutine(UpdateCanvasPositionRoutineC);
    UpdateCanvasPositionRoutineC = StartRoutine(UpdateCanvasPositionRoutine());
}

engine::Routine DroneUIIndicator::UpdateCanvasPositionRoutine() {
    for (;;) {
        const DroneController* drone = droneController.Get();
        engine::RectTransform* marker = container.Get();
        const engine::Canvas* onCanvas = canvas.Get();
        // While the drone, marker, canvas or main camera is missing, the marker keeps its last
        // place and the loop tries again next frame.
        if (drone != nullptr && marker != nullptr && onCanvas != nullptr &&
            engine::Camera::Main() != nullptr) {
            const engine::Vector3 at =
                Utilities::WorldToCanvasPosition(*onCanvas, drone->GetTransform().Position());
            marker->SetAnchoredPosition({at.x, at.y});
        }
        co_await engine::NextFrame();
    }
}
