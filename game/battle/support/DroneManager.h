#pragma once

#include <string>

#include "game/core/base/MonoManager.h"

class DroneController;
class DroneUIIndicator;

// The battle's drone: when the battle scene starts, with drones switched on remotely and a drone
// card equipped, the drone is set up from the card and starts; otherwise the drone and its HUD
// marker are switched off for the battle.
class DroneManager : public MonoManager<DroneManager> {
public:
    // Scene references
    engine::Handle<DroneController> droneController;
    engine::Handle<DroneUIIndicator> droneUIIndicator;

    // Drones on remotely and a drone card equipped.
    static bool AreDronesAvailable();
    // Sets the drone up from the equipped drone card.
    void Initialize();
    // Sets the drone up from a card model and its damage value.
    void InitializeWith(const std::string& cardModel, float damageUpgrade);
    void StartDrone();

protected:
    void Start() override;
};
