/*
 * Initialises the home base items and rebuilds the unlocked list from their flags on each call,
 * with no cache. Init has to run first, because it loads those flags. Empty handles are skipped
 * here but still count in GetTotalAircraftsAmount.
 */
#include "game/modes/HomeBaseController.h"

#include "game/modes/HomeBaseItemController.h"

void HomeBaseController::Init() {
    for (const auto& handle : homeBaseItemControllers)
        if (HomeBaseItemController* item = handle.Get()) item->Init();
}

std::vector<EnemyTypes> HomeBaseController::GetUnlockedAircraftsListOfTypes() const {
    std::vector<EnemyTypes> types;
    for (const auto& handle : homeBaseItemControllers)
        if (const HomeBaseItemController* item = handle.Get(); item && item->IsUnlocked())
            types.push_back(item->AircraftType());
    return types;
}

int HomeBaseController::GetUnlockedAircraftsAmount() const {
    return static_cast<int>(GetUnlockedAircraftsListOfTypes().size());
}
