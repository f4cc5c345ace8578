#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/base/AuthoredJson.h"

// A rotor or propeller: while its routine runs it spins about its local axes by `rotation`
// degrees per second, stepped at the end of each frame.
class RotatingBladesContainer : public engine::Component {
public:
    engine::Vector3 rotation; // degrees per second about the local x, y and z axes

    static constexpr auto Fields() {
        return engine::JsonFields<RotatingBladesContainer>(
            "RotatingBladesContainer", engine::Field("rotation", &RotatingBladesContainer::rotation));
    }

    // Starts spinning (a running spin is stopped first).
    void StartRoutine();
    void StopRoutine();
    bool IsSpinning() const { return spin.IsRunning(); }

protected:
    void Awake() override { ReserveRoutines(1); }

private:
    engine::Routine Spin();
    engine::RoutineHandle spin;
};
