#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/battle/enemies/kinds/EnemyKindController.h"

namespace engine {
class AudioSource;
class Transform;
} // namespace engine
class FreeFallingRigidbody;
class RotatingBladesContainer;

// A helicopter: heard from afar while it flies, faces the turret or its path (optionally tilted
// by the path's tilt), and at its death its body falls; the rotors stop and vanish when the
// wreck hits the ground or the water.
class HelicopterController : public EnemyKindController {
public:
    bool lookAtPlayerAlways = false;
    float planeSpeed = 20.0f;
    bool newTiltLogic = false;
    bool worldTilt = false;

    static constexpr auto Fields() {
        using H = HelicopterController;
        return engine::JsonFields<H>(
            "HelicopterController", engine::Field("lookAtPlayerAlways", &H::lookAtPlayerAlways),
            engine::Field("planeSpeed", &H::planeSpeed), engine::Field("newTiltLogic", &H::newTiltLogic),
            engine::Field("worldTilt", &H::worldTilt));
    }

    engine::Handle<engine::AudioSource> farFlySound;
    std::vector<engine::Handle<RotatingBladesContainer>> rotatingBladesContainers;
    engine::Handle<FreeFallingRigidbody> mainFreeFallingRigidbody;
    std::vector<engine::Handle<FreeFallingRigidbody>> detachableRigidbodies; // stay on the wreck
    engine::Handle<engine::Transform> xRotTransform;                         // carries the tilt

protected:
    void OnInitAircraft() override;
    void OnStartAircraft() override;
    void OnMovementUpdate(const engine::SplineSample& sample) override;
    void OnAircraftBulletDestroy(float speedAtDeath) override;

private:
    void WreckHitTerrain();

    engine::Subscription wreckLanded;
};
