#pragma once

#include "engine/routine/Routine.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

class DroneController;

// The drone's marker on the HUD: hidden at the start of every battle; once shown it follows the
// drone's screen position every frame.
class DroneUIIndicator : public MonoManager<DroneUIIndicator> {
public:
    // Scene references
    engine::Handle<engine::RectTransform> container; // the marker
    engine::Handle<engine::Canvas> canvas;

    void Hide();
    void Show(DroneController& drone);
    bool IsShown() const;

private:
    engine::Routine UpdateCanvasPositionRoutine();

    engine::Handle<DroneController> droneController;
    engine::RoutineHandle UpdateCanvasPositionRoutineC;
};
