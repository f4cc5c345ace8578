#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"

class HomeBaseItemController;

// The player's home base object: its items in scene order.
class HomeBaseController : public engine::Component {
public:
    std::vector<engine::Handle<HomeBaseItemController>> homeBaseItemControllers;

    void Init(); // every item, in list order
    // The aircraft type of every unlocked item, in item order, duplicates kept.
    std::vector<EnemyTypes> GetUnlockedAircraftsListOfTypes() const;
    int GetUnlockedAircraftsAmount() const;
    int GetTotalAircraftsAmount() const { return static_cast<int>(homeBaseItemControllers.size()); }
};
