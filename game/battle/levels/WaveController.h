#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class AircraftController;

// The extra groups of a wave, kept only while battle support can use them.
struct MissileEnemyGroups {
    engine::Handle<engine::SceneObject> additionalEnemiesForMissiles;
    engine::Handle<engine::SceneObject> additionalEnemiesForMissilesAfterLevel32;

    // Without support (missiles, helper turrets or drones) both groups go; with it, the
    // after-level-32 group goes while the total mission number is below 32.
    void Toggle(bool supportAvailable, int totalLevelNumber);
};

// One wave of a level: knows its enemy units and starts them, and answers the alive, departed
// ones as targets. The target lists are refilled in place, so asking every frame allocates
// nothing once the wave's unit count was reached; the answers hold only until the next call.
class WaveController : public engine::Component {
public:
    MissileEnemyGroups missileEnemies;
    engine::Handle<AircraftController> mainAircraftController; // a boss: the wave ends with its death
    std::vector<engine::Handle<AircraftController>> aircraftControllers; // active units, refreshed on demand
    // Wave template names of the environment variants, or "".
    std::string shipWave;
    std::string beachWave;
    std::string desertWave;

    // The active units under the wave object, sub-waves included.
    void RefreshAircraftControllers();
    bool HasActiveUnit() const;
    // Starts every listed unit whose object is active.
    void StartWave();
    // The alive, departed units (a wave with a main unit refreshes its units first).
    std::span<AircraftController* const> GetAliveAircrafts();
    std::span<engine::Transform* const> GetAliveTargets();
    // Forced death of every alive, departed unit.
    void KillAllTargets();
    // Whether a unit belongs to this wave (its object lies under the wave's).
    bool Holds(const AircraftController& unit) const;

private:
    std::vector<AircraftController*> aliveUnits;
    std::vector<engine::Transform*> aliveTargets;
};
