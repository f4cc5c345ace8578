#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class Transform;
}

// A vehicle's debris, in its wreck look: in its first frame (the look comes on at the car's
// death, after the car gave its speed) every rigid body below it is thrown along the debris'
// forward direction with the car's speed, spun, and blown away from the centre.
class CarDebrisController : public engine::Component {
public:
    static constexpr float ShortBlastDistance = 0.00001f; // closer than this: no blast direction

    // Authored
    float _explosionForce = 0.0f;
    float _maintainVelocityMultiplier = 1.0f;
    engine::Vector3 minCrashTorqueForce;
    engine::Vector3 maxCrashTorqueForce;

    static constexpr auto Fields() {
        using C = CarDebrisController;
        return engine::JsonFields<C>(
            "CarDebrisController", engine::Field("_explosionForce", &C::_explosionForce),
            engine::Field("_maintainVelocityMultiplier", &C::_maintainVelocityMultiplier),
            engine::Field("minCrashTorqueForce", &C::minCrashTorqueForce),
            engine::Field("maxCrashTorqueForce", &C::maxCrashTorqueForce));
    }

    engine::Handle<engine::Transform> _center; // centre of the blast

    // Run time: the car's speed at its death.
    float _velocity = 0.0f;
    void SetVelocity(float velocity) { _velocity = velocity; }

protected:
    void Start() override;
};
