#pragma once

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class AircraftController;

// FIXME(stand-in): the enemy unit types and crash physics issues replace this with the kind
// controllers (jet, helicopter, blimp, ship, car) and their crashes. Until then every unit gets
// its kind's speed when it departs and its wreck is removed a while after its death.
class EnemyKindStandIn : public engine::Component {
public:
    engine::Handle<AircraftController> aircraftController;
    float speed = 20.0f;       // along the spline
    float wreckSeconds = 3.0f; // from the death to the removal of the wreck

protected:
    void Awake() override;

private:
    engine::Routine RemoveWreck();

    engine::Subscription departed;
    engine::Subscription destroyed;
};
