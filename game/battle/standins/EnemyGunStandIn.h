#pragma once

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class AircraftController;

// FIXME(stand-in): the enemy weapons issue replaces this with the units' guns and rocket
// launchers. Until then a unit fires at the turret while it is in a look area of its path: one
// shot per interval, hitting with the given chance and otherwise passing close by.
class EnemyGunStandIn : public engine::Component {
public:
    engine::Handle<AircraftController> aircraftController;
    float damage = 1.0f;
    float interval = 1.0f; // seconds between shots
    float hitChance = 0.0f;

    bool IsFiring() const { return firing.IsRunning() && inLookArea; }

protected:
    void Awake() override;

private:
    // One routine from the departure to the death; it fires only while in a look area, so
    // entering and leaving the areas lap after lap creates nothing.
    engine::Routine Fire();
    void StopFiring();

    engine::RoutineHandle firing;
    bool inLookArea = false;
    engine::SubscriptionSet listeners;
};
