#pragma once

#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "game/battle/enemies/kinds/EnemyKindController.h"

namespace engine {
class Transform;
}

// A ship or boat: sails along its path facing its way (or the turret) and at its death drifts
// on and sinks for `sinkDuration` seconds, then is removed, whether it reached water or not.
class ShipController : public EnemyKindController {
public:
    bool lookAtPlayerAlways = false;
    float speed = 8.0f;
    float sinkSpeed = 2.0f;     // units per second
    float sinkDuration = 10.0f; // seconds

    static constexpr auto Fields() {
        using S = ShipController;
        return engine::JsonFields<S>(
            "ShipController", engine::Field("lookAtPlayerAlways", &S::lookAtPlayerAlways),
            engine::Field("speed", &S::speed), engine::Field("sinkSpeed", &S::sinkSpeed),
            engine::Field("sinkDuration", &S::sinkDuration));
    }

    engine::Handle<engine::Transform> xRotTransform;

    bool IsSinking() const { return sinking.IsRunning(); }

protected:
    void Awake() override;
    void OnStartAircraft() override;
    void OnMovementUpdate(const engine::SplineSample& sample) override;
    void OnAircraftBulletDestroy(float speedAtDeath) override;

private:
    engine::Routine Sink();
    engine::RoutineHandle sinking;
};
