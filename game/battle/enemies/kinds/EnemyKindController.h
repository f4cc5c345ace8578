#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/spline/SplineTypes.h"

class AircraftController;
class FreeFallingRigidbody;

// Base of the kind controllers: sits next to its unit's AircraftController and follows its
// events (created, departed, each movement step while alive, the player's fly-by area entered,
// the death with the follower's speed at it). Subscribes when it is created, so it is added to
// the template before the unit it listens to.
class EnemyKindController : public engine::Component {
public:
    engine::Handle<AircraftController> aircraftController; // authored

protected:
    void Awake() override;

    virtual void OnInitAircraft() {}
    virtual void OnStartAircraft() {}
    virtual void OnMovementUpdate(const engine::SplineSample& /*sample*/) {}
    // Whether OnMovementUpdate does anything: a kind that leaves its unit's orientation to the
    // follower does not listen to every movement step.
    virtual bool OrientsOnMovement() const { return true; }
    virtual void OnPlayerFlyByAreaEntered() {}
    virtual void OnAircraftBulletDestroy(float /*speedAtDeath*/) {}

    void SetSplineFollowSpeed(float speed) const;
    static constexpr float SameRotation = 0.9999995f; // |dot| of two rotations taken as one

    // Turns the unit to look along the direction with that up direction.
    void Face(engine::Vector3 direction, engine::Vector3 up) const;
    // The player's turret, or the unit's own position when there is none.
    engine::Vector3 TurretPosition() const;
    static bool SoundEffectsOn();
    // Notifies every receiver below the unit, inactive ones included, and destroys its object.
    // Receivers already told by the unit's own crashed body are not told twice.
    void RemoveUnit(const FreeFallingRigidbody* unitBody = nullptr) const;

private:
    engine::SubscriptionSet subscriptions;
};
