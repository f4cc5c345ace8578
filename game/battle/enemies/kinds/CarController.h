#pragma once

#include "engine/json/JsonFields.h"
#include "game/battle/enemies/kinds/EnemyKindController.h"

namespace engine {
class Transform;
}
class CarDebrisController;

// A vehicle: drives along its road facing its way, and at its death throws its debris apart
// with its speed and is removed 6 s later.
class CarController : public EnemyKindController {
public:
    static constexpr float WreckSeconds = 6.0f;

    float speed = 10.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<CarController>("CarController",
                                                 engine::Field("speed", &CarController::speed));
    }

    engine::Handle<engine::Transform> xRotTransform;
    engine::Handle<CarDebrisController> _debrisController;

protected:
    void Awake() override;
    void OnStartAircraft() override;
    void OnMovementUpdate(const engine::SplineSample& sample) override;
    void OnAircraftBulletDestroy(float speedAtDeath) override;
};
