#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// Shows its content exactly while the device reports no internet: checked at once and then
// every second of game time while the object is active.
class NoInternetPopup : public engine::Component {
public:
    static constexpr float CheckInterval = 1.0f;

    engine::Handle<engine::SceneObject> popupContent;

    // One check.
    void CheckState();

protected:
    // The checks run while enabled (a routine stops when its object is deactivated), so they
    // start again each time it is enabled.
    void OnEnable() override;

private:
    engine::Routine CheckRoutine();

    engine::RoutineHandle _checkRoutineC;
};
