#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/GameTypes.h"

// One item of the home base, standing for one aircraft type. Saved unlocks refer to it only
// through guidStr.
//
// FIXME: unlock conditions, the unlock button and the looks come with the home base page.
class HomeBaseItemController : public engine::Component {
public:
    bool isUnlockedByDefault = false;
    EnemyTypes aircraftType = EnemyTypes::Helicopter;
    std::string guidStr;
    bool isUnlocked = false;

    // Unlocked when the saved list holds guidStr; a default-unlocked item is added to the list
    // (and the game saved) the first time.
    void Init();
    bool IsUnlocked() const { return isUnlocked; }
    EnemyTypes AircraftType() const { return aircraftType; }
};
