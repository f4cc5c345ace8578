#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

class DroneMovementController;
class DroneRocketLauncher;

// The allied drone: it carries a copy of the drone card's model, flies its path and, once per
// second from its start, draws one of the current wave's alive units in front of it (within 70
// degrees of its forward, horizontally) and has the model's launcher attack it.
class DroneController : public engine::Component {
public:
    static constexpr float SearchInterval = 1.0f; // seconds between target searches
    static constexpr float SightAngle = 70.0f;    // degrees, horizontal

    // Scene references
    engine::Handle<DroneMovementController> droneMovementController;
    engine::Handle<DroneRocketLauncher> droneRocketLauncher; // on the created card model

    // Creates the card model (a template with a DroneRocketLauncher) under the drone with the
    // card's damage value, and measures the path. A model that is no template, or has no
    // launcher, is an InspectorInitializationException.
    void Initialize(const std::string& cardModel, float damageUpgrade);
    // Starts the flight and the target search.
    void StartDrone();
    bool IsSearching() const { return DroneLogicRoutineC.IsRunning(); }

    // One search: a unit drawn among the alive units in sight, or none.
    engine::Transform* FindTargetInSight();
    // Whether a point lies within the sight angle of the drone's forward, horizontally; a point
    // straight above or below (or a forward without a horizontal part) passes.
    bool IsInSight(engine::Vector3 position) const;

protected:
    void Awake() override;

private:
    engine::Routine DroneLogicRoutine();

    engine::RoutineHandle DroneLogicRoutineC;
    std::vector<engine::Transform*> targetsInSight; // of the last search, valid during it
};
